/*
 * Checks the counter of a resource and the icons that fly to it. A change to the resource sets the
 * new amount at once and returns an object whose Do call decides how the screen catches up:
 * immediately, by counting, or with icons. The tests run the time in steps to look at the flight,
 * and end by checking that callbacks came and pooled objects went back.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/ui/particles.h"
#include "toolkit/collect/ui_collect_effect.h"
#include "toolkit/collect/ui_resource.h"
#include "toolkit/kit/kit.h"
#include "toolkit/scene_ui_test.h"

namespace lanehop {
namespace {

using namespace testing;

struct Collect : SceneUiTest {
    static int InTheAir() { return Pool::Named(Pool::kIcon).SpawnedCount(); }

    kit::AmountView& view = kit::Counter(SceneUi::Instance().ScreenLayer(), "Gold", Icon::Gold).At(0, 800);
    UIResource& gold = view.GetNode().Add<UIResource>(*view.icon, *view.text, "Coin");
    UICollectEffect& effects = UICollectEffect::Instance();
    int arrivals = 0;
    const Action arrived = owner.Bind([this] { ++arrivals; });
};

TEST_F(Collect, AChangeSetsHowManyIconsFly) {
    // The amounts run 250, 247, 7 and 17. Gains are capped at ten icons, a loss of 3 through
    // MoreValue gives 3, and a fall through ReplaceValue keeps its sign. The 17.5 of the last step
    // loses its half.
    EXPECT_EQ(gold.MoreValue(250).delta, 10);
    EXPECT_EQ(gold.MoreValue(-3).delta, 3);
    EXPECT_EQ(gold.ReplaceValue(7).delta, -240);
    EXPECT_EQ(gold.MultiValue(2.5f).delta, 10);
    EXPECT_EQ(gold.currentAmount, 17);
}

TEST_F(Collect, IconsFlyInAndTheCounterFollows) {
    gold.ReplaceValue(998).DoImmediately();
    // Clears the list so that the four sounds counted below are those of this flight, one for each
    // icon.
    Audio::ForgetRecentlyPlayed();
    gold.ReplaceValue(1002).DoCollectAnim(Vec3(0), 1, arrived);
    RunSeconds(0.9);
    EXPECT_EQ(InTheAir(), 4);
    EXPECT_EQ(view.text->GetText(), "998");
    RunSeconds(2);
    EXPECT_EQ(view.text->GetText(), "1 002");
    EXPECT_THAT(Audio::RecentlyPlayed(), SizeIs(4));
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(view.icon->GetNode().LocalScale(), Vec3(1));
    EXPECT_EQ(InTheAir() + Pool::Named(Pool::kEffect).SpawnedCount(), 0);

    gold.ReplaceValue(2).DoCollectAnim(Vec3(0), 1, arrived);
    RunSeconds(2);
    EXPECT_EQ(view.text->GetText(), "2");
    EXPECT_EQ(arrivals, 2);
}

TEST_F(Collect, ASlowCountDoesNotOverwriteALaterValue) {
    gold.ReplaceValue(500).DoAnim(1, arrived);
    RunSeconds(0.2);
    // Replaces the value while the first count is still running. That count must not write 500
    // later, yet its callback still comes.
    gold.ReplaceValue(20).DoImmediately();
    RunSeconds(1.5);
    EXPECT_EQ(view.text->GetText(), "20");
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Collect, EverythingLandsAndIsPooledThoughItsTargetHasGone) {
    effects.DoCollect(*view.icon, view, "x2", arrived);
    effects.DoCollectFromToScale(Vec3(0), *view.icon, arrived, 0, 2, 1);
    effects.DoCollectGold(Vec3(0), view, 0.5f, arrived);
    effects.DoFloatAmount(Vec3(0), "5");
    effects.DoFloatText(Vec3(0), "Nice");
    // The target goes while everything is in the air. The three effects with a callback must still
    // report.
    view.GetNode().Destroy();
    RunSeconds(0.3);
    EXPECT_THAT(ui::VisibleTexts(), UnorderedElementsAre("x2", "+5", "Nice"));
    RunSeconds(2);
    EXPECT_EQ(arrivals, 3);
    EXPECT_EQ(InTheAir(), 0);
}

TEST_F(Collect, ATargetSparklesOnceInAFifthOfASecond) {
    // The calls come at 0, 0.15 and 0.3 seconds. The second falls within a fifth of a second of
    // the first and is dropped, which leaves two sparkles.
    for (int i = 0; i < 3; ++i) {
        effects.DoEffectCollect(view);
        RunSeconds(0.15);
    }
    EXPECT_THAT(view.GetNode().GetAllInChildren<ui::Particles>(), SizeIs(2));
}

}  // namespace
}  // namespace lanehop
