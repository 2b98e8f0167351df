/*
 * Serves rewarded and interstitial requests from two networks, choosing by the revenue each
 * expects and seeing that a request ends once. ShowReward and ShowInterstitial open a flow,
 * counted here and in AdFlowGuard, and hand a show function to the flow in MultiCallSeams or to
 * the plain one. That function reaches the runner, which compares revenues and starts an ad. The
 * second network answers through callbacks made for the one show. The primary network answers
 * through SDK events, so its request waits in the runner's fields, and one full-screen request at
 * a time is what lets an event be matched to it.
 */
#include "ads/multi_call.h"

#include <algorithm>
#include <cctype>

#include "ads/ad_wait_screen.h"
#include "ads/admob/ad_flow_guard.h"
#include "ads/admob/admob_main_thread.h"
#include "ads/mediation_log.h"
#include "ads/multi_call_max.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "platform/attribution.h"

namespace lanehop {
namespace {

using Vespar::Admob::AdFlowGuard;
using Vespar::Admob::AdmobAdFormat;
using Vespar::Admob::AdmobMediationHooks;

/// The second network's late reward: counted up to this long after the close.
constexpr float kLateRewardSeconds = 1.0f;

// The count covers requests that ShowReward or ShowInterstitial began and whose finisher has not
// yet run. The runner is made on demand by EnsureRunner, so its handle may be empty.
struct State {
    Handle<MultiCallRunner> runner;
    int openFlows = 0;
};
State& TheState() {
    static State state;
    return state;
}

void SendAttribution(const std::string& name) {
    Guarded("[MultiCall] an attribution event", [&] { IAttribution::Current().SendEvent({name, {}}); });
}

void RunGuarded(const std::function<void()>& callback) {
    if (callback) Guarded("[MultiCall] a caller's callback", callback);
}

// Null stands for no second network: the seam is empty or its call threw before giving a pointer.
// Callers test for null before they use the result.
AdmobFullscreenAds* Admob(const std::function<AdmobFullscreenAds*()>& seam) {
    AdmobFullscreenAds* ads = nullptr;
    if (seam) Guarded("[MultiCall] finding the second network", [&] { ads = seam(); });
    return ads;
}

// -1 means there is nothing to show, the same mark the runner uses for the primary network. An ad
// with revenue 0 still counts as available, because the tests are against -1 and not against 0.
double RevenueOf(AdmobFullscreenAds* ads) {
    double revenue = -1;
    if (ads) Guarded("[MultiCall] the second network's revenue", [&] { revenue = ads->BestAvailableRevenue(); });
    return revenue;
}

/// The flow when there are no native ads: the partner show alone, which a rewarded request passes once the ad has
/// closed with its reward, also one that comes a moment after the close.
void PlainRewardedFlow(std::function<void(QvxRewardedCallbacks)> show, std::function<void()> onSuccess,
                       std::function<void()> onFailed) {
    // The reward and the close can come in either order, so each is noted and the later one
    // settles the request. The callbacks outlive this function, hence the shared pointer.
    struct Progress {
        bool earned = false, hidden = false, finished = false;
    };
    auto progress = std::make_shared<Progress>();
    // The first outcome wins. A failure that follows a success, or a timer that fires after
    // either, finds the flag set and does nothing.
    const auto finish = [progress](const std::function<void()>& then) {
        if (!std::exchange(progress->finished, true) && then) then();
    };
    show({.OnRewardReceived =
              [progress, finish, onSuccess] {
                  // A reward that comes before the close is only noted, so the caller's success
                  // action does not run while the ad still covers the screen.
                  progress->earned = true;
                  if (progress->hidden) finish(onSuccess);
              },
          .OnDisplayFailed = [finish, onFailed] { finish(onFailed); },
          .OnHidden =
              [progress, finish, onSuccess, onFailed] {
                  progress->hidden = true;
                  if (progress->earned) return finish(onSuccess);
                  // A close without a reward is not yet a failure. With a close at 10.0 s, a
                  // reward at 10.4 s succeeds at once and the timer at 11.0 s finds it earned.
                  // With no reward by 11.0 s the request fails, and one that comes at 11.5 s is
                  // ignored.
                  MultiCall::EnsureRunner().After(WaitRealSeconds(kLateRewardSeconds), [progress, finish, onFailed] {
                      if (!progress->earned) finish(onFailed);
                  });
              }});
}

// An interstitial has nothing to earn, so its close is the success and needs no waiting time.
void PlainInterstitialFlow(std::function<void(QvxInterstitialCallbacks)> show, std::function<void()> onSuccess,
                           std::function<void()> onFailed) {
    auto finished = std::make_shared<bool>(false);
    const auto finish = [finished](const std::function<void()>& then) {
        if (!std::exchange(*finished, true) && then) then();
    };
    show({.OnHidden = [finish, onSuccess] { finish(onSuccess); },
          .OnDisplayFailed = [finish, onFailed] { finish(onFailed); }});
}

/// Ends a request once: the flow's end, then the caller's action.
std::function<void(Action)> Finisher() {
    // Copies of the returned function share this flag, so the success and failure paths of one
    // request cannot both end it.
    auto done = std::make_shared<bool>(false);
    return [done](Action then) {
        if (std::exchange(*done, true)) return;
        // The flow is closed before the action runs, so that an action which asks for the next ad
        // is not refused on account of the request it is ending.
        --TheState().openFlows;
        AdFlowGuard::EndAdFlow();
        then();
    };
}

}  // namespace

// With the seams empty, Admob() gives null and the plain flows are used, so requests go to the
// primary network alone.
void MultiCallSeams::Clear() {
    admobRewarded = admobInterstitial = nullptr;
    recordExternalImpression = nullptr;
    showRewardedThenNative = nullptr;
    showInterstitialThenNative = nullptr;
}

// The comparison ignores case: "Publisher_Defined" gives 2. Any other text, the empty one
// included, gives 0.
int RevenuePrecisionCode(std::string_view precision) {
    std::string lower(precision);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "exact") return 3;
    if (lower == "publisher_defined") return 2;
    if (lower == "estimated") return 1;
    return 0;
}

