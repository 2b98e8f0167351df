/*
 * Holds the chest table and the way through it: one function turns an index into a win count and
 * rewards, the other gives the index that follows. WrapperLevel keeps the index and the wins
 * counted.
 */
#include "player/progress/end_level_chests.h"

#include <algorithm>

namespace lanehop {
namespace {

using enum BoosterReward::Enum;

constexpr struct {
    int wins;
    int gold;
    BoosterReward::Enum booster;
} kChests[] = {
    {2, 0, SortBooster},      {2, 0, VIPBooster},    {2, 0, ShuffleBooster}, {4, 0, MergeBooster},
    {10, 50, ShuffleBooster}, {10, 50, SortBooster}, {10, 50, VIPBooster},   {10, 50, MergeBooster},
};
constexpr int kLastChest = std::size(kChests) - 1;
constexpr int kFirstRepeating = 4;

}  // namespace

ChestEndGameInfo EndLevelChest(int index) {
    const auto& row = kChests[std::clamp(index, 0, kLastChest)];
    ChestEndGameInfo chest{.requireLevel = row.wins};
    if (row.gold > 0) chest.lsReward.push_back(std::make_shared<GoldReward>(row.gold));
    chest.lsReward.push_back(std::make_shared<BoosterReward>(1, row.booster));
    return chest;
}

int NextEndLevelChest(int index) {
    constexpr int kRepeating = std::size(kChests) - kFirstRepeating;
    // After the last chest, index 7, this gives 8 % 4 + 4 = 4, so the four chests with gold go
    // round.
    return index < kLastChest ? index + 1 : (index + 1) % kRepeating + kFirstRepeating;
}

}  // namespace lanehop
