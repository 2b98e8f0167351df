// What a partner network's full-screen show tells the flows that put a native ad after it. The partner's code calls
// exactly one of OnHidden and OnDisplayFailed, on the main thread, during or after the call; OnDisplayed as soon as
// its ad is up (a show that says neither it nor a failure within 8 s of real time has failed).
//
//     manager.ShowRewardedThenNative([](QvxRewardedCallbacks callbacks) { runner.ShowRewarded(callbacks); }, ...);
#pragma once

#include <functional>
#include <memory>

namespace lanehop {

struct QvxInterstitialCallbacks {
    std::function<void()> OnHidden;         // shown and closed
    std::function<void()> OnDisplayFailed;  // never up
    std::function<void()> OnDisplayed;      // up
};

struct QvxRewardedCallbacks {
    std::function<void()> OnRewardReceived;  // normally before OnHidden; up to 1 s after it still counts
    std::function<void()> OnDisplayFailed;
    std::function<void()> OnHidden;
    std::function<void()> OnDisplayed;
};

using QvxShowInterstitialDelegate = std::function<void(QvxInterstitialCallbacks)>;
using QvxShowRewardedDelegate = std::function<void(QvxRewardedCallbacks)>;

/// One rewarded flow: the partner's ad, then the native step, then one result.
class QvxRewardedNativeFlow : public std::enable_shared_from_this<QvxRewardedNativeFlow> {
public:
    using ShowNative = std::function<void(std::function<void()> done)>;

    QvxRewardedNativeFlow(QvxShowRewardedDelegate showRewarded, ShowNative showNative, std::function<void()> onSuccess,
                          std::function<void()> onFailed);

    void Start();
    void OnRewardReceived();
    void OnDisplayFailed();
    void OnHidden();
    void OnDisplayed() { displayed_ = true; }
    void OnNativeDone();

    bool Finished() const { return finished_; }

private:
    void Finish(bool succeeded);
    void NoDisplay();

    QvxShowRewardedDelegate showRewarded_;
    ShowNative showNative_;
    std::function<void()> onSuccess_, onFailed_;
    bool rewardReceived_ = false, nativeStarted_ = false, finished_ = false, displayed_ = false, hidden_ = false;
    bool waitingForLateReward_ = false;
    double hiddenAt_ = 0;  // real seconds
};

}  // namespace lanehop
