// What a live event tells about itself to tools that watch the game, such as the driver's state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lanehop {

/// Where one of the event's bots stands.
struct BotStanding {
    int code = 0, round = 0, point = 0, limitedChase = 0;
};

struct EventStatus {
    std::string state;              // the name of the event's state
    std::optional<int> points;      // for an event that counts points...
    std::optional<int> round;       // ...or one that counts rounds
    int place = 0;                  // the player's, from 1; 0 while the event has no ranking
    std::int64_t endTime = 0;       // server-clock seconds
    std::vector<BotStanding> bots;  // of a competitive event
};

/// Implemented by every live event's wrapper.
class IEventStatus {
public:
    virtual ~IEventStatus() = default;
    virtual EventStatus Status() const = 0;
};

}  // namespace lanehop
