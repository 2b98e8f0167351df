// The player's profile, and the bundle in which the server hands back the core records.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "net/message.h"
#include "player/progress/player_data.h"

namespace lanehop {

struct UserInfo {
    int code = 0;  // given by the server; 0 until then
    int avatar_id = 0;
    int frame_id = 0;
    std::optional<std::string> displayName;
    int changeNameCount = 0;
    std::int64_t lastTimeLogin = 0;
    int vipPoint = 0;  // 0 for a player who never paid
    int isRemoveAds = 0;
    double totalScore = 0;   // decayed sum of the best combo scores of won levels
    double totalWeight = 0;  // decayed count of those levels
};
BOOST_DESCRIBE_STRUCT(UserInfo, (),
                      (code, avatar_id, frame_id, displayName, changeNameCount, lastTimeLogin, vipPoint, isRemoveAds,
                       totalScore, totalWeight))

struct ClientData {
    /// Orders the player, daily-login and adventure records against the server's copies.
    static int Sequence();
    static void SetSequence(int sequence);
    /// Raises it by one and gives the result, to go with a record that is about to be sent.
    static int NextSequence();

    /// This device's profile. Every change is stored at once.
    static const lanehop::UserInfo& UserInfo();
    static void SetUserInfo(lanehop::UserInfo userInfo);
    /// ChangeUserInfo([&](UserInfo& user) { user.vipPoint += points; })
    static void ChangeUserInfo(const std::function<void(lanehop::UserInfo&)>& change);

    int sequence = 0;
    std::optional<lanehop::UserInfo> userInfo;
    std::optional<PlayerData> levelData;
    // Read by their own features; null when the server has none.
    Json dailyRewardData;
    Json vehicleAdventureData;
};
BOOST_DESCRIBE_STRUCT(ClientData, (), (sequence, userInfo, levelData, dailyRewardData, vehicleAdventureData))

/// Carries the profile as it is when the message is made.
struct CSUpdateUserInfo : WithFields<CSUpdateUserInfo, CSMessage> {
    UserInfo userInfo = ClientData::UserInfo();
};
BOOST_DESCRIBE_STRUCT(CSUpdateUserInfo, (VMessage), (userInfo))

}  // namespace lanehop
