/*
 * Keeps the counter in the preference store and the profile in a shared object that is loaded when
 * first asked for; both ways of changing the profile end in ChangeUserInfo, which edits that
 * object and then stores it whole.
 */
#include "player/records/client_data.h"

#include <limits>

#include "player/records/stored_record.h"
#include "toolkit/context/game_data_center.h"

namespace lanehop {
namespace {

constexpr std::string_view kSequenceKey = "sequence";
constexpr std::string_view kUserInfoKey = "userInfo";

struct Profile : Object {
    // Without a readable record the profile starts from the defaults, with code 0.
    UserInfo userInfo = LoadRecord<UserInfo>(kUserInfoKey).value_or(UserInfo{});
};

}  // namespace

int ClientData::Sequence() { return Prefs::GetInt(kSequenceKey); }

void ClientData::SetSequence(int sequence) { Prefs::SetInt(kSequenceKey, sequence); }

// At the largest int this returns the same number again instead of overflowing.
int ClientData::NextSequence() {
    // A damaged store could hold the end of an int; the server's copies are held far below it.
    if (Sequence() < std::numeric_limits<int>::max()) SetSequence(Sequence() + 1);
    return Sequence();
}

const UserInfo& ClientData::UserInfo() { return GameDataCenter::GetOrCreate<Profile>().userInfo; }

void ClientData::SetUserInfo(lanehop::UserInfo userInfo) {
    ChangeUserInfo([&](lanehop::UserInfo& held) { held = std::move(userInfo); });
}

void ClientData::ChangeUserInfo(const std::function<void(lanehop::UserInfo&)>& change) {
    auto& held = GameDataCenter::GetOrCreate<Profile>().userInfo;
    change(held);
    StoreRecord(kUserInfoKey, held);
}

}  // namespace lanehop
