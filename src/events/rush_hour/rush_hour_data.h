// Rush hour's saved and sent record, and the messages that carry it.
#pragma once

#include <cstdint>
#include <vector>

#include "events/bots/bot_event_data.h"
#include "player/records/record_bases.h"

namespace lanehop {

struct BotRushHourData : BotEventData {};
BOOST_DESCRIBE_STRUCT(BotRushHourData, (BotEventData), ())

struct RushHourData : EData {
    int state = 0;                         // a WrapperRushHour::State
    std::int64_t timeStartEventState = 0;  // server second of the join; 0 while no race runs
    int round = 0;                         // levels won in this race
    int point = 0;
    std::vector<BotRushHourData> botData;
    std::vector<int> topRank;  // racer codes, first place first
};
BOOST_DESCRIBE_STRUCT(RushHourData, (EData), (state, timeStartEventState, round, point, botData, topRank))

struct CSRushHourUpdate : CSEvent<RushHourData> {};

}  // namespace lanehop
