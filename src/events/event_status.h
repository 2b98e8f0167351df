// What a live event tells about itself to tools that watch the game, such as the driver's state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lanehop {

struct EventStatus {
    std::string state;          // the name of the event's state
    std::optional<int> points;  // for an event that counts points...
    std::optional<int> round;   // ...or one that counts rounds
    int place = 0;              // the player's, from 1; 0 while the event has no ranking
    std::int64_t endTime = 0;   // server-clock seconds
};

/// Implemented by every live event's wrapper.
class IEventStatus {
public:
    virtual ~IEventStatus() = default;
    virtual EventStatus Status() const = 0;
};

}  // namespace lanehop
