// The rescue bus's saved and sent record, and the message that carries it up.
#pragma once

#include <optional>
#include <vector>

#include "player/records/record_bases.h"

namespace lanehop {

struct RescueBusData : EData {
    int tutorial = 0;  // 1 once the tower has played the event's start
    int point = 0;     // wins counted, 0 to the top floor's point
    /// Floors whose chest was claimed, by index from 0, in claim order. A server's copy may leave it out.
    std::optional<std::vector<int>> claimed;
    int finish = 0;  // 1 once the event is over or climbed and claimed; for the server only
};
BOOST_DESCRIBE_STRUCT(RescueBusData, (EData), (tutorial, point, claimed, finish))

struct CSRescueBusUpdate : CSEvent<RescueBusData> {};

}  // namespace lanehop