// A static inside the function is built at first use, so subscribers do not depend on the order in
// which static objects of different files are built.
SdkEvent<AdType, std::string>& MultiCall::onMaxPlacement() {
    static SdkEvent<AdType, std::string> event;
    return event;
}

void MultiCall::NotifyMaxPlacement(AdType type, const std::string& where) { onMaxPlacement().Raise(type, where); }

// The runner hangs under the persistent root and is shared by all requests. It is made again only
// when the handle is empty, as after Reset.
MultiCallRunner& MultiCall::EnsureRunner() {
    State& state = TheState();
    if (!state.runner) state.runner = Scenes::PersistentRoot().AddChild("[MultiCall]").Add<MultiCallRunner>();
    return *state.runner;
}

void MultiCall::Reset() {
    State& state = TheState();
    if (MultiCallRunner* runner = state.runner.Get()) {
        // The handlers are taken back here directly, before the node is destroyed. OnDestroyed
        // empties its list, so another call to it has nothing left to undo.
        runner->OnDestroyed();
        runner->GetNode().Destroy();
    }
    state = {};
}

bool MultiCall::IsFlowOpen() {
    // An app-open ad, or any other full-screen flow that the guard counts, holds the screen as much as ours.
    return TheState().openFlows > 0 || AdFlowGuard::ShouldSuppressAppOpen(0);
}

// The second network is asked only when the primary has no rewarded ad. Its interstitial is not
// counted here, although ShowRewardedInternal may use one for a rewarded request.
bool MultiCall::IsRewardReady() {
    bool ready = false;
    Guarded("[MultiCall] asking for a rewarded ad", [&] {
        AdmobFullscreenAds* admob = Admob(MultiCallSeams::admobRewarded);
        ready = MultiCallMax::Instance().IsRewardedVideoReady() || (admob && admob->BestAvailableRevenue() > -1);
    });
    return ready;
}

bool MultiCall::IsInterstitialReady() {
    bool ready = false;
    Guarded("[MultiCall] asking for an interstitial", [&] {
        AdmobFullscreenAds* admob = Admob(MultiCallSeams::admobInterstitial);
        ready = MultiCallMax::Instance().IsInterstitialReady() || (admob && admob->BestAvailableRevenue() > -1);
    });
    return ready;
}

