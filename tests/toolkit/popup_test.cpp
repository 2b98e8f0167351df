/*
 * Drives popups and toasts through a simulated scene and compares three views of them: the stack
 * of open popups, the texts really drawn, and the backdrops taken from the pool. These can differ,
 * since a covered popup stays open without being drawn and a backdrop outlives its popup while
 * fading out. The popups are small probe types reached through Get(), so their counters and hooks
 * carry over from one showing to the next within a test. Many cases let frames or fractions of a
 * second pass at chosen moments, and those waits are part of what is tested.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/scene/pool.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/picture.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/popup/base_popup.h"
#include "toolkit/scene_ui_test.h"

namespace lanehop {
namespace {

using namespace testing;

// Counts the showings and passes the hiding on to a hook that a test may set. T is the concrete
// popup itself, so each probe has its own Get() and its own place in the stack.
template <class T>
struct Probe : BasePopup<T> {
    void Build(ui::Node&) override {}
    Routine OnShowPopup() override {
        ++shows;
        co_return;
    }
    void OnHidePopup() override { onHide(); }

    int shows = 0;
    Action onHide;
};
struct A : Probe<A> {};
// The two marker bases make its backdrop fade and let a tap on that backdrop close it.
struct B : Probe<B>, IPopupDoFade, IPopupBackOnFade {};
// Has no backdrop and swallows the back key, so it stays when the others are closed.
struct Stubborn : Probe<Stubborn>, IPopupNotBlackFade {
    void OnBackKey() override {}
};

// A backdrop still fading out counts too, until it is returned to the pool.
int Backdrops() { return Pool::Named(Pool::kFade).SpawnedCount(); }

using PopupsTest = SceneUiTest;

TEST_F(PopupsTest, StackAndNeverEnterTwice) {
    A::Show();
    // A is already on top, so this adds no second entry and does not run the show hook again.
    A::Show();
    B::Show();
    EXPECT_THAT(Popups(), ElementsAre("A", "B"));
    EXPECT_EQ(A::Get().shows, 1);

    // A is now beneath B; showing it moves its entry to the top instead of adding another.
    A::Show();
    EXPECT_THAT(Popups(), ElementsAre("B", "A"));
    A::Get().OnClickBack();
    EXPECT_THAT(Popups(), ElementsAre("B"));
    EXPECT_EQ(Backdrops(), 1);
}

TEST_F(PopupsTest, AReplacedOneComesBackOnlyIfAsked) {
    A::Show();
    B::ShowReplace(true);
    EXPECT_THAT(Popups(), ElementsAre("B"));
    PressBack();
    EXPECT_THAT(Popups(), ElementsAre("A")) << "and the same press does not close it";
    // Coming back counts as a new showing, so the show hook has run a second time.
    EXPECT_EQ(A::Get().shows, 2);

    B::ShowReplace(false);
    PressBack();
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(PopupsTest, TheBackKeyClosesAllThatHeedIt) {
    int backs = 0;
    Stubborn::Show();
    A::Get().SetOnBack(owner.Bind([&] { ++backs; })).ShowPopup();
    B::Show();
    // Three popups are open, but Stubborn brings no backdrop.
    EXPECT_EQ(Backdrops(), 2);
    PressBack();
    EXPECT_THAT(Popups(), ElementsAre("Stubborn"));

    A::Show();
    PressBack();
    // The callback given to SetOnBack served the first closing only; the later plain Show did not
    // bring it back.
    EXPECT_EQ(backs, 1);
}

TEST_F(PopupsTest, AShowFromAClosingHookIsDroppedAndAFailingHookBlocksNothing) {
    // The hook both asks for another popup and throws, so one closing covers both: B must not
    // open, and the exception must be reported without leaving A on the stack or blocking the next
    // Show.
    A::Get().onHide = [] {
        B::Show();
        throw std::runtime_error("broken");
    };
    A::Show();
    A::Get().OnClickBack();
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
    B::Show();
    EXPECT_THAT(Popups(), ElementsAre("B"));
}

TEST_F(PopupsTest, ABackdropTakenAgainWhileFadingOutStays) {
    B::Show();
    RunSeconds(0.2);
    B::Get().HidePopup();
    // Two frames put the fade-out under way but leave it unfinished. If it were not cancelled by
    // the next Show, it would later return the backdrop that B is using again.
    RunFrames(2);
    B::Show();
    RunSeconds(0.5);
    EXPECT_EQ(Backdrops(), 1);
    EXPECT_FLOAT_EQ(PopupUIManager::Instance().StackPopupTrans().Child(0).Get<ui::Image>()->Alpha(), 0.85f);

    EXPECT_TRUE(Tap("-----Fade-----B"));
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(Audio::RecentlyPlayed(), Contains("TapButton"));
    // Gives the fade-out time to return the backdrop to the pool, so that A can take the same one.
    RunSeconds(0.2);
    A::Show();
    EXPECT_EQ(Backdrops(), 1);
    // A does not close on a backdrop tap, so a target found here could only be left over from B.
    EXPECT_THAT(ui::TapTargets(), IsEmpty()) << "the pooled backdrop has forgotten its last popup";
}

TEST_F(PopupsTest, TheStackReappearsAfterFadingOutEvenIfAClosingPopupAskedForIt) {
    auto& manager = PopupUIManager::Instance();
    A::Show();
    B::Show();
    // The routine runs on B, which it closes itself. The stack's alpha must return to 1 even so,
    // or later popups would be invisible.
    B::Get().StartRoutine(manager.CoHideAllPopupFadeOut());
    RunSeconds(0.5);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(manager.StackPopupTrans().Get<ui::Group>()->Alpha(), 1);
}

/// Shows its name, so that a test can see whether it is drawn.
template <class T>
struct Titled : Probe<T> {
    void Build(ui::Node& root) override { ui::AddText(root, TypeName(typeid(T))).Stretch(); }
};
struct Lower : Titled<Lower> {};
struct Upper : Titled<Upper> {};
// Without a backdrop of its own it must still hide the popups beneath it.
struct Bare : Titled<Bare>, IPopupNotBlackFade {};

TEST_F(PopupsTest, OneShowsAtATimeAndTheOneBeneathComesBackWhenTheTopOneCloses) {
    Lower::Show();
    Upper::Show();
    Bare::Show();
    RunFrames(1);
    EXPECT_THAT(Popups(), ElementsAre("Lower", "Upper", "Bare")) << "those beneath stay open";
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("Bare"));
    Bare::Get().OnClickBack();
    RunFrames(1);
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("Upper"));
    // Upper closes and Lower, already open, is asked for within the same frame; Lower must end up
    // drawn, not hidden as a covered one.
    Upper::Get().HidePopup();
    Lower::Show();
    RunFrames(1);
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("Lower"));
    Upper::Show();
    Lower::Show();
    RunFrames(1);
    EXPECT_THAT(Popups(), ElementsAre("Upper", "Lower"));
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("Lower")) << "the one brought up again is on top";
}

TEST_F(PopupsTest, ACoveredBackdropTakesNoTaps) {
    B::Show();
    Upper::Show();
    // B is open but covered, so its backdrop must not close it from below; once Upper is gone the
    // same tap works.
    EXPECT_FALSE(Tap("-----Fade-----B"));
    EXPECT_THAT(Popups(), ElementsAre("B", "Upper"));
    Upper::Get().OnClickBack();
    EXPECT_TRUE(Tap("-----Fade-----B"));
    EXPECT_THAT(Popups(), IsEmpty());
}

using Toast = SceneUiTest;

TEST_F(Toast, ARepeatDoesNotLengthenItAndAnotherTextCutsItOff) {
    NotifierCommon::Show("One");
    RunSeconds(0.9);
    NotifierCommon::Show("One");
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("One"));
    // This is 1.25 seconds after the first Show. Had the repeat at 0.9 started the time anew, the
    // text would still be up, as it was 0.9 seconds after the first.
    RunSeconds(0.35);
    EXPECT_THAT(ui::VisibleTexts(), IsEmpty());

    NotifierCommon::Show("Two");
    RunSeconds(0.5);
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("Two"));
}

TEST_F(Toast, ShowsAgainAfterASceneChangeCutItOff) {
    NotifierCommon::Show("One");
    Scenes::Load("Test");
    RunFrames(1);
    // The text is the same on purpose: if the toast cut off by the scene change still counted as
    // showing, this would be taken for a repeat and dropped.
    NotifierCommon::Show("One");
    RunSeconds(0.5);
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("One"));
}

// Also leaves build/shots/toast.png, with the longest of them.
TEST_F(Toast, IsAPillAsWideAsItsWordsWithinTheScreensMargins) {
    const struct {
        const char* text;
        bool wraps;
    } cases[] = {{"OK", false},
                 {"Type at least four characters", false},
                 {"You have passed all levels.\n Please wait for the update!", true},
                 {"Somebody has left a message here that is far too long for a single line of the toast", true}};
    for (const auto& c : cases) {
        NotifierCommon::Show(c.text);
        RunSeconds(0.5);
        auto& pill = NotifyManager::Instance()
                         .GetNotifier<NotifierCommon>()
                         .GetNode()
                         .GetInChildren<kit::ToastView>()
                         ->GetNode();
        auto& words = *pill.GetInChildren<ui::Text>();
        const Rect box = pill.WorldRect(), drawn = words.GetNode().WorldRect();

        EXPECT_THAT(ui::VisibleTexts(), ElementsAre(words.PlainText())) << c.text;
        // Long texts must wrap at full size rather than shrink to fit.
        EXPECT_FLOAT_EQ(words.DrawnFontSize(), words.GetFontSize()) << c.text << " is shrunk";
        EXPECT_NEAR(box.Center().x, 0, 0.5f) << c.text;
        EXPECT_LE(box.Size().x, 960) << c.text;
        EXPECT_GE(box.Size().x, 360) << c.text;
        // The room at both ends together. A text 500 wide needs a pill of at least 600 and under
        // 620, while a short one may have more room because the pill is never narrower than 360.
        const float ends = box.Size().x - drawn.Size().x;
        EXPECT_GE(ends, 100) << c.text << " leaves too little room at the ends";
        EXPECT_TRUE(box.Size().x == 360 || ends < 120) << c.text << " is not as wide as its words";
        EXPECT_EQ(box.Size().y > 150, c.wraps) << c.text;
    }
    SaveShot("toast");
}

}  // namespace
}  // namespace lanehop
