// The record of one simulated opponent, and how the player's last level ended, which sets the bots' pace.
#pragma once

#include <cstdint>
#include <string>

#include <boost/describe.hpp>

namespace lanehop {

/// Chase keeps pace with the player; Stupid takes 1.2 to 2 times as long; Bottom runs 800-second rounds and ends at
/// 30 % of the player's points.
BOOST_DEFINE_ENUM_CLASS(BotType, Chase, Stupid, Bottom)

BOOST_DEFINE_ENUM_CLASS(RoundState, Init, Win, Lose)

struct BotEventData {
    int code = 0;  // the player's user code + 1 + the bot's index in its event
    std::string name;
    int avatar = 0;  // 0..11
    int round = 0;   // rounds completed
    int point = 0;
    std::int64_t timeOneRound = 0;  // seconds
    int limitedChase = 0;           // rounds after which the bot may stop or slow down
    BotType botType = BotType::Chase;
};
BOOST_DESCRIBE_STRUCT(BotEventData, (), (code, name, avatar, round, point, timeOneRound, limitedChase, botType))

}  // namespace lanehop