// A refused request calls onFail before any flow is opened, so there is nothing to close.
// Otherwise exactly one of the two actions is passed on, by whichever call of finish comes first.
void MultiCall::ShowReward(const std::string& where, Action onSuccess, Action onFail) {
    // One full-screen request at a time: a second would take the first one's display for its own.
    if (IsFlowOpen()) {
        MediationLog::Warning("[MultiCall] A rewarded request while another ad is open fails");
        return onFail();
    }
    MultiCallRunner& runner = EnsureRunner();
    // Both counts go up before the show, because a request can fail within the call itself, for
    // example when neither network has an ad, and finish then takes both down again.
    ++TheState().openFlows;
    AdFlowGuard::BeginAdFlow();
    const auto finish = Finisher();
    const auto show = [&runner, where](QvxRewardedCallbacks callbacks) {
        runner.ShowRewardedInternal(where, callbacks.OnRewardReceived, callbacks.OnHidden, callbacks.OnDisplayFailed,
                                    callbacks.OnDisplayed);
    };
    try {
        const auto& flow = MultiCallSeams::showRewardedThenNative;
        (flow ? flow : PlainRewardedFlow)(
            show, [finish, onSuccess] { finish(onSuccess); }, [finish, onFail] { finish(onFail); });
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        // If the flow had already ended the request before it threw, this call does nothing.
        finish(onFail);
    }
}

// Works as ShowReward does, with the ad's close as the success: onHidden is the action run when
// the flow succeeds.
void MultiCall::ShowInterstitial(const std::string& where, Action onHidden, Action onFail) {
    if (IsFlowOpen()) {
        MediationLog::Warning("[MultiCall] An interstitial request while another ad is open fails");
        return onFail();
    }
    MultiCallRunner& runner = EnsureRunner();
    ++TheState().openFlows;
    AdFlowGuard::BeginAdFlow();
    const auto finish = Finisher();
    const auto show = [&runner, where](QvxInterstitialCallbacks callbacks) {
        runner.ShowInterstitialInternal(where, callbacks.OnHidden, callbacks.OnDisplayFailed, callbacks.OnDisplayed);
    };
    try {
        const auto& flow = MultiCallSeams::showInterstitialThenNative;
        (flow ? flow : PlainInterstitialFlow)(
            show, [finish, onHidden] { finish(onHidden); }, [finish, onFail] { finish(onFail); });
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        finish(onFail);
    }
}

void MultiCallRunner::OnCreated() {
    MultiCallMax::Instance();  // the pools hear each event of the network before the runner
    Subscribe();
}

void MultiCallRunner::OnDestroyed() {
    for (const auto& unsubscribe : unsubscribe_) Guarded("[MultiCall] unsubscribing", unsubscribe);
    unsubscribe_.clear();
}

