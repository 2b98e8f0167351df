/*
 * Runs a partner's rewarded ad, then the native ad, and reports success or failure at most once.
 * The partner's callbacks mostly record flags; the close of its ad starts the native one, whose
 * end settles the result by whether the reward came. Every ending goes through Finish, after which
 * late callbacks do nothing. The closures hold a shared pointer to the flow, so it must be owned
 * by one and stays alive while they do.
 */
#include "ads/native/qvx_show_flows.h"

#include "ads/mediation_log.h"
#include "ads/native/qvx_ad_manager.h"
#include "engine/base/time.h"

namespace lanehop {

QvxRewardedNativeFlow::QvxRewardedNativeFlow(QvxShowRewardedDelegate showRewarded, ShowNative showNative,
                                             std::function<void()> onSuccess, std::function<void()> onFailed)
    : showRewarded_(std::move(showRewarded)),
      showNative_(std::move(showNative)),
      onSuccess_(std::move(onSuccess)),
      onFailed_(std::move(onFailed)) {}

void QvxRewardedNativeFlow::Start() {
    rewardReceived_ = nativeStarted_ = finished_ = displayed_ = hidden_ = waitingForLateReward_ = false;
    const auto self = shared_from_this();
    QvxRewardedCallbacks callbacks{.OnRewardReceived = [self] { self->OnRewardReceived(); },
                                   .OnDisplayFailed = [self] { self->OnDisplayFailed(); },
                                   .OnHidden = [self] { self->OnHidden(); },
                                   .OnDisplayed = [self] { self->OnDisplayed(); }};
    if (!showRewarded_) return;
    // Set before the partner is called, so that a partner that never answers still ends the flow.
    if (QvxAdManager* manager = QvxAdManager::TryInstance())
        manager->After(WaitRealSeconds(QvxAdManager::_PARTNER_DISPLAY_TIMEOUT_SECONDS), [self] { self->NoDisplay(); });
    try {
        showRewarded_(std::move(callbacks));
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        Finish(false);
    }
}

void QvxRewardedNativeFlow::NoDisplay() {
    // A close also proves that the ad was up, even if no display callback came.
    if (finished_ || displayed_ || hidden_) return;
    MediationLog::Warning("[QVX][RewardFlow] Rewarded ad neither displayed nor failed in time");
    Finish(false);
}

void QvxRewardedNativeFlow::OnRewardReceived() {
    if (finished_) return;
    MediationLog::Log("[QVX][RewardFlow] Reward received");
    rewardReceived_ = true;
    // Before the native ad ends a reward is only noted, since that ad still has to run; during the
    // late wait nothing else is pending, so it ends the flow at once.
    if (waitingForLateReward_) Finish(true);
}

void QvxRewardedNativeFlow::OnDisplayFailed() {
    if (finished_) return;
    MediationLog::Log("[QVX][RewardFlow] Rewarded display failed");
    Finish(false);
}

void QvxRewardedNativeFlow::OnHidden() {
    if (finished_) return;
    hidden_ = true;
    hiddenAt_ = Time::RealNow();
    MediationLog::Log(
        fmt::format("[QVX][RewardFlow] Rewarded hidden. rewardReceived = {}", rewardReceived_ ? "True" : "False"));
    // A second close must not start a second native ad.
    if (nativeStarted_) return;
    nativeStarted_ = true;
    MediationLog::Log("[QVX][RewardFlow] Show native after rewarded");
    if (!showNative_) return;
    try {
        showNative_([self = shared_from_this()] { self->OnNativeDone(); });
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        Finish(false);
    }
}

void QvxRewardedNativeFlow::OnNativeDone() {
    if (finished_ || waitingForLateReward_) return;
    MediationLog::Log("[QVX][RewardFlow] Native done");
    if (rewardReceived_) return Finish(true);
    // A reward may come a little after the close: it still counts for a second.
    const double left = QvxAdManager::_LATE_REWARD_SECONDS - (Time::RealNow() - hiddenAt_);
    QvxAdManager* manager = QvxAdManager::TryInstance();
    // The second counts from the partner's close, not the native ad's. If the native step ends 0.4
    // s after it, 0.6 s remain to wait; after a native ad of 5 s nothing remains and the flow
    // fails at once.
    if (!manager || left <= 0) return Finish(false);
    waitingForLateReward_ = true;
    manager->After(WaitRealSeconds(static_cast<float>(left)), [self = shared_from_this()] {
        if (!self->finished_) self->Finish(self->rewardReceived_);
    });
}

void QvxRewardedNativeFlow::Finish(bool succeeded) {
    if (finished_) return;
    // Set before the callback runs, so that nothing it triggers can finish the flow again.
    finished_ = true;
    MediationLog::Log(succeeded ? "[QVX][RewardFlow] Flow finished with SUCCESS"
                                : "[QVX][RewardFlow] Flow finished with FAILED");
    std::function<void()> next = succeeded ? onSuccess_ : onFailed_;
    // The manager lowers the black screen before the caller continues; without a manager the
    // callback runs directly.
    if (QvxAdManager* manager = QvxAdManager::TryInstance()) return manager->RunAfterHideOverlay(std::move(next));
    if (next) Guarded("a rewarded flow's end", next);
}

}  // namespace lanehop
