#include "level_ui/hud/ui_ads_banner.h"

#include "ads/ads_manager.h"
#include "common_ui/feature_hooks.h"
#include "engine/render/screen.h"
#include "level_ui/hud/in_game_ui.h"
#include "player/config/game_context.h"
#include "toolkit/context/messenger.h"

namespace lanehop {
namespace {

constexpr int kWideScreen = 1400;  // pixels
constexpr float kWideStrip = 1400, kNarrowStrip = 1100;

}  // namespace

void UIAdsBanner::OnCreated() {
    rectPanelAds_ = &ui::AddNode(GetNode(), "Strip").Dock(ui::Bottom).Size(kNarrowStrip, kHeight);
    rectSizeLimiter_ = &rectPanelAds_->Add<RectSizeLimiter>();
    btnCloseAds_ =
        &kit::RoundButton(*rectPanelAds_, "RemoveAds", Icon::NoAds, kit::Blue, Bind(&UIAdsBanner::OnClickBtnRemoveAds))
             .Anchor(ui::TopRight)
             .At(-80, 50)
             .Shown(false)
             .GetNode();
    AdsManager::Instance().OnLoadedBanner.Add(Bind(&UIAdsBanner::UpdateRectBannerAds));
    Messenger::Subscribe<AdsManager::RemoveAdsPack>(Bind([this] { UpdateStateBtnCloseAds(false); }));
}

void UIAdsBanner::UpdateRectBannerAds() {
    SetupRectBannerAds(*rectPanelAds_);
    UpdateStateBtnCloseAds(!AdsManager::IsRemoveAds() && std::int64_t{GameContext::LevelCurrent()} + 1 >=
                                                             GameContext::GetDataAB(KeyDataConfig::levelShowRemoveAds));
}

void UIAdsBanner::SetupRectBannerAds(ui::Node& rectPanelAds) {
    const float width = Screen::Width() > kWideScreen ? kWideStrip : kNarrowStrip;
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
