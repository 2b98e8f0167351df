/*
 * Applies the server's account messages to the local records. An accepted login leads to the level
 * check, and a new account answers with the player's own record. The full update compares sequence
 * numbers: a greater one from the server replaces the records, while the login time, the offline
 * time and the creation day are taken by rules of their own.
 */
#include "app/server/account_messages.h"

#include "app/server/p_network_behavior.h"
#include "player/config/game_context.h"
#include "player/player_hooks.h"
#include "toolkit/context/messenger.h"

namespace lanehop {
namespace {

/// A profile with no code has never reached the server, which therefore cannot know what the player put into it.
void AdoptProfile(UserInfo server) {
    if (const UserInfo& local = ClientData::UserInfo(); local.code == 0) {
        if (local.displayName) server.displayName = local.displayName;
        if (local.avatar_id != 0) server.avatar_id = local.avatar_id;
        if (local.frame_id != 0) server.frame_id = local.frame_id;
        // The larger value wins, so a local count of 2 against the server's 0 stays 2. The three
        // members must share one type for this list to compile.
        for (const auto gained : {&UserInfo::changeNameCount, &UserInfo::vipPoint, &UserInfo::isRemoveAds})
            server.*gained = std::max(server.*gained, local.*gained);
    }
    ClientData::SetUserInfo(std::move(server));
}

}  // namespace

void SCLogin::OnData() {
    auto* link = dynamic_cast<PNetworkBehavior*>(NetMonobehavior::TryInstance());
    if (link && login_status == LOGIN_STATUS_OK) link->DoCheckLevel();
}

void SCNewAccount::OnData() {
    if (auto* player = GameDataCenter::Get<WrapperLevel>()) player->SendToServer();
}

void SCUpdateAllData::OnData() {
    auto* player = GameDataCenter::Get<WrapperLevel>();
    if (!player) return Log::Error("Dropped records that came before the login");
    const auto& [sequence, userInfo, levelData, dailyRewardData, vehicleAdventureData] = clientData;
    // Worked out before SetSequence changes the local number. Equal numbers keep the local
    // records: 5 against 5 is false, 5 against 6 is true.
    const bool serverWins = ClientData::Sequence() < sequence;

    if (userInfo) {
        ClientData::ChangeUserInfo(
            [this](UserInfo& local) { local.lastTimeLogin = clientData.userInfo->lastTimeLogin; });
        // A profile with code 0 is filled from the server whatever the sequences say, so that it
        // gets its code.
        if (serverWins || ClientData::UserInfo().code == 0) AdoptProfile(*userInfo);
    }
    // This time only moves forward; an older one from the server is ignored.
    if (levelData && levelData->lastTimeOffline > player->Data().lastTimeOffline)
        player->SetLastTimeOffline(levelData->lastTimeOffline);
    if (levelData && levelData->dayCreateAccount > 0) player->SetDayCreateAccount(levelData->dayCreateAccount);
    if (!serverWins) return;

    ClientData::SetSequence(sequence);
    player->SyncFromServer(levelData);
    SyncHooks::Instance().syncDailyLogin(dailyRewardData);
    SyncHooks::Instance().syncVehicleAdventure(vehicleAdventureData);
    // Sent last, so that listeners read the new sequence and records.
    Messenger::Send(PlayerDataReplaced{});
}

}  // namespace lanehop
