// Ads for the tests of screens: the primary network started on the stand-in market with every unit priced, so that
// each request is served by a test ad that stays up until the test watches it to its end or closes it early.
#pragma once

#include "ads/admob/ad_flow_guard.h"
#include "ads/admob/admob_main_thread.h"
#include "ads/max_ad_unit_config.h"
#include "ads/multi_call.h"
#include "ads/multi_call_max.h"
#include "ads/pag/pag_ads_manager.h"
#include "ads/vespar_mediation.h"
#include "platform/ad_market.h"
#include "platform/mediation_sdk.h"
#include "support/engine_test.h"

namespace lanehop {

class MarketAds {
public:
    /// Every unit of the primary network at that price, and of the others at what `script` says.
    explicit MarketAds(double price = 5, const std::function<void(AdMarket&)>& script = {}) {
        Reset();
        AdMarket::Reset().ReadSettings("{}");
        IMediationSdk::UseStandIn();
        Vespar::Admob::AdmobMainThread::Install();
        AdMarket::Current().SetPrice(AdNetworkName::kMediation, price);
        if (script) script(AdMarket::Current());
        VesparMediationCore::InitCore(VesparMediationSettings::Load().value(), [] {});
        MaxRemoteConfigWatcher::OnUpdated();
        Settle(6);
    }
    ~MarketAds() { Reset(); }

    static AdMarket& Market() { return AdMarket::Current(); }
    static bool Showing() { return Market().Showing() != nullptr; }
    static int ShowsSoFar() { return Market().ShowNumber(); }

    /// Watches the full-screen ad that is up or about to come up, and each that follows it, to its end.
    static void WatchAll() {
        Settle(0.5);
        while (const TestAdShow* show = Market().Showing()) {
            const float end = show->kind == AdKind::Rewarded ? show->rewardAfter : show->closableAfter;
            Settle(end - Market().ShowingSeconds() + 0.1);
            Market().Close();
            Settle(1.5);
        }
    }
    /// Closes the ad that is up as soon as it may be: a rewarded one is skipped.
    static void CloseNow() {
        EngineTest::RunUntil([] { return Market().CanClose(); }, 20);
        Market().Close();
        Settle(1.5);
    }
    /// Runs the time in short steps, each waiting for the networks' threads.
    static void Settle(double seconds) {
        for (double left = seconds; left > 0; left -= kStep) {
            EngineTest::RunSeconds(std::min(left, kStep));
            Market().WaitForWorkers();
        }
    }

private:
    static constexpr double kStep = 0.25;

    static void Reset() {
        MultiCall::Reset();
        MultiCallMax::Reset();
        MaxRemoteConfigWatcher::Reset();
        VesparMediationCore::Reset();
        MultiCallSeams::Clear();
        Vespar::Admob::AdFlowGuard::Reset();
        PAGAdsManager::Reset();
    }
};

}  // namespace lanehop
