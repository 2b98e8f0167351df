#include "player/records/record_rules.h"

#include "player/rewards/rewards.h"

namespace lanehop {
namespace {

using enum FieldRule::Kind;

// Far beyond what play reaches, and far enough below the end of an int that sums of them do not run over.
constexpr std::int64_t kMostLevel = 1'000'000;
constexpr std::int64_t kMostGold = 1'000'000'000;
constexpr std::int64_t kMostBoosters = 1'000'000;

/// The companion's charges, by kind.
constexpr std::string_view kCompanionCharges[] = {"Full3Slot", "FreeRevive"};
/// A purchase gives ten charges, and no player buys a million.
constexpr std::int64_t kMostCharges = 1'000'000;

constexpr FieldRule kRules[] = {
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
    {"LiveData", "lives", Required},
    {"EloLevelData", "eloLevel", AnySign},
    // What a pack or an event hands out. A row of no known kind is passed over where it is read.
    {"RewardInfo", "amount", AtMost, kMostGold},
    // A pack's record: the device's own has version -1, the server's are newer.
    {"PData", "primaryPackData", Required},
    {"PData", "packVersion", AnySign},
    {"PrimaryPackData", "productId", Required},
    // Super VIP: counts of won levels, and flags that are 0 or 1.
    {"SuperVIPData", "winStreak", AtMost, kMostLevel},
    {"SuperVIPData", "lastWinStreak", AtMost, kMostLevel},
    {"SuperVIPData", "onOffTutorialInHome", AtMost, 1},
    {"SuperVIPData", "onOffPopupInGame", AtMost, 1},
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
    {"HalloweenData", "endTime", Required},
    {"HalloweenData", "buy", Required},
    {"HalloweenData", "buy2", Required},
    // A purchase of a sale names one of its two packs.
    {"SaleOffer", "index", Required},
    {"SaleOffer", "index", AtMost, 1},
    {"SaleOffer", "contents", Required},
};

}  // namespace

const RecordRules& GameRecordRules() {
    static const RecordRules rules{kRules};
    return rules;
}

}  // namespace lanehop
