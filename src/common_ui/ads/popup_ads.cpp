/*
 * Checks that an ad is ready, shows a short animation and then asks for the rewarded video. The
 * static entry points store both actions and the place name before showing the popup, because
 * OnShowPopup reads them.
 */
#include "common_ui/ads/popup_ads.h"

#include "ads/ads_manager.h"
#include "ads/vespar_mediation.h"
#include "toolkit/kit/kit.h"
#include "toolkit/notify/notifier_common.h"

namespace lanehop {
namespace {

constexpr float kClipSeconds = 0.467f;

// Either kind of ad is enough, so a ready interstitial lets the request through too.
bool IsAdReadyElseToast() {
    // The primary network's readiness, as the mediation's front reports it.
    if (VesparMediation::IsRewardedVideoReady() || VesparMediation::IsInterstitialReady()) return true;
    NotifierCommon::Show("Ads not available");
    return false;
}

}  // namespace

void PopupAds::ShowAndOpenAds(Action onReward, Action onFail, std::string where) {
    if (IsAdReadyElseToast()) Get().SetAdsAction(onReward, onFail, std::move(where)).ShowPopup();
}

void PopupAds::ShowReplaceAndOpenAds(Action onReward, Action onFail, std::string where) {
    if (IsAdReadyElseToast()) Get().SetAdsAction(onReward, onFail, std::move(where)).ShowPopupReplace(false);
}

PopupAds& PopupAds::SetAdsAction(Action onReward, Action onFail, std::string where) {
    adsCallback_ = std::move(onReward);
    adsCallbackFail_ = std::move(onFail);
    adsWhere_ = std::move(where);
    return *this;
}

Clip PopupAds::AdsClip() {
    // Both tracks end at their starting values, so the icon comes to rest as it began.
    return Clip(kAdsClip, kClipSeconds)
        .Scale("Icon", {{0, 1}, {0.15f, 1.2f}, {kClipSeconds, 1}})
        .RotationZ("Icon", {{0, 0}, {0.12f, 12}, {0.26f, -10}, {kClipSeconds, 0}});
}

void PopupAds::Build(ui::Node& root) {
    kit::Halo(root, 900).At(0, 60);
    kit::Picture(root, Icon::Video, 340).Named("Icon").At(0, 60);
    kit::Label(root, "Loading video...", 64).At(0, -200);
    adsAnimation_ = &root.Add<Animator>().Add(AdsClip());
}

Routine PopupAds::OnShowPopup() {
    adsAnimation_->Play(kAdsClip);
    co_await WaitSeconds(kClipSeconds);
    // On a false result the popup runs the failure action itself.
    if (!AdsManager::Instance().ShowRewardedVideo(adsWhere_, adsCallback_, adsCallbackFail_)) adsCallbackFail_();
    co_await NextFrame();
    // The popup may have been closed or replaced by now, so it closes itself only if it still
    // shows.
    if (IsShowing()) OnClickBack();
}

}  // namespace lanehop
