/*
 * Opens the home scene and works it by taps on named targets and by letting time run, then checks
 * which buttons and texts can be seen. The fixture registers the scene, while bubbles and pages
 * come from two shared registries that a test fills before it opens the scene. Opening it again
 * ends the visit in progress, which some tests use to show what carries over and what is built
 * anew.
 */
#include "ads/ads_manager.h"
#include "ads/market_ads.h"
#include "engine/input/input.h"
#include "engine/input/input_lock.h"
#include "engine/io/settings.h"
#include "engine/ui/inspection.h"
#include "home/bubbles/e_bubble_anim_collect.h"
#include "home/bubbles/home_event_manager.h"
#include "home/home_scene.h"
#include "home/lives/popup_buy_live.h"
#include "home/screen/home_tab_manager.h"
#include "player/player_test.h"
#include "player/records/client_data.h"
#include "support/picture.h"
#include "toolkit/context/messenger.h"
#include "toolkit/scene/load_scene_manager.h"

namespace lanehop {
namespace {

using testing::Contains;
using testing::Not;

class Home : public PlayerTest {
protected:
    Home() : PlayerTest(12) { Scenes::Register(SceneNames::kHome, BuildHomeScene); }
    // Both registries outlive the test, so what one test adds would otherwise turn up on the home
    // screen of the next.
    ~Home() override {
        HomePages::Instance() = {};
        HomeBubbleScriptable::Instance() = {};
    }

    static void Open(const char* scene = SceneNames::kHome) {
        Scenes::Load(scene);
        RunSeconds(1.1);
    }
    static bool Tap(std::string_view name) {
        // Time runs on even when no target is found; the result tells whether a tap was sent.
        const auto target = ui::FindTapTarget(name);
        if (target) Input::PostTap(target->pixel);
        RunSeconds(0.8);
        return target.has_value();
    }
    static bool CanTap(std::string_view name) { return ui::FindTapTarget(name).has_value(); }
    static HomeTabManager& Tabs() { return HomeTabManager::Instance(); }