void MultiCallRunner::Subscribe() {
    IMediationSdk& sdk = IMediationSdk::Current();
    const Handle<MultiCallRunner> self(*this);
    // Each subscription leaves its remover in unsubscribe_, which OnDestroyed runs. A handler
    // added without keep would stay attached after the runner is gone.
    const auto keep = [this](auto& event, auto handler) {
        const int id = event.Add(handler);
        unsubscribe_.push_back(event.Remover(id));
    };
    // Wraps a handler so that its body goes through AdmobMainThread and looks the runner up only
    // when it runs, doing nothing if the runner has gone. The arguments are captured by value, so
    // the body does not rely on references that lasted only for the event.
    const auto with = [self](auto body) {
        return [self, body](const auto&... args) {
            Vespar::Admob::AdmobMainThread::Run([self, body, args...] {
                if (MultiCallRunner* runner = self.Get()) body(*runner, args...);
            });
        };
    };
    // Clearing the pending flag disarms the watchdog and the wait screen of this request. The
    // exchange lets the displayed callback run once at most.
    keep(sdk.Rewarded.displayed, with([](MultiCallRunner& r, const std::string&, const MediationAdInfo& info) {
             r.rewardedRequestPending_ = false;
             RunGuarded(std::exchange(r.onRewardedDisplayed_, nullptr));
             SendAttribution("af_rewarded_displayed");
             r.RecordExternal(AdmobAdFormat::Rewarded, info);
         }));
    // The success callback stays in its field here and when the ad closes, since the reward may
    // arrive after the close. The next request replaces it, and a failure clears it.
    keep(sdk.Rewarded.rewardReceived, with([](MultiCallRunner& r, const std::string&, const MediationReward&,
                                              const MediationAdInfo&) { RunGuarded(r.onRewardedSuccess_); }));
    keep(sdk.Rewarded.hidden, with([](MultiCallRunner& r, const std::string&, const MediationAdInfo&) {
             r.rewardedRequestPending_ = false;
             RunGuarded(std::exchange(r.onRewardedHidden_, nullptr));
         }));
    keep(sdk.Rewarded.displayFailed,
         with([](MultiCallRunner& r, const std::string&, const MediationErrorInfo&, const MediationAdInfo&) {
             r.crossShowInterstitialShown_ = false;
             r.FailRewarded();
         }));
    // An interstitial displayed while a rewarded request is pending is taken as the primary
    // network's answer to that request. The flag set here tells the hidden handler to pay the
    // reward.
    keep(sdk.Interstitial.displayed, with([](MultiCallRunner& r, const std::string&, const MediationAdInfo& info) {
             if (std::exchange(r.rewardedRequestPending_, false)) {
                 r.crossShowInterstitialShown_ = true;
                 RunGuarded(std::exchange(r.onRewardedDisplayed_, nullptr));
             } else {
                 RunGuarded(std::exchange(r.onInterstitialDisplayed_, nullptr));
             }
             r.interstitialRequestPending_ = false;
             SendAttribution("af_inters_displayed");
             r.RecordExternal(AdmobAdFormat::Interstitial, info);
         }));
    keep(sdk.Interstitial.hidden, with([](MultiCallRunner& r, const std::string&, const MediationAdInfo&) {
             // The close of an interstitial shown for a rewarded request counts as the reward and
             // then as the close, in that order. The callbacks leave their fields before they run,
             // because they may start a new request that fills the same fields.
             if (std::exchange(r.crossShowInterstitialShown_, false)) {
                 const auto success = std::exchange(r.onRewardedSuccess_, nullptr);
                 const auto closed = std::exchange(r.onRewardedHidden_, nullptr);
                 r.onRewardedFail_ = nullptr;
                 RunGuarded(success);
                 RunGuarded(closed);
                 return;
             }
             const auto hidden = std::exchange(r.onInterstitialHidden_, nullptr);
             r.onInterstitialFail_ = nullptr;
             RunGuarded(hidden);
         }));
    keep(sdk.Interstitial.displayFailed,
         with([](MultiCallRunner& r, const std::string&, const MediationErrorInfo&, const MediationAdInfo&) {
             // As with display, a failed interstitial belongs to the rewarded request if one is
             // pending, and its callbacks are the ones to end.
             if (std::exchange(r.rewardedRequestPending_, false)) return r.FailRewarded();
             r.FailInterstitial();
         }));
}

// All four callbacks are cleared before the failure runs, so a late reward pays nothing and a
// request begun from the failure action keeps its own callbacks. A second call finds empty fields
// and reports nothing.
void MultiCallRunner::FailRewarded() {
    rewardedRequestPending_ = false;
    const auto fail = std::exchange(onRewardedFail_, nullptr);
    onRewardedSuccess_ = onRewardedHidden_ = onRewardedDisplayed_ = nullptr;
    RunGuarded(fail);
}

// The interstitial twin of FailRewarded, with the same order: take the action, clear the rest,
// then run it.
void MultiCallRunner::FailInterstitial() {
    interstitialRequestPending_ = false;
    const auto fail = std::exchange(onInterstitialFail_, nullptr);
    onInterstitialHidden_ = onInterstitialDisplayed_ = nullptr;
    RunGuarded(fail);
}

// Called when an ad of the primary network is displayed, so that the second network learns its
// revenue and how precise that figure is. Without the seam nothing is sent.
void MultiCallRunner::RecordExternal(AdmobAdFormat format, const MediationAdInfo& info) {
    if (!MultiCallSeams::recordExternalImpression) return;
    Guarded("[MultiCall] telling the second network of an impression", [&] {
        MultiCallSeams::recordExternalImpression(format, info.revenue, RevenuePrecisionCode(info.revenuePrecision));
    });
}

