/*
 * Fills one popup with whichever booster is on offer and sells it for gold or for an ad.
 * SetupPopup comes first, then SetupBuyButton, which captures the name that SetupPopup stored. The
 * gold path charges, closes and then delivers; the ad path leaves delivery to a callback that also
 * counts the ad against this booster.
 */
#include "level_ui/boosters/popup_buy_booster.h"

#include "common_ui/ads/popup_ads.h"
#include "common_ui/button_log.h"
#include "core/feedback/manager_compliment.h"
#include "core/game/game_manager.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {

void PopupBuyBooster::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "", {.onClose = Bind(&PopupBuyBooster::OnClickBack)});
    title_ = panel.title;
    icon_ = &kit::Showcase(panel, Sprite());
    quantity_ = &kit::Label(*icon_, "", 84).Size(200, 110).At(190, -110);
    description_ = &kit::Body(panel, "");
    AddBuyButtons(panel, PackSlotOf::BuyBooster);
}

PopupBuyBooster& PopupBuyBooster::SetupPopup(std::string boosterName, Sprite icon, int amount, std::string description,
                                             int goldPrice) {
    constexpr int numAdsOneBooster = 1;
    boosterName_ = std::move(boosterName);
    LogButtonClick("Buy " + boosterName_);
    title_->SetText(boosterName_);
    icon_->SetSprite(icon);
    quantity_->SetText(fmt::format("x{}", amount));
    description_->SetText(std::move(description));
    SetPrice(goldPrice);

    // A name not seen yet is added to the map with 0, so the first offer has 1 - 0 = 1 ad left.
    // After one ad it is 1 - 1 = 0 and the button is hidden, except for a campaign player, who has
    // no limit.
    const int adsLeft = numAdsOneBooster - boosterNumBuy_[boosterName_];
    const bool campaign = GameContext::IsAppsFlyerAdsCampaignID();
    buttonAds->Shown(campaign || adsLeft > 0).SetText(campaign ? "Free" : fmt::format("Free ({})", adsLeft));
    return *this;
}

PopupBuyBooster& PopupBuyBooster::SetupBuyButton(Action onBoughtByGold, Action onBoughtByAds) {
    onBoughtByGold_ = std::move(onBoughtByGold);
    // The name is captured by value, because boosterName_ may belong to another booster by the
    // time the ad ends. The count goes up here and not at the tap, so an ad that brings no reward
    // does not use up the offer.
    onBoughtByAds_ = Bind([this, onBoughtByAds, name = boosterName_] {
        onBoughtByAds();
        ++boosterNumBuy_[name];
        GameManager::Get<Manager_Compliment>()->RevokeCompliment();
    });
    return *this;
}

void PopupBuyBooster::LogPurchase(std::string_view means) const {
    LogLumetrix::LogEvent(
        "Click_Button", {{fmt::format("{} buy booster by {}", LogLumetrix::BUTTON_NAME, means), "Buy " + boosterName_}},
        GameContext::LevelCurrent());
}

void PopupBuyBooster::BuyByGold() {
    SoundManager::Play(SoundKey::TapButton);
    // A failed charge leaves the popup open, with nothing logged as bought and nothing delivered.
    if (!Charge("Buy " + boosterName_)) return;
    LogPurchase("gold");
    OnClickBack();
    onBoughtByGold_();
}

void PopupBuyBooster::BuyByAds() {
    SoundManager::Play(SoundKey::TapButton);
    LogPurchase("ads");
    PopupAds::ShowReplaceAndOpenAds(onBoughtByAds_, {}, "Buy " + boosterName_);
}

}  // namespace lanehop
