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
    /// A pack: the server's definition goes with it after every login, whether the player has a record or not, and
    /// what the client sends keeps the rules of a pack (packs.h).
    bool isPack = false;
    /// The season of calendar.h in which it is on sale; null if it is not seasonal. After a login the server sends
    /// it only while its season is open, ending with the season, and a new season counts its purchases afresh.
    const char* season = nullptr;
};

inline constexpr RecordKind kRecordKinds[] = {
    // clang-format off
    {"userInfo",        RecordKind::Order::UserCode,       "CSUpdateUserInfo",            "userInfo",          nullptr,           "userInfo"},
    {"levelData",       RecordKind::Order::SharedSequence, "cs_update_level_data",        "levelData",         nullptr,           "levelData"},
    {"dailyRewardData", RecordKind::Order::SharedSequence, "cs_update_daily_reward_data", "dailyRewardData",   nullptr,           "dailyRewardData"},
    {"adventureData",   RecordKind::Order::SharedSequence, "cs_update_adventure_data",    "adventureData",     nullptr,           "vehicleAdventureData"},
    {"lives",           RecordKind::Order::OwnSequence,    "CSUpdateLiveData",            "data",              "SCLive",          "data"},
    {"levelTracking",   RecordKind::Order::OwnSequence,    "CSTrackingLevelUpdate",       "levelTrackingData", "SCTrackingLevel", "levelTrackingData"},
    {"economyClass",    RecordKind::Order::OwnSequence,    "CSEconomyClassUpdate",        "eventData",         "SCEconomyClass",   "data", true},
    {"reclinerClass",   RecordKind::Order::OwnSequence,    "CSReclinerClassUpdate",       "eventData",         "SCReclinerClass",  "data", true},
    {"sleeperClass",    RecordKind::Order::OwnSequence,    "CSSleeperClassUpdate",        "eventData",         "SCSleeperClass",   "data", true},
    {"deluxeClass",     RecordKind::Order::OwnSequence,    "CSDeluxeClassUpdate",         "eventData",         "SCDeluxeClass",    "data", true},
    {"vipClass",        RecordKind::Order::OwnSequence,    "CSVipClassUpdate",            "eventData",         "SCVipClass",       "data", true},
    {"presidentClass",  RecordKind::Order::OwnSequence,    "CSPresidentClassUpdate",      "eventData",         "SCPresidentClass", "data", true},
    {"starterPack",     RecordKind::Order::OwnSequence,    "CSStarterPackDataUpdate",     "eventData",         "SCStarterPack",    "data", true},
    {"superVip",        RecordKind::Order::OwnSequence,    "CSSuperVIPUpdate",            "data",              "SCSuperVIP",      "dataServer"},
    {"superVipPack",    RecordKind::Order::OwnSequence,    "CSSuperVipDataUpdate",        "eventData",         "SCSuperVipPack",  "data"},
    {"companion",       RecordKind::Order::OwnSequence,    "CSUpdateCompanion",           "data",              "SCCompanion",     "data"},
    // Live events: the server makes the record fresh at the event's levels, and hands back what it holds after a login.
    {"rushHour",        RecordKind::Order::OwnSequence,    "CSRushHourUpdate",            "eventData",         "SCRushHour",      "data"},
    {"dailyRanking",    RecordKind::Order::OwnSequence,    "CSDailyRankingUpdate",        "eventData",         "SCDailyRanking",  "data"},
    {"weeklyRanking",   RecordKind::Order::OwnSequence,    "CSWeeklyRankingUpdate",       "eventData",         "SCWeeklyRanking", "data"},
    {"busRace",         RecordKind::Order::OwnSequence,    "CSBusRaceUpdate",             "eventData",         "SCBusRace",       "busRaceData"},
    {"lastJump",        RecordKind::Order::OwnSequence,    "CSLastJumpUpdate",            "eventData",         "SCLastJump",      "lastJumpData"},
    {"pinataParty",     RecordKind::Order::OwnSequence,    "CSPinataPartyUpdate",         "eventData",         "SCPinataParty",   "dataServer"},
    {"rescueBus",       RecordKind::Order::OwnSequence,    "CSRescueBusUpdate",           "eventData",         "SCRescueBus",     "dataServer"},
    {"tripWallet",      RecordKind::Order::OwnSequence,    "CSTripWalletUpdate",          "eventData",         "SCTripWallet",    "data"},
    // The lucky wheel is made on the device; the server keeps it and hands it back after a login.
    {"luckyWheel",      RecordKind::Order::OwnSequence,    "CSLuckyWheelUpdate",          "eventData",         "SCLuckyWheel",    "dataServer"},
    // Packs: the server sends its own definition with the player's purchases (level_packs.h), not the record.
    {"revival",         RecordKind::Order::OwnSequence,    "CSRevivalUpdate",             "eventData",         "SCRevival",       "data", true},
    {"revival2",        RecordKind::Order::OwnSequence,    "CSRevival2Update",            "eventData",         "SCRevival2",      "data", true},
    {"revival3",        RecordKind::Order::OwnSequence,    "CSRevival3Update",            "eventData",         "SCRevival3",      "data", true},
    {"boosterPack1",    RecordKind::Order::OwnSequence,    "CSBoosterPack1Update",        "eventData",         "SCBoosterPack1",  "data", true},
    {"boosterPack2",    RecordKind::Order::OwnSequence,    "CSBoosterPack2Update",        "eventData",         "SCBoosterPack2",  "data", true},
    // Seasonal packs, and the two sales whose packs the game itself defines.
    {"womenDay",        RecordKind::Order::OwnSequence,    "CSWomenDayUpdate",            "eventData",         "SCWomenDay",      "data", true, "womenDay"},
    {"womenDayBonus",   RecordKind::Order::OwnSequence,    "CSWomenDayBonusUpdate",       "eventData",         "SCWomenDayBonus", "data", true, "womenDay"},
    {"lunar",           RecordKind::Order::OwnSequence,    "CSLunarUpdate",               "eventData",         "SCLunar",         "data", true, "lunar"},
    {"lunarBonus",      RecordKind::Order::OwnSequence,    "CSLunarBonusUpdate",          "eventData",         "SCLunarBonus",    "data", true, "lunar"},
    {"newYear",         RecordKind::Order::OwnSequence,    "CSNewYearUpdate",             "eventData",         "SCNewYear",       "data", true, "newYear"},
    {"christmasSale",   RecordKind::Order::OwnSequence,    "CSChristmasSalePackUpdate",   "eventData",         "SCChristmasSalePack", "data", false, "christmas"},
    {"halloween",       RecordKind::Order::OwnSequence,    "CSHalloweenUpdate",           "eventData",         "SCHalloween",     "data", false, "halloween"},
    // clang-format on
};

}  // namespace lanehop::backend
