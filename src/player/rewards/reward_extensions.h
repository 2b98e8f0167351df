// What all reward screens share: making rewards from rows, and their icons, texts and places.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "player/rewards/rewards.h"

namespace lanehop::RewardExtensions {

/// Null for a name that is no kind of reward.
std::shared_ptr<IReward> CastToReward(const RewardInfo& row);
/// A sheet's two columns, pair by pair. Unknown names are left out.
RewardList CastToRewards(const std::vector<std::string>& names, const std::vector<int>& amounts);

/// Refreshes the reward's display once its icon has landed. It grants nothing.
void ApplyBenefit(IReward& reward);

/// The icon for a reward's Name(); empty for an unknown one.
Sprite SpriteCommon(std::string_view name);
/// The same for a heap of that size, from 1 up.
Sprite SpriteCommon(std::string_view name, int size);
/// A chest or gift box, by its name among the icons: "chest".
Sprite SpriteBox(std::string_view box);

/// The infinity sign, in rich text.
inline constexpr std::string_view StringInfinite = "<sprite=icons/infinity>";
/// "1h30m", "1h", "30m"; empty below a minute.
std::string ToRewardTime(int seconds);
/// On a pack's banner: "1h", "1 500", "3" for lives, "x2" for boosters.
std::string BannerText(const IReward& reward);
/// Under an icon: the same, with the infinity sign ahead of a time unless the icon itself shows one.
std::string AmountText(const IReward& reward);
/// While a reward is being multiplied: "x6", or the longer time.
std::string MultipliedText(const IReward& reward, float multiplier);

/// Where one to six icons stand above an opened chest, in canvas units. Empty for any other number.
std::vector<Vec2> GroupPosition(int number);

}  // namespace lanehop::RewardExtensions
