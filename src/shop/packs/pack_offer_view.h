// A pack as a popup of its own offers it: its rewards on tiles, a burst with the saving, the price it would cost
// without that saving, and the price on the kit's pay button. Several offers share it and differ only in data.
//
//     offer_ = &ui::AddWidget<PackOfferView>(panel, "Pack", Bind(&PopupExample::OnClickBuy));
//     offer_->SetPack(pack.GetPack());
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common_ui/rewards/ui_reward.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

/// What a pack gives that is no reward of a kind of its own, such as ten level starts with every lot open.
struct OfferTile {
    Sprite icon;
    std::string amount;  // across the tile's foot: "x10"
    int goldWorth = 0;   // for the saving
};

class PackOfferView : public ui::Widget<PackOfferView> {
public:
    /// As wide as a panel's inside.
    static constexpr float kWidth = kit::kInnerWidth;

    explicit PackOfferView(Action onBuy) : onBuy_(std::move(onBuy)) {}

    /// The tiles of `extra` first, then a tile for each reward of a kind the player can see; the price from the store.
    void SetPack(const std::pair<std::string, RewardList>& pack, std::vector<OfferTile> extra = {});

    /// The widgets of the pack's rewards, in the pack's order: the claim flies their icons.
    std::vector<Handle<UIReward>> RewardWidgets() const;
    /// A saving that the offer tells itself, in place of the one SetPack worked out: the burst and the price before.
    void ShowSaving(int percent, const std::string& wasPrice);
    kit::PushButton& PayButton() const { return *pay_; }
    /// In percent; 0 while no burst shows.
    int Saving() const { return saving_; }

    /// What the game would ask in gold for the reward, one way or another. 0 for what it does not sell.
    static int GoldWorth(const IReward& reward);
    /// The saving of a product of that price on things worth that much gold, in steps of 5 %; 0 when it is too small
    /// to be worth a word. A pack's banner shows the same.
    static int SavingOf(const std::string& productId, int goldWorth);

private:
    void OnCreated() override;
    /// A kit tile; with a reward, a widget whose icon can fly.
    ui::Node& AddTile();

    Action onBuy_;
    ui::Image* well_ = nullptr;
    ui::Node* grid_ = nullptr;
    ui::Node* burst_ = nullptr;
    ui::Text* burstText_ = nullptr;
    ui::Node* was_ = nullptr;
    ui::Text* wasText_ = nullptr;
    kit::PushButton* pay_ = nullptr;
    std::vector<Handle<UIReward>> rewards_;
    int saving_ = 0;
};

}  // namespace lanehop