    template <class Feature>
    static Feature& WithBubble(std::string name) {
        // The template is filed under the feature's type before the feature is made. Its collect
        // animation is what the bubble test later finds and runs.
        HomeBubbleScriptable::Instance().Bubbles[typeid(Feature)] = {Prefab(name, [name](Node& area) -> Node& {
            Node& bubble = kit::SquareButton(area, name, Icon::Trophy, kit::Orange, [] {});
            bubble.Add<EBubbleAnimCollect>(Icon::Star, Vec2(100));
            return bubble;
        })};
        return GameDataCenter::GetOrCreate<Feature>();
    }
};

struct Forgotten : Object, IBubbleLeft {};
struct Race : Object, IBubbleLeft {};
struct Wheel : Object, IBubbleRight {};
struct LockedPack : Object, IPackBubble {
    bool Unlock() const override { return false; }
};

TEST_F(Home, BubblesFollowTheirFeaturesAndOneWithoutTemplatesHidesNoOther) {
    // Made without WithBubble, so it has no entry among the templates: that is logged, and the
    // other bubbles still appear.
    GameDataCenter::GetOrCreate<Forgotten>();
    auto& race = WithBubble<Race>("Race");
    auto& pack = WithBubble<LockedPack>("Pack");
    WithBubble<Wheel>("Wheel");
    Open();
    EXPECT_TRUE(Logged("Forgotten has no bubble templates"));
    ASSERT_TRUE(CanTap("Race") && CanTap("Wheel"));
    EXPECT_LT(ui::FindTapTarget("Race")->pixel.x, ui::FindTapTarget("Wheel")->pixel.x);
    EXPECT_FALSE(CanTap("Pack"));

    // The message shows the pack's bubble although Unlock still gives false.
    Messenger::Send(typeid(IBubble), &pack);
    Messenger::Send(typeid(IBubbleFinish), &race);
    EXPECT_TRUE(CanTap("Pack"));
    EXPECT_FALSE(CanTap("Race"));
    Messenger::Send(typeid(IBubble), &race);
    EXPECT_TRUE(CanTap("Race"));

    const auto bubbles = Tabs().GetNode().GetAllInChildren<EBubbleAnimCollect>();
    ASSERT_EQ(bubbles.size(), 3u);
    // The same bubble collects twice. Each round must begin at +5 and reach +10, so nothing of the
    // first count may remain for the second.
    for (int visit = 0; visit < 2; ++visit) {
        const RoutineHandle collect = bubbles[0]->StartRoutine(bubbles[0]->CoCollect(5, true, race));
        RunSeconds(0.5);
        EXPECT_THAT(ui::VisibleTexts(), Contains("+5"));
        SaveShot("home_bubbles");
        RunSeconds(0.7);
        EXPECT_THAT(ui::VisibleTexts(), Contains("+10"));
        EXPECT_TRUE(RunUntil([&] { return !collect.IsRunning(); }, 1));
    }
}

TEST_F(Home, TabsExistOnlyForPagesThatDoAndGoldLeadsToTheShop) {
    Open();
    EXPECT_FALSE(CanTap("Home") || CanTap("Gold"));

    HomePages::Instance().builders[HomePage::Shop] = [](ui::Node& page) {
        kit::Button(page, "Buy", kit::Green, [] {});
    };
    // The first visit had no builder to make a page from; this one has the shop's, but still none
    // for the leaderboard.
    Open();
    EXPECT_EQ(Tabs().TabOf(HomePage::Leaderboard), nullptr);
    EXPECT_FALSE(CanTap("Buy"));
    SaveShot("home_tabs");
    EXPECT_TRUE(Tap("Gold"));
    EXPECT_TRUE(CanTap("Buy"));
    EXPECT_TRUE(Tap("Home"));
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(Home, RewardsLandOnTheirDisplaysAndInputReturnsEvenIfTheSceneIsLeft) {
    Open();
    const auto claim = [](std::shared_ptr<IReward> reward) {
        BaseCollector::Claim(*reward, {"Test", "Home"});
        Tabs().HomeCollectResource->DoAnimClaimRewardClone(reward, Vec3(0));
        EXPECT_TRUE(InputLock::IsLocked());
    };
    const auto land = [] { return RunUntil([] { return !InputLock::IsLocked(); }, 4); };
    claim(std::make_shared<GoldReward>(50));
    ASSERT_TRUE(land());
    EXPECT_THAT(ui::VisibleTexts(), Contains("50"));
    claim(std::make_shared<SlotReward>(600));
    ASSERT_TRUE(land());
    EXPECT_EQ(Pool::Named(Pool::kIcon).SpawnedCount(), 0);
    // The 600 seconds have begun to run, so the clock is below 00:10:00. The prefix holds down to
    // 00:09:50, which leaves room for the next visit's 4.1 seconds as well.
    EXPECT_THAT(ui::VisibleTexts(), Contains(testing::StartsWith("00:09:5")));

    claim(std::make_shared<GoldReward>(5));
    // Leaves while the gold is still in flight, so the lock has to end without a landing.
    Open();
    EXPECT_FALSE(InputLock::IsLocked());
    RunSeconds(3);
    EXPECT_THAT(ui::VisibleTexts(), Contains(testing::StartsWith("00:09:5"))) << "the countdown survives the visit";
    SkipTime(600);
    EXPECT_THAT(ui::VisibleTexts(), Not(Contains(testing::StartsWith("00:"))));
}

TEST_F(Home, TheProfileGivesTheIdOnceTheServerHasOneAndTheVersionApart) {
    const std::string version = "v" + Settings().version;
    for (const int code : {0, 123456}) {
        ClientData::ChangeUserInfo([&](UserInfo& user) { user.code = code; });
        Open();
        ASSERT_TRUE(Tap("Profile"));
        const std::vector<std::string> texts = ui::VisibleTexts();
        EXPECT_THAT(texts, Contains(version));
        if (code > 0)
            EXPECT_THAT(texts, Contains(fmt::format("ID: {}", code)));
        else
            EXPECT_THAT(texts, Not(Contains(testing::StartsWith("ID")))) << "there is no id to give";
    }
}

TEST_F(Home, AdsBuyALifeAMinuteAndFiveADay) {
    MarketAds ads;
    Settle();
    // Two lives are left, so the first ad brings three and the fifth seven.
    for (int i = 0; i < 8; ++i) Lives().SubtractLive();
    Open();
    ASSERT_TRUE(Tap("Lives"));
    for (int ad = 1; ad <= WrapperLive::LimitAdsLive; ++ad) {
        ASSERT_TRUE(Tap("FreeLife"));
        RunSeconds(1);
        ads.WatchAll();
        EXPECT_EQ(Lives().Lives(), 2 + ad);
        ASSERT_TRUE(Tap("Lives"));
        EXPECT_FALSE(CanTap("FreeLife"));
        // After the last ad of the day there is no Wait button either, and the minute that passes
        // below does not bring FreeLife back.
        EXPECT_EQ(CanTap("Wait"), ad < WrapperLive::LimitAdsLive);
        SkipTime(60);
    }
    EXPECT_FALSE(CanTap("FreeLife"));
}

TEST_F(Home, TheBusStopNeverRunsOutOfSeatsOrPassengers) {
    Open();
    // Nothing is pressed or looked at; a stop that ran out would show as an exception thrown in
    // one of these frames.
    RunSeconds(400);
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
}

}  // namespace
}  // namespace lanehop
