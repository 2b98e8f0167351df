// The service that credits installs and in-game events to advertising campaigns.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/service.h"

namespace lanehop {

struct AttributionEvent {
    std::string name;
    std::map<std::string, std::string> values;

    bool operator==(const AttributionEvent&) const = default;
};

class IAttribution : public Service<IAttribution> {
public:
    static std::unique_ptr<IAttribution> MakeStandIn();

    virtual void SendEvent(AttributionEvent event) = 0;
};

/// The stand-in: it notes what it is sent, and nothing leaves the device.
struct AttributionRecorder : IAttribution {
    std::vector<AttributionEvent> events;

    void SendEvent(AttributionEvent event) override { events.push_back(std::move(event)); }
};

inline std::unique_ptr<IAttribution> IAttribution::MakeStandIn() { return std::make_unique<AttributionRecorder>(); }

}  // namespace lanehop
