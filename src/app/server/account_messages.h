// Login, and what the server then says about the player's account.
#pragma once

#include <optional>
#include <string>

#include "engine/base/immortal.h"
#include "engine/base/signal.h"
#include "player/records/client_data.h"

namespace lanehop {

/// The features whose records travel with the player's. Each is given the server's copy, or null if it has none.
struct SyncHooks {
    static SyncHooks& Instance() { return Immortal<SyncHooks>(); }

    Callback<void(const Json&)> syncDailyLogin;
    Callback<void(const Json&)> syncVehicleAdventure;
};

struct CSLogin : WithFields<CSLogin, CSMessage> {
    std::string GetEvent() const override { return "cs_login"; }

    int code = 0;
    std::optional<std::string> token;
    std::string device_id;
    std::string platform = "android";
    int sequence = 0;
    int app_version_int = 0;
};
BOOST_DESCRIBE_STRUCT(CSLogin, (VMessage), (code, token, device_id, platform, sequence, app_version_int))

struct SCLogin : WithFields<SCLogin, SCMessage> {
    static constexpr int LOGIN_STATUS_OK = 0, LOGIN_STATUS_ERROR = 1;
    static constexpr int UPDATE_STATUS_NONEEDUPDATE = 0, UPDATE_STATUS_UPDATETOSERVER = 1,
                         UPDATE_STATUS_UPDATEFROMSERVER = 2, UPDATE_STATUS_NEWACCOUNT = 3;

    std::string GetEvent() const override { return "sc_login"; }
    /// An accepted login is followed by the check for new levels.
    void OnData() override;

    int login_status = LOGIN_STATUS_OK;
    int update_status = UPDATE_STATUS_NONEEDUPDATE;
    std::string error_message;
};
BOOST_DESCRIBE_STRUCT(SCLogin, (VMessage), (login_status, update_status, error_message))

struct SCNewAccount : WithFields<SCNewAccount, SCMessage> {
    std::string GetEvent() const override { return "sc_new_account"; }
    /// Sends the player's record.
    void OnData() override;

    int code = 0;
    std::string token;
    std::string countryCode;
};
BOOST_DESCRIBE_STRUCT(SCNewAccount, (VMessage), (code, token, countryCode))

struct SCUpdateAllData : WithFields<SCUpdateAllData, SCMessage> {
    std::string GetEvent() const override { return "sc_update_all_data"; }
    /// The server's records replace the local ones only if their sequence is greater; PlayerDataReplaced then tells.
    void OnData() override;

    ClientData clientData;
};
BOOST_DESCRIBE_STRUCT(SCUpdateAllData, (VMessage), (clientData))

}  // namespace lanehop