// Carries both revenues that were compared for a show the second network accepted. externalRevenue
// is the primary network's and is -1 when it had no ad.
void MultiCallRunner::Report(AdmobAdFormat format, double admobRevenue, double externalRevenue,
                             const std::string& where) {
    Guarded("[MultiCall] the report of an impression", [&] {
        AdmobMediationHooks::MetaMediationImpression(
            {.format = format, .admobRevenue = admobRevenue, .externalRevenue = externalRevenue, .where = where});
    });
}

// Returns false when the show does not start; no watch is set then, and the caller tries its next
// choice. True means only that the show was accepted: its outcome comes through the callbacks.
bool MultiCallRunner::ShowAdmob(AdmobFullscreenAds& ads, const std::string& where, std::function<void()> onReward,
                                std::function<void()> onHidden, std::function<void()> onFail,
                                std::function<void()> onDisplayed) {
    // The second network's show is watched as the primary's is: neither displayed nor failed in time fails it.
    auto settled = std::make_shared<bool>(false);
    // settled means that display or failure has been decided, failed that the caller was told of a
    // failure. If the watch gives up and the ad appears afterwards, displayed stops at settled,
    // and reward and hidden stop at failed, so a failed request never pays.
    auto failed = std::make_shared<bool>(false);
    const auto fail = [failed, onFail] {
        if (!std::exchange(*failed, true) && onFail) onFail();
    };
    AdmobShowCallbacks callbacks{.displayed =
                                     [settled, onDisplayed] {
                                         if (std::exchange(*settled, true)) return;
                                         if (onDisplayed) onDisplayed();
                                     },
                                 .reward =
                                     [failed, onReward] {
                                         if (!*failed && onReward) onReward();
                                     },
                                 .hidden =
                                     [failed, onHidden] {
                                         if (!*failed && onHidden) onHidden();
                                     },
                                 .failed =
                                     [settled, fail] {
                                         *settled = true;
                                         fail();
                                     }};
    if (!ads.ShowBest(where, std::move(callbacks))) return false;
    const auto giveUp = [settled, fail] {
        if (!std::exchange(*settled, true)) fail();
    };
    // The timer and the wait screen share giveUp, and whichever comes first settles the show, so
    // the other does nothing.
    After(WaitRealSeconds(MultiCall::ShowWatchdogSeconds), giveUp);
    AdWaitScreen::Instance().Wait([settled] { return !*settled; }, giveUp);
    return true;
}

