#include "ads/ads_manager.h"

#include "engine/io/prefs.h"
#include "player/config/game_context.h"
#include "player/records/client_data.h"
#include "toolkit/context/messenger.h"

namespace lanehop {
namespace {

constexpr std::string_view kRemoveAdsKey = "RemoveAds";
constexpr float kRewardedClickGuardSeconds = 1;
constexpr int kLastLevelWithoutAppOpenAds = 2;

bool AllHold(const AdsManager::Conditions& conditions) {
    return std::ranges::all_of(conditions, [](const auto& condition) { return !condition || condition(); });
}

/// Before the player record is loaded, no level has been reached.
bool IsPastLevel(int level) { return GameDataCenter::Get<WrapperLevel>() && GameContext::LevelCurrent() > level; }

}  // namespace

void AdsManager::OnInstanceCreated() {
    ConditionsOpenInterstitial = {
        Bind([this] { return !interstitialCooldown_.IsRunning(); }),
        [] { return !IsRemoveAds(); },
        [] {
            return GameContext::IsAppsFlyerAdsCampaignID() ||
                   IsPastLevel(GameContext::GetDataAB(KeyDataConfig::levelShowInter));
        },
    };
    ConditionsAppOpenAds = {
        [] { return !IsRemoveAds(); },
        Bind([this] { return !isShowAds_; }),
        [] { return IsPastLevel(kLastLevelWithoutAppOpenAds); },
    };
}

bool AdsManager::CanOpenInterstitial() const { return AllHold(ConditionsOpenInterstitial); }

bool AdsManager::CanOpenAppOpenAds() const { return AllHold(ConditionsAppOpenAds); }

void AdsManager::ShowInterstitial(Action onSuccess, Action onFailed, const std::string& where, bool condition) {
    if (!condition || interstitialCooldown_.IsRunning() || IsRemoveAds()) return onFailed();
    if (!IsInterstitialReady()) {
        Log::Info("[AdsManager] Interstitial: không có ad nào sẵn sàng");
        return onFailed();
    }
    isShowAds_ = true;
    network_->ShowInterstitial(where, EndShowThen(std::move(onSuccess)), EndShowThen(std::move(onFailed)));
}

bool AdsManager::ShowRewardedVideo(const std::string& where, Action onSuccess, Action onFail) {
    if (rewardedClickGuard_.IsRunning()) return false;
    rewardedClickGuard_ = After(WaitRealSeconds(kRewardedClickGuardSeconds), [] {});

    if (IsRewardedVideoReady()) {
        isShowAds_ = true;
        network_->ShowRewarded(where, EndShowThen(std::move(onSuccess)), EndShowThen(std::move(onFail)));
    } else {
        ShowInterstitial(std::move(onSuccess), std::move(onFail), where);
    }
    return true;
}

Action AdsManager::EndShowThen(Action next) {
    return Bind([this, next = std::move(next)] {
        isShowAds_ = false;
        next();
    });
}

void AdsManager::DoTimeAvailableInters(float seconds) {
    interstitialCooldown_.Stop();
    interstitialCooldown_ = After(WaitSeconds(seconds), [] {});
}

void AdsManager::ShowBannerAds() {
    if (network_) network_->ShowBanner();
}

void AdsManager::HideBannerAds() {
    if (network_) network_->HideBanner();
}

void AdsManager::SetUpRectBanner() {
    Log::Info("[AdsManager] SetUpRectBanner called");
    OnBannerRectChanged();
}

bool AdsManager::IsRemoveAds() { return ClientData::UserInfo().isRemoveAds == 1 || Prefs::GetInt(kRemoveAdsKey) == 1; }

void AdsManager::SetRemoveAds(bool removed) {
    Log::Info("[AdsManager] IsRemoveAds SET to: {}", removed);
    Prefs::SetInt(kRemoveAdsKey, removed);
    if (!removed) return;
    Messenger::Send<AdsRemoved>();
    Instance().HideBannerAds();
}

}  // namespace lanehop
