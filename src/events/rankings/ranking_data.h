// The daily and weekly rankings' saved and sent records, the messages that carry them, and the rows that the ranking
// lists show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/bots/bot_event_data.h"
#include "player/records/record_bases.h"

namespace lanehop {

struct BotDailyRankingData : BotEventData {};
BOOST_DESCRIBE_STRUCT(BotDailyRankingData, (BotEventData), ())
struct BotWeeklyRankingData : BotEventData {};
BOOST_DESCRIBE_STRUCT(BotWeeklyRankingData, (BotEventData), ())

struct DailyRankingData : EData {
    int state = 0;  // a WrapperDailyRanking::DailyState
    int round = 0;  // levels won in this race
    int point = 0;
    int winStreak = 0;  // levels won in a row, 0..4
    std::vector<BotDailyRankingData> botData;
    std::vector<int> topRank;    // racer codes, first place first
    std::int64_t timeStart = 0;  // server second of the join; 0 before the first
};
BOOST_DESCRIBE_STRUCT(DailyRankingData, (EData), (state, round, point, winStreak, botData, topRank, timeStart))

struct WeeklyRankingData : EData {
    int state = 0;  // a WrapperWeeklyRanking::WeeklyState
    int round = 0;
    int point = 0;
    std::vector<BotWeeklyRankingData> botData;
    std::vector<int> topRank;
    std::int64_t timeStart = 0;
};
BOOST_DESCRIBE_STRUCT(WeeklyRankingData, (EData), (state, round, point, botData, topRank, timeStart))

struct CSDailyRankingUpdate : CSEvent<DailyRankingData> {};
struct CSWeeklyRankingUpdate : CSEvent<WeeklyRankingData> {};

/// A row of a race's list, from the fourth place on. Not saved.
struct LeaderboardElementDailyData {
    int code = 0, rank = 0, score = 0, avatar = 0;
    std::string name;
};
struct LeaderboardElementWeeklyData : LeaderboardElementDailyData {};

}  // namespace lanehop