// Up to three ads compete: the primary network's rewarded one and the second network's rewarded
// one and interstitial. With 0.010, 0.012 and 0.015 in that order the interstitial is tried first,
// then the second network's rewarded ad if that show is refused, then the primary's. The
// comparisons are strict, so on a tie the primary network wins, and the second network's rewarded
// ad goes before its interstitial.
void MultiCallRunner::ShowRewardedInternal(const std::string& where, std::function<void()> onReward,
                                           std::function<void()> onHidden, std::function<void()> onFail,
                                           std::function<void()> onDisplayed) {
    MultiCallMax& max = MultiCallMax::Instance();
    const double rMax = max.IsRewardedVideoReady() ? max.GetBestRewardedShowRevenue() : -1;
    AdmobFullscreenAds* admobRewarded = Admob(MultiCallSeams::admobRewarded);
    AdmobFullscreenAds* admobInter = Admob(MultiCallSeams::admobInterstitial);
    const double rAdmobRewarded = RevenueOf(admobRewarded), rAdmobInter = RevenueOf(admobInter);

    if (admobInter && rMax < rAdmobInter && rAdmobRewarded < rAdmobInter) {
        // An interstitial reports no reward, so its close pays it, ahead of the hidden callback.
        // That is also why no reward callback is passed to ShowAdmob.
        const auto closed = [onReward, onHidden] {
            if (onReward) onReward();
            if (onHidden) onHidden();
        };
        if (ShowAdmob(*admobInter, where, nullptr, closed, onFail, onDisplayed))
            return Report(AdmobAdFormat::Interstitial, rAdmobInter, rMax, where);
    }
    if (admobRewarded && rMax < rAdmobRewarded &&
        ShowAdmob(*admobRewarded, where, onReward, onHidden, onFail, onDisplayed))
        return Report(AdmobAdFormat::Rewarded, rAdmobRewarded, rMax, where);
    // Reached with -1 when the primary network has no ad and the second had none or refused to
    // show it. The failure is reported within this call.
    if (rMax <= -1) {
        if (onFail) onFail();
        return;
    }
    onRewardedSuccess_ = std::move(onReward);
    onRewardedHidden_ = std::move(onHidden);
    onRewardedFail_ = std::move(onFail);
    onRewardedDisplayed_ = std::move(onDisplayed);
    // The callbacks and this flag are set before the show starts, because the event handlers read
    // them. Set afterwards, the flag could mark as pending a request that has already been
    // displayed.
    rewardedRequestPending_ = true;
    crossShowInterstitialShown_ = false;
    // Ties the watches below to this request. If request 4 is over and request 5 is pending when
    // the timer of 4 fires, the numbers differ and request 5 is left alone.
    const int generation = ++crossShowGen_;
    try {
        max.ShowRewardedVideo(where);
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        crossShowInterstitialShown_ = false;
        // Returning here skips the placement notice, the attribution event and the watches, which
        // belong only to a show that was started.
        return FailRewarded();
    }
    MultiCall::NotifyMaxPlacement(AdType::Reward, where);
    SendAttribution("af_rewarded_show");
    const Handle<MultiCallRunner> self(*this);
    // True only while the runner lives, no newer rewarded request has begun and this one has been
    // neither displayed, closed nor failed.
    const auto pending = [self, generation] {
        return self && generation == self->crossShowGen_ && self->rewardedRequestPending_;
    };
    After(WaitRealSeconds(MultiCall::ShowWatchdogSeconds), [self, pending] {
        if (!pending()) return;
        MediationLog::Warning("[MultiCall] The rewarded ad reported nothing in time: it fails");
        self->FailRewarded();
    });
    // The wait screen may end the request earlier than the timer. FailRewarded clears the pending
    // flag, so the one that comes second finds nothing to fail.
    AdWaitScreen::Instance().Wait(pending, [self, pending] {
        if (pending()) self->FailRewarded();
    });
}

// Only two ads compete here, and the second network must offer strictly more: at 0.008 each the
// primary's is shown. If the second network refuses its show, the request falls through to the
// primary.
void MultiCallRunner::ShowInterstitialInternal(const std::string& where, std::function<void()> onHidden,
                                               std::function<void()> onFail, std::function<void()> onDisplayed) {
    MultiCallMax& max = MultiCallMax::Instance();
    const double iMax = max.IsInterstitialReady() ? max.GetBestInterstitialRevenue() : -1;
    AdmobFullscreenAds* admob = Admob(MultiCallSeams::admobInterstitial);
    const double iAdmob = RevenueOf(admob);
    if (admob && iAdmob > iMax && ShowAdmob(*admob, where, nullptr, onHidden, onFail, onDisplayed))
        return Report(AdmobAdFormat::Interstitial, iAdmob, iMax, where);
    if (iMax <= -1) {
        if (onFail) onFail();
        return;
    }
    onInterstitialHidden_ = std::move(onHidden);
    onInterstitialFail_ = std::move(onFail);
    onInterstitialDisplayed_ = std::move(onDisplayed);
    interstitialRequestPending_ = true;
    // Interstitials have a counter of their own, so a rewarded request in between does not change
    // which interstitial request a watch belongs to.
    const int generation = ++interstitialGen_;
    try {
        max.ShowInterstitial();
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        return FailInterstitial();
    }
    SendAttribution("af_inters_show");
    MultiCall::NotifyMaxPlacement(AdType::Interstitial, where);
    const Handle<MultiCallRunner> self(*this);
    const auto pending = [self, generation] {
        return self && generation == self->interstitialGen_ && self->interstitialRequestPending_;
    };
    After(WaitRealSeconds(MultiCall::ShowWatchdogSeconds), [self, pending] {
        if (!pending()) return;
        MediationLog::Warning("[MultiCall] The interstitial reported nothing in time: it fails");
        self->FailInterstitial();
    });
    AdWaitScreen::Instance().Wait(pending, [self, pending] {
        if (pending()) self->FailInterstitial();
    });
}

}  // namespace lanehop
