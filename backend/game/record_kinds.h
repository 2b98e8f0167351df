// The records the server keeps for each player. A feature that syncs a record is one more row here.
#pragma once

namespace lanehop::backend {

struct RecordKind {
    /// How an update is told from one that was overtaken.
    enum class Order {
        SharedSequence,  // by the message's "sequence", which the core records share
        OwnSequence,     // by the record's own "sequence"
        UserCode,        // a profile without a code is from before the player was recognised
    };

    const char* name;
    Order order;
    const char* updateEvent;  // brings the record...
    const char* updateField;  // ...in this member
    const char* loginEvent;   // hands it back after a login; null if it travels in "clientData"...
    const char* loginField;   // ...in this member
    bool pack = false;        // what goes back is the server's definition of the pack, with the player's purchases
};

inline constexpr RecordKind kRecordKinds[] = {
    // clang-format off
    {"userInfo",        RecordKind::Order::UserCode,       "CSUpdateUserInfo",            "userInfo",          nullptr,           "userInfo"},
    {"levelData",       RecordKind::Order::SharedSequence, "cs_update_level_data",        "levelData",         nullptr,           "levelData"},
    {"dailyRewardData", RecordKind::Order::SharedSequence, "cs_update_daily_reward_data", "dailyRewardData",   nullptr,           "dailyRewardData"},
    {"adventureData",   RecordKind::Order::SharedSequence, "cs_update_adventure_data",    "adventureData",     nullptr,           "vehicleAdventureData"},
    {"lives",           RecordKind::Order::OwnSequence,    "CSUpdateLiveData",            "data",              "SCLive",          "data"},
    {"levelTracking",   RecordKind::Order::OwnSequence,    "CSTrackingLevelUpdate",       "levelTrackingData", "SCTrackingLevel", "levelTrackingData"},
    {"companion",       RecordKind::Order::OwnSequence,    "CSUpdateCompanion",           "data",              "SCCompanion",     "data"},
    // Packs: the server sends its own definition with the player's purchases (level_packs.h), not the record.
    {"revival",         RecordKind::Order::OwnSequence,    "CSRevivalUpdate",             "eventData",         "SCRevival",       "data", true},
    {"revival2",        RecordKind::Order::OwnSequence,    "CSRevival2Update",            "eventData",         "SCRevival2",      "data", true},
    {"revival3",        RecordKind::Order::OwnSequence,    "CSRevival3Update",            "eventData",         "SCRevival3",      "data", true},
    {"boosterPack1",    RecordKind::Order::OwnSequence,    "CSBoosterPack1Update",        "eventData",         "SCBoosterPack1",  "data", true},
    {"boosterPack2",    RecordKind::Order::OwnSequence,    "CSBoosterPack2Update",        "eventData",         "SCBoosterPack2",  "data", true},
    // clang-format on
};

}  // namespace lanehop::backend
