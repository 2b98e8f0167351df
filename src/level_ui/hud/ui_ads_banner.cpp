/*
 * Lays out the bottom strip and its button, then waits for events. A loaded banner sets the
 * strip's width and decides whether the button shows; the purchase message hides the button
 * without waiting for another load. A tap goes on to the HUD, if there is one.
 */
#include "level_ui/hud/ui_ads_banner.h"

#include "ads/ads_manager.h"
#include "common_ui/feature_hooks.h"
#include "engine/ui/canvas.h"
#include "level_ui/hud/in_game_ui.h"
#include "player/config/game_context.h"
#include "toolkit/context/messenger.h"

namespace lanehop {
namespace {

constexpr float kWideStrip = 1400, kNarrowStrip = 1100;
/// A phone's 320 dp banner takes 840 of the narrowest interface's 1080: the button stands in the room beside it,
/// clear of the boosters above.
constexpr float kBannerHalfWidth = 420, kButtonSize = 110, kButtonGap = 6;

}  // namespace

void UIAdsBanner::OnCreated() {
    rectPanelAds_ = &ui::AddNode(GetNode(), "Strip").Dock(ui::Bottom).Size(kNarrowStrip, kHeight);
    rectSizeLimiter_ = &rectPanelAds_->Add<RectSizeLimiter>();
    // The centre lies at 420 + 6 + 55 = 481, so the right edge is at 536, just inside the 540 that
    // is half of a 1080 interface.
    btnCloseAds_ =
        &kit::RoundButton(*rectPanelAds_, "RemoveAds", Icon::NoAds, kit::Blue, Bind(&UIAdsBanner::OnClickBtnRemoveAds))
             .Size(kButtonSize)
             .At(kBannerHalfWidth + kButtonGap + kButtonSize / 2, 0)
             .Shown(false)
             .GetNode();
    AdsManager::Instance().OnLoadedBanner.Add(Bind(&UIAdsBanner::UpdateRectBannerAds));
    Messenger::Subscribe<AdsManager::RemoveAdsPack>(Bind([this] { UpdateStateBtnCloseAds(false); }));
}

void UIAdsBanner::UpdateRectBannerAds() {
    SetupRectBannerAds(*rectPanelAds_);
    // Widened to 64 bits so that adding 1 cannot overflow. With a threshold of 5, the button comes
    // from a LevelCurrent of 4.
    UpdateStateBtnCloseAds(!AdsManager::IsRemoveAds() && std::int64_t{GameContext::LevelCurrent()} + 1 >=
                                                             GameContext::GetDataAB(KeyDataConfig::levelShowRemoveAds));
}

void UIAdsBanner::SetupRectBannerAds(ui::Node& rectPanelAds) {
    // A column of exactly 1400 still gets the narrow strip.
    const float width = ui::ColumnWidth() > kWideStrip ? kWideStrip : kNarrowStrip;
    rectSizeLimiter_->SetMaxSize({width, 0});
    rectPanelAds.SetWidth(width);
}

void UIAdsBanner::UpdateStateBtnCloseAds(bool state) {
    btnCloseAds_->SetActive(state && FeatureHooks::Instance().offerRemoveAds);
}

void UIAdsBanner::OnClickBtnRemoveAds() {
    if (auto* hud = InGameUI::TryInstance()) hud->OnClickRemoveAds();
}

}  // namespace lanehop
