/*
 * Builds the contents of a reward tile at one fixed design size, then scales them as a whole, so
 * positions and font sizes need no change for other tiles.
 */
#include "shop/reward_tile.h"

#include "toolkit/kit/kit.h"

namespace lanehop::RewardTile {
namespace {

// On the design tile, as the kit's reward tile has them.
constexpr Vec2 kIconAt{0, 16};
constexpr float kIconSize = 140;
constexpr Vec2 kAmountAt{0, -66};
constexpr Vec2 kAmountSize{kDesign, kAmountHeight};
constexpr float kAmountFont = 68;

}  // namespace

UIReward& Add(ui::Node& tile) {
    auto& reward = ui::AddWidget<UIReward>(tile, "Reward");
    reward.ImageReward->Size(kIconSize).At(kIconAt);
    reward.TextAmount->Size(kAmountSize).At(kAmountAt).Align(ui::Center).FontSize(kAmountFont);
    Fit(tile);
    return reward;
}

void AddPicture(ui::Node& tile, Sprite icon, std::string amount) {
    ui::Node& shown = ui::AddNode(tile, "Reward");
    kit::Picture(shown, icon, kIconSize).At(kIconAt);
    kit::Label(shown, std::move(amount), kAmountFont).Size(kAmountSize).At(kAmountAt);
    Fit(tile);
}

void Fit(ui::Node& tile) {
    // Found by the name that Add and AddPicture give it; a tile without it is left alone. A tile
    // 100 wide gives a scale of 0.5.
    if (Node* shown = tile.Find("Reward")) shown->SetLocalScale(tile.Width() / kDesign);
}

}  // namespace lanehop::RewardTile
