// What the popups that sell something for gold or an ad during a level have in common.
#pragma once

#include <string>

#include "common_ui/feature_hooks.h"
#include "level_ui/hud/in_game_ui.h"
#include "player/config/game_context.h"
#include "sdk/facade/vocabulary.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

/// The gold bar shows for as long as it does.
template <class T>
class PurchasePopup : public BasePopup<T> {
public:
    /// Under the panel, for the shop's carousel of packs.
    ui::Node& PackSlot() const { return *packSlot_; }

protected:
    /// The two buttons side by side, as the panel's last row, and the slot for packs under the panel.
    void AddBuyButtons(kit::PanelView& panel, PackSlotOf slot) {
        auto& row = ui::AddRow(panel, 24);
        buttonAds = &kit::Button(row, "Free", kit::Orange, this->Bind(&T::BuyByAds))
                         .Named("BuyByAds")
                         .Size(368, 160)
                         .WithIcon(Icon::Video);
        buttonGold = &kit::Button(row, "BuyByGold", kit::Green, this->Bind(&T::BuyByGold)).Size(368, 160).Pulsing();
        packSlot_ =
            &ui::AddNode(panel.At(0, 60), "PackSlot").Size(1000, 360).Anchor(ui::Bottom).Pivot(ui::Top).OutsideLayout();
        if (const auto& fill = FeatureHooks::Instance().fillPackSlot) fill(*packSlot_, slot);
    }
    void SetPrice(int gold) {
        goldPrice_ = gold;
        buttonGold->SetText(fmt::format("{} {}", Icon::Gold.Tag(), ContextExtension::FormatNumber(gold)));
    }
    /// Takes the price, or else tells the player that it is more than they have.
    bool Charge(const std::string& why) {
        if (!this->IsShowing()) return false;
        if (GameContext::WrapperLevel().Data().gold < goldPrice_) {
            GoldExtension::NotEnough();
            return false;
        }
        GameContext::WrapperLevel().SubtractGold(goldPrice_, why, Where_SourceSink::InGame);
        return true;
    }

    Routine OnShowPopup() override {
        InGameUI::Instance().ShowBarTop(1, 0);
        return {};
    }

    kit::PushButton *buttonAds = nullptr, *buttonGold = nullptr;

private:
    void OnHidePopup() override { InGameUI::Instance().ShowBarTop(0, 0); }

    ui::Node* packSlot_ = nullptr;
    int goldPrice_ = 0;
};

}  // namespace lanehop
