/*
 * Supplies the desktop's advertising id service, whose reads come back empty, so callers take
 * their path without an id.
 */
#include "platform/advertising_id.h"

namespace lanehop {
namespace {

class DesktopAdvertisingId : public IAdvertisingId {
    std::optional<std::string> Read() override { return std::nullopt; }
};

}  // namespace

std::unique_ptr<IAdvertisingId> IAdvertisingId::MakeStandIn() { return std::make_unique<DesktopAdvertisingId>(); }

}  // namespace lanehop
