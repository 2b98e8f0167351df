#include "player/records/record_rules.h"

#include "player/rewards/rewards.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

using enum FieldRule::Kind;

// Far beyond what play reaches, and far enough below the end of an int that sums of them do not run over.
constexpr std::int64_t kMostLevel = 1'000'000;
constexpr std::int64_t kMostGold = 1'000'000'000;
constexpr std::int64_t kMostBoosters = 1'000'000;
/// What one pack's row may give, and its rows: a banner's sum of them stays within the most gold.
constexpr std::int64_t kMostReward = 10'000'000;
constexpr std::int64_t kMostPackRewards = 100;
/// A record's version: each save raises it by one, and far below the end of an int there is room for every save
/// that follows.
constexpr std::int64_t kMostSequence = 1'000'000'000;
/// A moment of the server's clock, in seconds, that no record reaches. A pack made on the device ends some 280 years
/// from its making.
constexpr std::int64_t kLatestSecond = WrapperTime::kLatestSecond;
/// Purchases of one pack or sale, and the points of a player who paid.
constexpr std::int64_t kMostPurchases = 10'000;
constexpr std::int64_t kMostVipPoints = 1'000'000;
/// One of the twelve avatars and of the frames.
constexpr std::int64_t kMostAvatar = 11;
/// The floors of a tower or the steps of a track that a record may have claimed, each once.
constexpr std::int64_t kMostSteps = 100;

/// A live event's state is one of its few; the record names it by number.
constexpr std::int64_t kMostRushHourState = 4;  // End
constexpr std::int64_t kMostBusRaceState = 2;   // InRace
constexpr std::int64_t kBusRaceRounds = 10;
/// No bot's round is shorter than a second, nor longer than ten years: a stopped bot's is 30 days, and each later
/// completion lengthens it by at most 15 %.
constexpr std::int64_t kMostRoundSeconds = 10LL * 365 * 86400;
/// A bot gives up or slows down after 6 to 15 rounds, and then keeps on at most once a second.
constexpr std::int64_t kMostBotRounds = 1'000'000;

/// The texts that the server may send, as its own rules bound them: a racer's name, a product and a pack's rows.
constexpr std::int64_t kLongestName = 64;
constexpr std::int64_t kLongestPackText = 256;

/// A UTC day number far past any clock's: the year 5000.
constexpr std::int64_t kMostDay = 1'100'000;

/// The companion's charges, by kind.
constexpr std::string_view kCompanionCharges[] = {"Full3Slot", "FreeRevive"};
/// A purchase gives ten charges, and no player buys a million.
constexpr std::int64_t kMostCharges = 1'000'000;

