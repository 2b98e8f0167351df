// The device's advertising id, which the player can reset or withhold in the phone's settings.
#pragma once

#include <optional>
#include <string>

#include "platform/service.h"

namespace lanehop {

class IAdvertisingId : public Service<IAdvertisingId> {
public:
    /// A desktop has none: every read fails.
    static std::unique_ptr<IAdvertisingId> MakeStandIn();

    /// Nothing when the id cannot be had: no service on the device, or the player limits ad tracking.
    virtual std::optional<std::string> Read() = 0;
};

}  // namespace lanehop
