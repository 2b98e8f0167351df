// The lucky wheel's saved and sent record, and the messages that carry it.
#pragma once

#include "player/records/record_bases.h"

namespace lanehop {

struct LuckyWheelData : EData {
    int free = 0;             // free spins waiting; never below 0
    int ads = 0;              // spins left today for watching an ad; never below 0
    int cacheWin = 0;         // won levels toward the next free spin, 0 to 9 between operations
    int countTime = 0;        // spins ever taken, free and ad together; the first two are steered
    bool isTutorial = false;  // the wheel has introduced itself
};
BOOST_DESCRIBE_STRUCT(LuckyWheelData, (EData), (free, ads, cacheWin, countTime, isTutorial))

struct CSLuckyWheelUpdate : CSEvent<LuckyWheelData> {};

}  // namespace lanehop