constexpr FieldRule kRules[] = {
    // Every record's version, and every event's and pack's end.
    {"EDataBase", "sequence", AtMost, kMostSequence},
    {"LevelTrackingData", "sequence", AtMost, kMostSequence},
    {"ClientData", "sequence", AtMost, kMostSequence},
    {"EData", "endTime", AtMost, kLatestSecond},
    {"LiveData", "nextTimeBonus", AtMost, kLatestSecond},
    {"LiveData", "endTimeUnlimited", AtMost, kLatestSecond},
    // The player's progress. Wins and losses in a row count as a signed streak, and a rating may fall below 0.
    {"PlayerData", "currentLevel", Required},
    {"PlayerData", "currentLevel", AtLeast, 1},
    {"PlayerData", "currentLevel", AtMost, kMostLevel},
    {"PlayerData", "gold", Required},
    {"PlayerData", "gold", AtMost, kMostGold},
    {"PlayerData", "boosterFreeUsageTimeByName", Required},
    {"PlayerData", "boosterFreeUsageTimeByName", KeysFrom, 0, BoosterReward::kStockKeys},
    {"PlayerData", "boosterFreeUsageTimeByName", AtMost, kMostBoosters},
    {"PlayerData", "streak", AnySign},
    {"PlayerData", "elo", AnySign},
    // A profile the server hands back is one it has given a code.
    {"UserInfo", "code", Required},
    {"UserInfo", "code", AtLeast, 1},
    {"UserInfo", "avatar_id", AtMost, kMostAvatar},
    {"UserInfo", "frame_id", AtMost, kMostAvatar},
    {"UserInfo", "vipPoint", AtMost, kMostVipPoints},
    {"UserInfo", "changeNameCount", AtMost, kMostLevel},
    {"UserInfo", "isRemoveAds", AtMost, 1},
    {"LiveData", "lives", Required},
    {"EloLevelData", "eloLevel", AnySign},
    // What a pack or an event hands out. A row of no known kind is passed over where it is read.
    {"RewardInfo", "amount", AtMost, kMostReward},
    {"RewardInfo", "name", Longest, kLongestPackText},
    {"RewardInfo", "data", Longest, kLongestPackText},
    // A pack's record: the device's own has version -1, the server's are newer.
    {"PData", "primaryPackData", Required},
    {"PData", "packVersion", AnySign},
    {"PData", "buy", AtMost, kMostPurchases},
    {"PrimaryPackData", "rewards", MostItems, kMostPackRewards},
    {"PrimaryPackData", "limitedBuy", AtMost, kMostPurchases},
    {"PrimaryPackData", "productId", Required},
    {"PrimaryPackData", "productId", Longest, kLongestPackText},
    // Super VIP: counts of won levels, and flags that are 0 or 1.
    {"SuperVIPData", "winStreak", AtMost, kMostLevel},
    {"SuperVIPData", "lastWinStreak", AtMost, kMostLevel},
    {"SuperVIPData", "onOffTutorialInHome", AtMost, 1},
    {"SuperVIPData", "onOffPopupInGame", AtMost, 1},
    {"SuperVIPData", "winStreak", Required},
    {"SuperVipPackData", "buyCount", Required},
    {"SuperVipPackData", "buyCount", AtMost, 1},
    {"PrimaryPackData", "levelUnlock", AtMost, kMostLevel},
    // The companion's record: the server's carries both losses and both charges. That `lose` holds a level and a count
    // is checked by its message.
    {"CompanionData", "lose", Required},
    {"CompanionData", "lose", AtMost, kMostLevel},
    {"CompanionData", "active", Required},
    {"CompanionData", "active", KeysFrom, 0, kCompanionCharges},
    {"CompanionData", "active", AtMost, kMostCharges},
    {"CompanionData", "countBuy", AtMost, 3},
    {"CompanionData", "nextLevelOpen", AtMost, kMostLevel},
    // A sale whose packs the game defines: the server's record carries its end and both counts of purchases.
    {"ChristmasSalePackData", "endTime", Required},
    {"ChristmasSalePackData", "buy", Required},
    {"ChristmasSalePackData", "buy2", Required},
    {"ChristmasSalePackData", "buy", AtMost, kMostPurchases},
    {"ChristmasSalePackData", "buy2", AtMost, kMostPurchases},
    {"HalloweenData", "endTime", Required},
    {"HalloweenData", "buy", Required},
    {"HalloweenData", "buy2", Required},
    {"HalloweenData", "buy", AtMost, kMostPurchases},
    {"HalloweenData", "buy2", AtMost, kMostPurchases},
    // Rush hour: the server's record names its run and its state; its racers are checked by its message.
    {"RushHourData", "id", Required},
    {"RushHourData", "state", Required},
    {"RushHourData", "state", AtMost, kMostRushHourState},
    {"RushHourData", "round", AtMost, kMostLevel},
    {"RushHourData", "point", AtMost, kMostGold},
    // The rankings: the server's record names its run and its state. A state or win streak out of range is clamped by
    // the wrapper, not refused; the racers are checked by the message.
    {"DailyRankingData", "id", Required},
    {"DailyRankingData", "state", Required},
    {"DailyRankingData", "state", AnySign},
    {"DailyRankingData", "winStreak", AnySign},
    {"DailyRankingData", "round", AtMost, kMostLevel},
    {"DailyRankingData", "point", AtMost, kMostGold},
    {"WeeklyRankingData", "id", Required},
    {"WeeklyRankingData", "state", Required},
    {"WeeklyRankingData", "state", AnySign},
    {"WeeklyRankingData", "round", AtMost, kMostLevel},
    {"WeeklyRankingData", "point", AtMost, kMostGold},
    // The trip wallet's gold and its one flag; a full wallet's end is a time.
    {"TripWalletData", "id", Required},
    {"TripWalletData", "score", AtMost, kMostGold},
    {"TripWalletData", "firstTime", AtMost, 1},
    {"TripWalletData", "productId", Longest, kLongestName},
    // The lucky wheel's counts of spins and wins.
    {"LuckyWheelData", "id", Required},
    {"LuckyWheelData", "free", AtMost, kMostLevel},
    {"LuckyWheelData", "ads", AtMost, kMostLevel},
    {"LuckyWheelData", "cacheWin", AtMost, kMostLevel},
    // The bus race: a state of -1..2, and no racer past the finish.
    {"BusRaceData", "id", Required},
    {"BusRaceData", "id", AtLeast, -1},  // a race made on the device, which the server keeps
    {"BusRaceData", "state", Required},
    {"BusRaceData", "state", AtLeast, -1},
    {"BusRaceData", "state", AtMost, kMostBusRaceState},
    {"BusRaceData", "round", AtMost, kBusRaceRounds},
    {"UserBusRace", "code", Required},
    {"UserBusRace", "round", AtMost, kBusRaceRounds},
    {"BotBusRaceData", "name", Longest, kLongestName},
    {"BotBusRaceData", "avatar", AtMost, 11},
    {"BotBusRaceData", "timeOneRound", Required},
    {"BotBusRaceData", "timeOneRound", AtLeast, 1},
    {"BotBusRaceData", "timeOneRound", AtMost, kMostRoundSeconds},
    // The last jump: a climb of -1 (a loss not yet settled) to the seventh step, 99 opponents at most, three climbs a
    // day, and flags of 0 or 1.
    {"LastJumpData", "id", Required},
    {"LastJumpData", "level", AtLeast, -1},
    {"LastJumpData", "level", AtMost, 7},
    {"LastJumpData", "endState", AtMost, 1},
    {"LastJumpData", "numOpponentLess", AtMost, 99},
    {"LastJumpData", "numCanPlay", AtMost, 3},
    {"LastJumpData", "inEventState", AtMost, 1},
    {"LastJumpData", "subscribe", AtMost, 1},
    // Any event's bots: one of twelve avatars, one of three kinds, a round of at least a second.
    {"BotEventData", "code", Required},
    {"BotEventData", "name", Longest, kLongestName},
    {"BotEventData", "avatar", AtMost, 11},
    {"BotEventData", "botType", AtMost, 2},
    {"BotEventData", "timeOneRound", Required},
    {"BotEventData", "timeOneRound", AtLeast, 1},
    {"BotEventData", "timeOneRound", AtMost, kMostRoundSeconds},
    {"BotEventData", "round", AtMost, kMostBotRounds},
    {"BotEventData", "limitedChase", AtMost, kMostBotRounds},
    {"BotEventData", "point", AtMost, kMostGold},
    // The pinata party: the server's record names its run and its state, -1 (locked) to 2 (finished); how many
    // pinatas are broken and claimed is checked by its message.
    {"PinataData", "id", Required},
    {"PinataData", "state", Required},
    {"PinataData", "state", AtLeast, -1},
    {"PinataData", "state", AtMost, 2},
    {"PinataData", "point", AtMost, kMostGold},
    {"PinataData", "level", AtMost, kMostLevel},
    {"PinataData", "indexClaimed", AtMost, kMostLevel},
    // The rescue bus: flags of 0 or 1, and floors of the tower only (its message knows how many).
    {"RescueBusData", "id", Required},
    {"RescueBusData", "tutorial", AtMost, 1},
    {"RescueBusData", "finish", AtMost, 1},
    {"RescueBusData", "point", AtMost, kMostLevel},
    {"RescueBusData", "claimed", AtMost, kMostLevel},
    {"RescueBusData", "claimed", MostItems, kMostSteps},
    // The daily login: a track of 28 points with five chests, four ad steps a day, and a card of twelve tiles. Its
    // event members are not used; the card of the server's copy is dropped where it enters. A copy without its
    // progress is none of the game's.
    {"DailyLoginData", "currentProgress", Required},
    {"DailyLoginData", "lastLoginDay", Required},
    {"DailyLoginData", "currentProgress", AtMost, 28},
    {"DailyLoginData", "claimedProgressIndexes", AtMost, 4},
    {"DailyLoginData", "currentAdsGold", AtMost, 4},
    {"DailyLoginData", "lastLoginDay", AtMost, kMostDay},
    {"DailyLoginData", "lastClaimedMinigameDay", AtMost, kMostDay},
    {"DailyLoginData", "claimedProgressIndexes", MostItems, 5},
    {"DailyLoginData", "nextFreeGoldTime", AtMost, kLatestSecond},
    {"DailyLoginData", "availableAdsTime", AtMost, kLatestSecond},
    // The vehicle adventure: a season of one of three kinds of vehicle, begun by -1 before the first. The steps are
    // clamped to the track by the wrapper.
    {"VehicleAdventureData", "endTime", Required},
    {"VehicleAdventureData", "vehicleType", AtLeast, -1},
    {"VehicleAdventureData", "vehicleType", AtMost, 2},
    {"VehicleAdventureData", "season", AtLeast, -1},
    {"VehicleAdventureData", "season", AtMost, kMostLevel},
    {"VehicleAdventureData", "level", AtMost, kMostLevel},
    {"VehicleAdventureData", "prePoint", AtMost, kMostGold},
    {"VehicleAdventureData", "activeGolden", AtMost, 1},
    {"VehicleAdventureData", "claimedFree", AtMost, kMostLevel},
    {"VehicleAdventureData", "claimedGolden", AtMost, kMostLevel},
    {"VehicleAdventureData", "claimedFree", MostItems, kMostSteps},
    {"VehicleAdventureData", "claimedGolden", MostItems, kMostSteps},
    {"VehicleAdventureData", "doubleEndTime", AtMost, kLatestSecond},
    // A purchase of a sale names one of its two packs.
    {"SaleOffer", "index", Required},
    {"SaleOffer", "index", AtLeast, 0},
    {"SaleOffer", "index", AtMost, 1},
};

}  // namespace

const RecordRules& GameRecordRules() {
    static const RecordRules rules{kRules};
    return rules;
}

}  // namespace lanehop
