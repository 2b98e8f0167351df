/*
 * Checks three supports of the ad code: the guard that counts nested ad flows, the queue that
 * brings work to the main thread, and the hooks that fall back to defaults. Their state is static,
 * so the fixture resets the guard before each test and clears the hooks after it.
 */
#include <stdexcept>
#include <thread>

#include "ads/admob/ad_flow_guard.h"
#include "ads/admob/admob_hooks.h"
#include "ads/admob/admob_main_thread.h"
#include "support/engine_test.h"

namespace lanehop::Vespar::Admob {
namespace {

class AdmobCore : public EngineTest {
protected:
    AdmobCore() { AdFlowGuard::Reset(); }
    ~AdmobCore() override { AdmobMediationHooks::Clear(); }

    // The temporary thread is joined at the end of the statement, so Run has returned on the
    // worker before this function does. That fixes the order in which work is queued and keeps the
    // threads from overlapping.
    static void FromWorker(std::function<void()> action) { std::jthread(AdmobMainThread::Run, std::move(action)); }
};

TEST_F(AdmobCore, TheAppOpenGuardHoldsDuringAFlowAndForAWhileAfterTheOuterOneEnds) {
    EXPECT_FALSE(AdFlowGuard::ShouldSuppressAppOpen(2)) << "at start-up";

    AdFlowGuard::BeginAdFlow();
    AdFlowGuard::BeginAdFlow();
    RunSeconds(5);
    AdFlowGuard::EndAdFlow();
    RunSeconds(5);
    EXPECT_TRUE(AdFlowGuard::ShouldSuppressAppOpen(2)) << "the outer flow is still open";
    AdFlowGuard::EndAdFlow();
    // The hold of 2 s counts from the end of the outer flow: 1.5 s lies within it, and 2.5 s after
    // the next wait does not.
    RunSeconds(1.5);
    EXPECT_TRUE(AdFlowGuard::ShouldSuppressAppOpen(2));
    RunSeconds(1);
    EXPECT_FALSE(AdFlowGuard::ShouldSuppressAppOpen(2));

    AdFlowGuard::EndAdFlow();  // unmatched: the depth stays 0, and the time is noted
    EXPECT_TRUE(AdFlowGuard::ShouldSuppressAppOpen(2));
    RunSeconds(3);

    AdFlowGuard::BeginAdFlow();  // one that never ends
    // A flow left open stops holding between 599 and 601 s, so one missing end cannot suppress
    // app-open ads for good.
    RunSeconds(599);
    EXPECT_TRUE(AdFlowGuard::ShouldSuppressAppOpen(2));
    RunSeconds(2);
    EXPECT_FALSE(AdFlowGuard::ShouldSuppressAppOpen(2));
}

TEST_F(AdmobCore, WorkFromOtherThreadsWaitsForThePumpAndTheMainThreadsRunsAtOnce) {
    std::vector<std::string> ran;
    FromWorker([&] { ran.push_back("early"); });
    RunFrames(2);
    EXPECT_TRUE(ran.empty()) << "no pump yet";
    EXPECT_FALSE(AdmobMainThread::IsMainThread());

    AdmobMainThread::Install();
    EXPECT_TRUE(AdmobMainThread::IsMainThread());
    AdmobMainThread::Run([&] {
        ran.push_back("main");
        // Queued although the main thread is waiting inside Run: what decides is the calling
        // thread, so this runs only with the next frame.
        FromWorker([&] { ran.push_back("from a worker"); });
    });
    EXPECT_EQ(ran, (std::vector<std::string>{"main"})) << "at once, before Run returns";

    FromWorker([] { throw std::runtime_error("broken"); });
    FromWorker([&] {
        ran.push_back("after the broken one");
        FromWorker([&] { ran.push_back("a frame later"); });
    });
    RunFrames(1);
    // Work queued before Install is kept and runs first, and the throwing item costs only itself.
    // Work added while the queue is being emptied waits for the following frame.
    EXPECT_EQ(ran, (std::vector<std::string>{"main", "early", "from a worker", "after the broken one"}));
    EXPECT_EQ(TakeExceptions().size(), 1u);
    RunFrames(1);
    EXPECT_EQ(ran.back(), "a frame later");
}

TEST_F(AdmobCore, AnUnsetOrThrowingHookAnswersItsDefault) {
    EXPECT_EQ(AdmobMediationHooks::Level(), 0);
    EXPECT_FALSE(AdmobMediationHooks::ReadRemoteSettings());
    EXPECT_FALSE(AdmobMediationHooks::UaChannel());
    EXPECT_EQ(AdmobMediationHooks::ExternalBestRevenue(AdmobAdFormat::Rewarded), UnknownRevenue);
    AdmobMediationHooks::Track("shown");  // nothing happens
    // An unset hook is a normal state and logs nothing, whereas the throwing one below leaves one
    // exception besides its default.
    EXPECT_TRUE(TakeExceptions().empty());

    AdmobMediationHooks::levelProvider = []() -> int { throw std::runtime_error("no level"); };
    AdmobMediationHooks::daysSinceInstallProvider = [] { return std::optional(3); };
    std::vector<std::string> tracked;
    AdmobMediationHooks::onTrackEvent = [&](const std::string& name) { tracked.push_back(name); };
    EXPECT_EQ(AdmobMediationHooks::Level(), 0);
    EXPECT_EQ(TakeExceptions().size(), 1u);
    EXPECT_EQ(AdmobMediationHooks::DaysSinceInstall(), 3);
    // An empty name never reaches the hook.
    AdmobMediationHooks::Track("");
    AdmobMediationHooks::Track("shown");
    EXPECT_EQ(tracked, (std::vector<std::string>{"shown"}));

    const AdmobMetaMediationImpressionInfo won{.admobRevenue = 0.02, .externalRevenue = NoAd};
    EXPECT_DOUBLE_EQ(won.UpliftRevenue(), 0.02) << "no other bid counts as 0";
    // The difference would be -0.02, and an uplift does not go below 0.
    EXPECT_DOUBLE_EQ((AdmobMetaMediationImpressionInfo{.admobRevenue = 0.01, .externalRevenue = 0.03}).UpliftRevenue(),
                     0);
}

}  // namespace
}  // namespace lanehop::Vespar::Admob
