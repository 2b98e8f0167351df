/*
 * Tries the shared interface pieces on a live scene: the multiplier arrow, tabs, a size limiter, a
 * slide, the notification dot and the invitation popup. Most act over frames, so the tests run
 * time between an action and its check. Race is the small event object that the dot counts and the
 * popups join.
 */
#include "common_ui/events/notify_event.h"
#include "common_ui/events/prepare_popup.h"
#include "common_ui/widgets/countdown.h"
#include "common_ui/widgets/rect_size_limiter.h"
#include "common_ui/widgets/slide.h"
#include "common_ui/widgets/tabs.h"
#include "common_ui/widgets/ui_spin_more_gold_ads.h"
#include "support/picture.h"
#include "toolkit/scene_ui_test.h"

namespace lanehop {
namespace {

// The screen layer comes from the scene that the base sets up, and bases are constructed before
// members.
struct SharedWidgets : SceneUiTest {
    ui::Node& screen = SceneUi::Instance().ScreenLayer();
};

TEST_F(SharedWidgets, TheArrowSweepsEveryMultiplierAndStaysWhereItIsStopped) {
    ui::AddWidget<UITimeNextDay>(screen, "NextDay").At(0, -400);
    auto& spin = ui::AddWidget<UISpinMoreGoldAds>(screen, "Spin");
    std::vector<float> passed;
    spin.UpdateTextMoreGold = owner.Bind([&](float multiplier) { passed.push_back(multiplier); });
    spin.DoSpin();
    // Waits for six passes and stops there. The arrow goes up and comes back, 1.5, 2, 3, 2, 1.5,
    // 2, so it stands on 2; the further second would reveal a seventh.
    ASSERT_TRUE(RunUntil([&] { return passed.size() == 6; }, 2));
    EXPECT_EQ(spin.StopAndGetMore(), 2);
    RunSeconds(1);
    EXPECT_THAT(passed, testing::ElementsAre(1.5, 2, 3, 2, 1.5, 2));
    SaveShot("widgets");
}

// The shared node is in both lists, so changing tabs must not leave it hidden by the tab that
// closes. After HideAllTab a Select has no effect.
TEST_F(SharedWidgets, TabsShareNodesAndNoneCanBeSelectedOnceAllAreHidden) {
    Node &first = screen.AddChild(), &shared = screen.AddChild(), &second = screen.AddChild();
    auto& a = screen.Add<TabChild>(std::vector<Handle<Node>>{first, shared});
    auto& b = screen.Add<TabChild>(std::vector<Handle<Node>>{shared, second});
    auto& tabs = screen.Add<TabParent>(a);
    const auto shown = [&] { return std::tuple(first.IsActive(), shared.IsActive(), second.IsActive()); };
    EXPECT_EQ(shown(), std::tuple(true, true, false));
    tabs.Select(b);
    EXPECT_EQ(shown(), std::tuple(false, true, true));
    tabs.HideAllTab();
    tabs.Select(a);
    EXPECT_EQ(shown(), std::tuple(false, false, false));
}

TEST_F(SharedWidgets, ALimitedRectangleFollowsItsParentUpToTheLimit) {
    ui::Node& parent = ui::AddNode(screen);
    ui::Node& child = ui::AddNode(parent).Stretch();
    // A limit of 0 leaves that axis free: a parent of 500 gives a child of 300 by 500, and one of
    // 200 gives 200 by 200.
    child.Add<RectSizeLimiter>(Vec2(300, 0));
    for (const float side : {500.f, 200.f, 900.f}) {
        parent.Size(side);
        RunFrames(1);
        EXPECT_EQ(child.GetSize(), Vec2(std::min(side, 300.f), side));
    }
}

TEST_F(SharedWidgets, ASlideThatIsCutShortStillEndsAtHome) {
    ui::Node& node = ui::AddNode(screen).At(10, 20);
    node.Add<Slide>(Slide::Type::MoveUp);
    RunSeconds(0.1);
    EXPECT_LT(node.AnchoredPosition().y, -100);
    // Hides the node in mid-slide and shows it again. The slide must still know (10, 20) as its
    // home and not take the place where it was cut off.
    node.Shown(false).Shown(true);
    RunSeconds(1);
    EXPECT_EQ(node.AnchoredPosition(), Vec2(10, 20));
}

struct Race : Object {
    int prizes = 0;
    bool joined = false;
};

TEST_F(SharedWidgets, TheDotShowsWhileTheCountsAddUp) {
    Node& dot = screen.AddChild();
    // A count may be a member or a function, and the dot depends on their sum. With the -2 here,
    // no prizes or 2 leave it hidden, and 3 add up to 1 and show it.
    screen.Add<NotifyEvent<Race>>(dot, NotifyEvent<Race>::Counts{&Race::prizes, [](Race&) { return -2; }});
    EXPECT_FALSE(dot.IsActive());
    Race race;
    for (race.prizes = 3; race.prizes > 1; --race.prizes) {
        Messenger::Send(&race);
        EXPECT_EQ(dot.IsActive(), race.prizes > 2);
    }
}

struct PopupRace : BasePopup<PopupRace> {
    void Build(ui::Node&) override {}
    // The check runs as the popup opens, so JoinEvent must have been called by then.
    void OnEnabled() override { EXPECT_TRUE(GameDataCenter::GetOrCreate<Race>().joined); }
};
struct PopupInvite : BasePreparePopup<PopupInvite, PopupRace> {
    void Build(ui::Node&) override {}
    void JoinEvent() override { GameDataCenter::GetOrCreate<Race>().joined = true; }
};

TEST_F(SharedWidgets, AnInvitationFromTheQueueJoinsFirstAndThenGivesWay) {
    // Going on to the race is not a way back, so a call of this callback at any point fails the
    // test.
    PopupInvite::Get().SetOnBack([] { ADD_FAILURE() << "the queue moved on early"; }).SetFrom(OpenFrom::AutoPopup);
    PopupInvite::Show();
    PopupInvite::Get().OnClickContinue();
    EXPECT_THAT(Popups(), testing::ElementsAre(testing::EndsWith("PopupRace")));
    PopupRace::Get().OnClickBack();
    EXPECT_THAT(Popups(), testing::IsEmpty());
}

}  // namespace
}  // namespace lanehop
