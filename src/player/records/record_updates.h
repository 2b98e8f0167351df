// The messages that carry the core records other than the player's own, which is in player_data.h.
#pragma once

#include "player/records/client_data.h"

namespace lanehop {

struct CSUpdateDailyRewardData : WithFields<CSUpdateDailyRewardData, CSMessage> {
    std::string GetEvent() const override { return "cs_update_daily_reward_data"; }

    int sequence = 0;  // ClientData::NextSequence
    Json dailyRewardData;
};
BOOST_DESCRIBE_STRUCT(CSUpdateDailyRewardData, (VMessage), (sequence, dailyRewardData))

struct CSUpdateAdventureData : WithFields<CSUpdateAdventureData, CSMessage> {
    std::string GetEvent() const override { return "cs_update_adventure_data"; }

    int sequence = 0;  // ClientData::NextSequence
    Json adventureData;
};
BOOST_DESCRIBE_STRUCT(CSUpdateAdventureData, (VMessage), (sequence, adventureData))

/// All of them at once.
struct CSUpdateData : WithFields<CSUpdateData, CSMessage> {
    std::string GetEvent() const override { return "cs_update_data"; }

    ClientData clientData;
};
BOOST_DESCRIBE_STRUCT(CSUpdateData, (VMessage), (clientData))

}  // namespace lanehop
