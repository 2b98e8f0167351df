/*
 * Two popups that open one more parking lot: PopupAddSlot sells it for gold or an ad, and
 * PopupSlot spends a slot booster. They share AddLotPanel, so they look the same. The paid one
 * asks NextLockedLot at the moment of the tap and lets the lot itself do the opening; the other
 * leaves that to Behavior_SlotBooster.
 */
#include "level_ui/boosters/slot_popups.h"

#include "common_ui/ads/popup_ads.h"
#include "common_ui/button_log.h"
#include "core/board/behavior_parking_lot.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "engine/tween/tween.h"
#include "level_ui/boosters/booster_bar.h"
#include "mechanics/boosters/behavior_slot_booster.h"

namespace lanehop {
namespace {

constexpr float kFadeSeconds = 0.2f;
/// Where the paid offer's buttons put its panel too: clear of the row of lots at every shape.
constexpr float kPanelY = 60;
constexpr float kPictureHeight = 420;

// Returns null once no lot is locked, so callers have to test the handle.
Handle<Behavior_ParkingLot> NextLockedLot() {
    const auto& locked = GameManager::Get<Manager_Level>()->AdsParkingLots;
    return locked.empty() ? nullptr : locked.front();
}

kit::PanelView& AddLotPanel(ui::Node& root, Action onClose) {
    auto& panel = kit::Panel(root, "Extra Lot", {.onClose = std::move(onClose)});
    kit::Showcase(panel, Icon::Slot, kPictureHeight);
    kit::Body(panel, "Open one more parking lot for this level.");
    return panel;
}

}  // namespace

void PopupAddSlot::Build(ui::Node& root) {
    AddBuyButtons(AddLotPanel(root, Bind(&PopupAddSlot::OnClickBack)), PackSlotOf::AddSlot);
    SetPrice(ABTestingData::GetABTestingData(ABDataType::slot));
}

// A player may have come by a campaign since the level began.
Routine PopupAddSlot::OnShowPopup() {
    buttonAds->Shown(GameContext::IsAppsFlyerAdsCampaignID());
    return PurchasePopup::OnShowPopup();
}

void PopupAddSlot::BuyByGold() {
    // The lot is looked up before the charge, so with none left the popup just closes and no gold
    // is taken. If the gold does not suffice, the popup stays open.
    if (const Handle lot = NextLockedLot()) {
        if (!Charge("Buy Slot")) return;
        LogButtonClick("Buy slot by gold");
        lot->BuyFromGold();
    }
    OnClickBack();
}

void PopupAddSlot::BuyByAds() {
    LogButtonClick("Buy slot by ads");
    if (const Handle lot = NextLockedLot())
        PopupAds::ShowReplaceAndOpenAds(lot->Bind(&Behavior_ParkingLot::BuyFromAds), {}, "Buy Slot");
}

void PopupSlot::Build(ui::Node& root) {
    canvasGroup_ = &GetNode().Add<ui::Group>();
    auto& panel = AddLotPanel(root, Bind(&PopupSlot::OnClickBack)).At(0, kPanelY);
    slotButton_ = &kit::Button(panel, "UseSlot", kit::Green, Bind(&PopupSlot::UseBooster)).Pulsing();
}

Routine PopupSlot::OnShowPopup() {
    // A fade left over from an earlier use would pull the alpha against the new one.
    Tween::KillAll(canvasGroup_);
    Tween::Fade(canvasGroup_, 1, kFadeSeconds).From(0.f);
    // UseBooster switches this off, so each showing has to switch it on again.
    canvasGroup_->SetInteractable(true);
    slotButton_->SetText(Behavior_SlotBooster::FreeBooster()
                             ? "Free"
                             : fmt::format("Use ({})", Behavior_SlotBooster::FreeBoosterAmount()));
    BoosterBar::Instance().ToggleBoosterHint(true, nullptr);
    StartRoutine(CoHint());
    co_return;
}

Routine PopupSlot::CoHint() {
    // The first wait is 2 seconds and each later one 5, so the button bounces after about 2, 7 and
    // 12 seconds. The loop has no end of its own.
    for (co_await WaitSeconds(2);; co_await WaitSeconds(5))
        Tween::PunchScale(slotButton_->GetNode(), Vec3(0.1f), 0.7f, 4);
}

void PopupSlot::UseBooster() {
    // Blocks taps during the fade, so that a second one cannot spend another booster.
    canvasGroup_->SetInteractable(false);
    Behavior_SlotBooster::UseBooster();
    Tween::KillAll(canvasGroup_);
    Tween::Fade(canvasGroup_, 0, kFadeSeconds).OnComplete(Bind([this] {
        // The popup may have been closed while it faded, and must not be closed twice.
        if (IsShowing()) OnClickBack();
    }));
}

// False brings the general hint back, where no value would stop hints altogether.
void PopupSlot::OnHidePopup() { BoosterBar::Instance().ToggleBoosterHint(false, nullptr); }

}  // namespace lanehop
