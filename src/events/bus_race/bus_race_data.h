// The bus race's saved and sent record, and the messages that carry it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/records/record_bases.h"

namespace lanehop {

/// A racer: the player or a bot. More rounds first; among equal rounds, the higher code.
struct UserBusRace {
    int code = 0;
    int round = 0;  // levels won in this race, 0..10
    bool RanksBefore(const UserBusRace& other) const {
        return round != other.round ? round > other.round : code > other.code;
    }
};
BOOST_DESCRIBE_STRUCT(UserBusRace, (), (code, round))

struct BotBusRaceData : UserBusRace {
    std::string name;
    int avatar = 0;                 // 0..11
    std::int64_t timeOneRound = 0;  // seconds
};
BOOST_DESCRIBE_STRUCT(BotBusRaceData, (UserBusRace), (name, avatar, timeOneRound))

struct BusRaceData : EData {
    int state = 0;                         // a WrapperBusRace::State
    std::int64_t timeStartEventState = 0;  // server second of the join; 0 while no race runs
    int round = 0;                         // the player's levels won in this race
    std::vector<BotBusRaceData> botData;
    std::vector<int> topRank;  // codes of the racers who reached the last round, in the order they did
};
BOOST_DESCRIBE_STRUCT(BusRaceData, (EData), (state, timeStartEventState, round, botData, topRank))

struct CSBusRaceUpdate : CSEvent<BusRaceData> {};

}  // namespace lanehop
