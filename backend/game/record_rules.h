// What a record from a client must be before the server keeps it; the game holds the server's records to the same
// rules. Each kind of record is one row of kRecordRules, which names its members. A member that no row names is held
// to the rule of its name: a time if the name ends in "Time" or "time", and otherwise a count.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "backend/input.h"

namespace lanehop::backend {

/// What a member may hold. Numbers are finite, and whole ones may be written with a fraction of zero: 3.0.
enum class Holds {
    Count,     // a whole number in 0..2147483647, the client's int
    Level,     // a count of 1 or more
    Signed,    // a whole number of 32 bits
    Index,     // a whole number of -1 (none yet) or more, within its bound
    Time,      // a whole number of seconds or milliseconds since 1970, before kLatestSecond in milliseconds
    End,       // a whole number of seconds since 1970, before kLatestSecond: the end of a run, an offer or a wait
    Amount,    // a number of 0 or more
    Real,      // any number
    Flag,      // true or false
    Text,      // a text of at most `most` bytes, or null
    Name,      // a text of 1 to `most` bytes
    Object,    // an object, whose members follow the rules given or else those of their names
    Boosters,  // an object of counts under the names of the boosters and of their free uses
    Counts,    // a list of at most `longest` counts, each within the bound
    Texts,     // a list of at most `longest` texts, each of at most `most` bytes
    Pair,      // a list of exactly two counts, each within the bound
    Rows,      // a list of at most `most` objects, whose members follow the rules given
};

/// Far beyond what play reaches, and far enough below the end of an int that sums of them do not run over. The game
/// holds the server's records to the same.
inline constexpr std::int64_t kMostLevel = 1'000'000, kMostGold = 1'000'000'000, kMostBoosters = 1'000'000;
/// A pack's texts and its rows of rewards, as the game bounds them.
inline constexpr std::int64_t kLongestPackText = 256, kMostPackRewards = 100;
/// A UTC day number far past any clock's: the year 5000.
inline constexpr std::int64_t kMostDay = 1'100'000;
/// A record's version: each save raises it by one, and far below the end of an int there is room for every save
/// that follows.
inline constexpr std::int64_t kMostSequence = 1'000'000'000;
/// A second that no clock and no record reaches: 2400-01-01. A pack made on the device ends some 280 years on.
inline constexpr std::int64_t kLatestSecond = 13'569'465'600;
/// What one pack's row may give: a sum of all its rows stays within the most gold.
inline constexpr std::int64_t kMostReward = 10'000'000;
/// Purchases of one pack or sale, and the points of a player who paid.
inline constexpr std::int64_t kMostPurchases = 10'000, kMostVipPoints = 1'000'000;
/// One of the twelve avatars and of the frames.
inline constexpr std::int64_t kMostAvatar = 11;
/// No bot's round is shorter than a second nor longer than ten years, and no bot keeps on for more rounds.
inline constexpr std::int64_t kMostRoundSeconds = 10LL * 365 * 86400, kMostBotRounds = 1'000'000;
/// The steps of a track or the floors of a tower that a record may have claimed, each once: far more than the sheets'
/// longest track of 25 steps.
inline constexpr std::int64_t kMostSteps = 100;

inline constexpr std::int64_t kIntMost = 2'147'483'647;

struct MemberRule {
    std::string_view name;
    Holds holds;
    bool required = false;
    std::span<const MemberRule> members = {};  // of an Object
    std::int64_t most = kIntMost;              // of a Count, a Level or a Pair; the length of a Text or a Name; Rows
    bool closed = false;                       // an Object that may hold no member but those given
    std::int64_t longest = kIntMost;           // the most items of Counts or Texts
};

struct RecordRule {
    std::string_view kind;  // as in kRecordKinds
    std::span<const MemberRule> members;
    /// Members that records of several kinds share; a member of `members` of the same name holds over its rule.
    std::span<const MemberRule> shared = {};
};

// clang-format off
inline constexpr MemberRule kPlayerData[] = {
    {"sequence", Holds::Count, false, {}, kMostSequence},
    {"currentLevel", Holds::Level, true, {}, kMostLevel},
    {"boosterFreeUsageTimeByName", Holds::Boosters, true},
    {"gold", Holds::Count, true, {}, kMostGold},
    {"chestEndIndex", Holds::Count},
    {"chestEndProgress", Holds::Count},
    {"timeEndBonusSlot", Holds::Time},
    {"winStreak", Holds::Count},
    {"streak", Holds::Signed},  // losses in a row are negative
    {"isOnGame", Holds::Count},
    {"day", Holds::Count},
    {"revivalTime", Holds::Count},  // a count of revives, despite its name
    {"cacheInGame", Holds::Object},
    {"averagePlayTime", Holds::Amount},
    {"dayCreateAccount", Holds::Count},
    {"elo", Holds::Real},
    {"lastTimeOffline", Holds::Time},
};

inline constexpr MemberRule kUserInfo[] = {
    {"code", Holds::Count, true},  // 0 until the server gives one, and then set by the server
    {"avatar_id", Holds::Count, false, {}, kMostAvatar},
    {"frame_id", Holds::Count, false, {}, kMostAvatar},
    {"displayName", Holds::Text},
    {"changeNameCount", Holds::Count, false, {}, kMostLevel},
    {"lastTimeLogin", Holds::Time},
    {"vipPoint", Holds::Count, false, {}, kMostVipPoints},
    {"isRemoveAds", Holds::Count, false, {}, 1},
    {"totalScore", Holds::Amount},
    {"totalWeight", Holds::Amount},
};

inline constexpr MemberRule kLiveData[] = {
    {"sequence", Holds::Count, false, {}, kMostSequence},
    {"lives", Holds::Count, true},
    {"nextTimeBonus", Holds::End},
    {"endTimeUnlimited", Holds::End},
    {"tutorial", Holds::Count},
    {"adsTime", Holds::Count},  // a count of lives bought with ads
    {"day", Holds::Count},
    {"code", Holds::Count},
};

inline constexpr MemberRule kTrackingData[] = {
    {"level", Holds::Count},
    {"weight", Holds::Amount},
    {"timePlayData", Holds::Object},
    {"totalTime", Holds::Count},  // seconds played
};

inline constexpr MemberRule kLevelTrackingData[] = {
    {"sequence", Holds::Count, false, {}, kMostSequence},
    {"currentLevel", Holds::Object, false, kTrackingData},
    {"lastLevel", Holds::Object, false, kTrackingData},
};

inline constexpr MemberRule kSuperVIPData[] = {
    {"sequence", Holds::Count, false, {}, kMostSequence},
    {"winStreak", Holds::Count, true, {}, kMostLevel},
    {"lastWinStreak", Holds::Count, false, {}, kMostLevel},
    {"onOffTutorialInHome", Holds::Count, false, {}, 1},
    {"onOffPopupInGame", Holds::Count, false, {}, 1},
    {"code", Holds::Count},
};

inline constexpr MemberRule kSuperVipPackData[] = {
    {"sequence", Holds::Count, false, {}, kMostSequence},
    {"id", Holds::Count},
    {"code", Holds::Count},
    {"day", Holds::Count},
    {"endTime", Holds::End},
    {"buyCount", Holds::Counts, true, {}, 1},  // one a tier, 1 once bought
};

inline constexpr MemberRule kCompanionCharges[] = {
    {"Full3Slot", Holds::Count, true, {}, kMostBoosters},
    {"FreeRevive", Holds::Count, true, {}, kMostBoosters},
};

inline constexpr MemberRule kCompanionData[] = {
    {"sequence", Holds::Count, false, {}, kMostSequence},
    {"nextTimeOpen", Holds::Time},
    {"nextLevelOpen", Holds::Count, false, {}, kMostLevel},
    {"countBuy", Holds::Count, false, {}, 3},
    {"lose", Holds::Pair, true, {}, kMostLevel},  // the level of the last loss, and the losses on it in a row
    {"active", Holds::Object, true, kCompanionCharges, 0, true},
};

inline constexpr MemberRule kRewardInfo[] = {
    {"name", Holds::Name, true, {}, kLongestPackText},
    {"amount", Holds::Count, true, {}, kMostReward},
    {"data", Holds::Text, false, {}, kLongestPackText},
};

inline constexpr MemberRule kPrimaryPackData[] = {
    {"productId", Holds::Name, true, {}, kLongestPackText},
    {"rewards", Holds::Rows, false, kRewardInfo, kMostPackRewards},
    {"limitedBuy", Holds::Count, false, {}, kMostPurchases},
    {"levelUnlock", Holds::Count, false, {}, kMostLevel},
    {"levelPass", Holds::Count},
};

inline constexpr MemberRule kPackData[] = {
    {"sequence", Holds::Count, false, {}, kMostSequence},
    {"id", Holds::Count},
    {"code", Holds::Count},
    {"day", Holds::Count},
    {"endTime", Holds::End},
    {"packVersion", Holds::Signed},  // -1 in a record the game made before it heard from us
    {"buy", Holds::Count, false, {}, kMostPurchases},
    {"primaryPackData", Holds::Object, true, kPrimaryPackData},
};

/// A sale whose two packs the game defines: its end and the purchases of each, which the game will not do without.
inline constexpr MemberRule kSaleData[] = {
    {"sequence", Holds::Count, false, {}, kMostSequence},
    {"id", Holds::Count},
    {"code", Holds::Count},
    {"day", Holds::Count},
    {"endTime", Holds::End, true},
    {"buy", Holds::Count, true, {}, kMostPurchases},
    {"buy2", Holds::Count, true, {}, kMostPurchases},
};

/// One simulated opponent of a live event.
inline constexpr MemberRule kBotData[] = {
    {"code", Holds::Count, true},
    {"name", Holds::Text, false, {}, 64},
    {"avatar", Holds::Count, false, {}, 11},
    {"round", Holds::Count, false, {}, kMostBotRounds},
    {"point", Holds::Count, false, {}, kMostGold},
    {"timeOneRound", Holds::Level, true, {}, kMostRoundSeconds},  // seconds
    {"limitedChase", Holds::Count, false, {}, kMostBotRounds},
    {"botType", Holds::Count, false, {}, 2},
};

/// What every live event's record begins with: its run, its player, its day and its end.
inline constexpr MemberRule kEventData[] = {
    {"sequence", Holds::Count, false, {}, kMostSequence},
    {"id", Holds::Count, true},
    {"code", Holds::Count},
    {"day", Holds::Count},
    {"endTime", Holds::End},
};

/// Rush hour: a state of 0..4, four bots at most, and the five racers' codes in order.
inline constexpr MemberRule kRushHourData[] = {
    {"state", Holds::Count, true, {}, 4},
    {"timeStartEventState", Holds::Time},
    {"round", Holds::Count, false, {}, kMostLevel},
    {"point", Holds::Count, false, {}, kMostGold},
    {"botData", Holds::Rows, false, kBotData, 4},
    {"topRank", Holds::Counts, false, {}, kIntMost, false, 5},
};

/// The rankings: a state of 0..2, a win streak of 0..4 (daily), 19 or 49 bots, and the racers' codes in order.
inline constexpr MemberRule kDailyRankingData[] = {
    {"state", Holds::Count, true, {}, 2},
    {"timeStart", Holds::Time},
    {"winStreak", Holds::Count, false, {}, 4},
    {"round", Holds::Count, false, {}, kMostLevel},
    {"point", Holds::Count, false, {}, kMostGold},
    {"botData", Holds::Rows, false, kBotData, 19},
    {"topRank", Holds::Counts, false, {}, kIntMost, false, 20},
};
inline constexpr MemberRule kWeeklyRankingData[] = {
    {"state", Holds::Count, true, {}, 2},
    {"timeStart", Holds::Time},
    {"round", Holds::Count, false, {}, kMostLevel},
    {"point", Holds::Count, false, {}, kMostGold},
    {"botData", Holds::Rows, false, kBotData, 49},
    {"topRank", Holds::Counts, false, {}, kIntMost, false, 50},
};

/// One of the bus race's bots: its own fields, and no round past the finish.
inline constexpr MemberRule kBusRaceBotData[] = {
    {"code", Holds::Count, true},
    {"round", Holds::Count, false, {}, 10},
    {"name", Holds::Text, false, {}, 64},
    {"avatar", Holds::Count, false, {}, 11},
    {"timeOneRound", Holds::Level, true, {}, kMostRoundSeconds},  // seconds
};

/// The bus race: a state of -1..2 (the game holds it to them), four bots at most, and the finishers' codes in order.
inline constexpr MemberRule kBusRaceData[] = {
    {"id", Holds::Index, true, {}, kIntMost},  // -1 in a race made on the device
    {"state", Holds::Index, true, {}, 2},
    {"timeStartEventState", Holds::Time},
    {"round", Holds::Count, false, {}, 10},
    {"botData", Holds::Rows, false, kBusRaceBotData, 4},
    {"topRank", Holds::Counts, false, {}, kIntMost, false, 5},
};

/// The daily login's card of the day: twelve tiles, each showing a reward by name, and the tiles scratched, each once.
inline constexpr std::int64_t kCardTiles = 12, kLongestCardReward = 32;
inline constexpr MemberRule kDailyLoginCard[] = {
    {"lastClaimedMinigameRewardID", Holds::Text, false, {}, kLongestCardReward},
    {"currentMinigameRewardIDs", Holds::Texts, false, {}, kLongestCardReward, false, kCardTiles},
    {"claimedMinigameIndexes", Holds::Counts, false, {}, kCardTiles - 1, false, kCardTiles},
};

/// The daily login: a track of 28 points with five chests, each claimed once, four ad steps a day, and the card.
inline constexpr MemberRule kDailyLoginData[] = {
    {"lastLoginDay", Holds::Count, true, {}, kMostDay},
    {"currentProgress", Holds::Count, true, {}, 28},
    {"claimedProgressIndexes", Holds::Counts, false, {}, 4, false, 5},
    {"lastClaimedMinigameDay", Holds::Count, false, {}, kMostDay},
    {"cache", Holds::Object, false, kDailyLoginCard, 0, true},
    {"nextFreeGoldTime", Holds::End},
    {"availableAdsTime", Holds::End},
    {"currentAdsGold", Holds::Count, false, {}, 4},
};

/// The vehicle adventure: a season of one of three kinds of vehicle (-1 before the first), and its steps claimed on
/// either track, each once.
inline constexpr MemberRule kVehicleAdventureData[] = {
    {"endTime", Holds::End, true},
    {"vehicleType", Holds::Index, false, {}, 2},
    {"season", Holds::Index, false, {}, kMostLevel},
    {"level", Holds::Count, false, {}, kMostLevel},
    {"prePoint", Holds::Count, false, {}, kMostGold},
    {"doubleEndTime", Holds::End},
    {"activeGolden", Holds::Count, false, {}, 1},
    {"claimedFree", Holds::Counts, false, {}, kMostLevel, false, kMostSteps},
    {"claimedGolden", Holds::Counts, false, {}, kMostLevel, false, kMostSteps},
};

/// The last jump: a climb of -1 (a loss not yet settled) to 7, 99 opponents at most, three climbs a day, and flags.
inline constexpr MemberRule kLastJumpData[] = {
    {"id", Holds::Count, true},
    {"level", Holds::Index, false, {}, 7},
    {"endState", Holds::Count, false, {}, 1},
    {"numOpponentLess", Holds::Count, false, {}, 99},
    {"numCanPlay", Holds::Count, false, {}, 3},
    {"inEventState", Holds::Count, false, {}, 1},
    {"subscribe", Holds::Count, false, {}, 1},
};

/// The pinata party: a state of -1..2 (locked, new, running, finished), and its pinatas broken and claimed.
inline constexpr MemberRule kPinataData[] = {
    {"state", Holds::Index, true, {}, 2},
    {"point", Holds::Count, false, {}, kMostGold},
    {"level", Holds::Count, false, {}, kMostLevel},
    {"indexClaimed", Holds::Count, false, {}, kMostLevel},
};

/// The rescue bus: its points, the floors claimed, and two flags.
inline constexpr MemberRule kRescueBusData[] = {
    {"tutorial", Holds::Count, false, {}, 1},
    {"point", Holds::Count, false, {}, kMostLevel},
    {"claimed", Holds::Counts, false, {}, kMostLevel, false, kMostSteps},
    {"finish", Holds::Count, false, {}, 1},
};

/// The trip wallet: gold in the wallet up to its cap, whether it was ever bought, and the end of a full wallet's day.
inline constexpr MemberRule kTripWalletData[] = {
    {"firstTime", Holds::Count, false, {}, 1},
    {"score", Holds::Count, false, {}, 12000},
    {"productId", Holds::Text, false, {}, 64},
    {"timeResetWhenFull", Holds::Time},
};

/// The lucky wheel's spins and count of wins. Its end is the next day's start, as each sync sets it.
inline constexpr MemberRule kLuckyWheelData[] = {
    {"endTime", Holds::End},
    {"free", Holds::Count, false, {}, kMostLevel},
    {"ads", Holds::Count, false, {}, kMostLevel},
    {"cacheWin", Holds::Count, false, {}, kMostLevel},
    {"countTime", Holds::Count},
    {"isTutorial", Holds::Flag},
};

inline constexpr RecordRule kRecordRules[] = {
    {"userInfo",        kUserInfo},
    {"levelData",       kPlayerData},
    {"dailyRewardData", kDailyLoginData, kEventData},
    {"adventureData",   kVehicleAdventureData, kEventData},
    {"lives",           kLiveData},
    {"levelTracking",   kLevelTrackingData},
    {"superVip",        kSuperVIPData},
    {"superVipPack",    kSuperVipPackData},
    {"companion",       kCompanionData},
    {"economyClass",    kPackData},
    {"reclinerClass",   kPackData},
    {"sleeperClass",    kPackData},
    {"deluxeClass",     kPackData},
    {"vipClass",        kPackData},
    {"presidentClass",  kPackData},
    {"starterPack",     kPackData},
    {"revival",         kPackData},
    {"revival2",        kPackData},
    {"revival3",        kPackData},
    {"boosterPack1",    kPackData},
    {"boosterPack2",    kPackData},
    {"womenDay",        kPackData},
    {"womenDayBonus",   kPackData},
    {"lunar",           kPackData},
    {"lunarBonus",      kPackData},
    {"newYear",         kPackData},
    {"rushHour",        kRushHourData, kEventData},
    {"dailyRanking",    kDailyRankingData, kEventData},
    {"weeklyRanking",   kWeeklyRankingData, kEventData},
    {"busRace",         kBusRaceData, kEventData},
    {"lastJump",        kLastJumpData, kEventData},
    {"pinataParty",     kPinataData, kEventData},
    {"rescueBus",       kRescueBusData, kEventData},
    {"tripWallet",      kTripWalletData, kEventData},
    {"luckyWheel",      kLuckyWheelData, kEventData},
    {"christmasSale",   kSaleData},
    {"halloween",       kSaleData},
};
// clang-format on

/// The keys of the booster counts, exactly.
inline constexpr std::string_view kBoosterNames[] = {
    "SortBooster",  "ShuffleBooster",  "VIPBooster",  "MergeBooster",  "SlotBooster",
    "UsedFreeSort", "UsedFreeShuffle", "UsedFreeVIP", "UsedFreeMerge", "UsedFreeSlotBooster",
};

/// Throws std::invalid_argument, naming the first member that breaks its rule. A kind without a row is refused.
void CheckRecord(std::string_view kind, const Json& record);

}  // namespace lanehop::backend
