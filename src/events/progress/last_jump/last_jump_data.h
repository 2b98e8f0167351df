// The last jump's saved and sent record, and the message that carries it to the server.
#pragma once

#include "player/records/record_bases.h"

namespace lanehop {

struct LastJumpData : EData {
    int level = 0;             // the climb: 0 on the base column, 1..7 steps won, -1 a loss not yet settled
    int endState = 0;          // 1: over for the day
    int numOpponentLess = 99;  // opponents still climbing
    int numCanPlay = 3;        // climbs that may still be started today
    int inEventState = 0;      // 1: a climb has started and is not settled
    int subscribe = 0;         // 1: won and lost levels count for the climb
};
BOOST_DESCRIBE_STRUCT(LastJumpData, (EData), (level, endState, numOpponentLess, numCanPlay, inEventState, subscribe))

struct CSLastJumpUpdate : CSEvent<LastJumpData> {};

}  // namespace lanehop
