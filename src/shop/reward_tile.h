// A reward as the shop's offers show it: on a kit tile, its icon above its amount. It is laid out on a tile of
// kDesign units and scaled to the tile it stands on, so that every offer's tiles look alike whatever their size.
#pragma once

#include <string>

#include "common_ui/rewards/ui_reward.h"

namespace lanehop::RewardTile {

inline constexpr float kDesign = 200;
/// The height of the amount's line, on the design tile.
inline constexpr float kAmountHeight = 70;

/// A reward's widget on `tile`, named "Reward", fitted to the tile's size.
UIReward& Add(ui::Node& tile);
/// The same look for what is no reward: an icon and a text.
void AddPicture(ui::Node& tile, Sprite icon, std::string amount);
/// Fits what stands on the tile to its present size.
void Fit(ui::Node& tile);

}  // namespace lanehop::RewardTile
