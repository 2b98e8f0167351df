/*
 * Checks what a reward widget writes for each kind of reward, that hiding it does not shift its
 * text, and that a pooled widget starts clean. Set fills a widget from a RewardInfo, MultiText and
 * DoFloat change its text, colour, place and opacity, and the pool then hands the same object out
 * again.
 */
#include "common_ui/rewards/ui_reward.h"

#include "engine/ui/canvas.h"
#include "support/engine_test.h"
#include "support/picture.h"

namespace lanehop {
namespace {

using RewardWidget = EngineTest;

// Timed rewards count in seconds: 1200 is 20m, 5400 is 1h30m and 3600 is 1h. Thousands are set
// apart by a space, and a name the widget does not know, here "Gems", leaves the text empty.
TEST_F(RewardWidget, ShowsEachKindInItsOwnWords) {
    const struct {
        RewardInfo row;
        std::string text;
    } cases[] = {
        {{"Gold", 1500}, "1 500"},
        {{"Sort", 3}, "x3"},
        {{"Live", 2}, "2"},
        {{"UnlimitedLive", 1200}, "20m"},
        {{"Slot", 5400}, "<sprite=icons/infinity>1h30m"},
        {{"Double", 3600}, "<sprite=icons/infinity>1h"},
        {{"Gems", 5}, ""},
    };
    Node& canvas = ui::AddCanvas(Root(), 0).GetNode();
    for (int i = 0; const auto& c : cases) {
        // Lays the widgets out three to a row for the picture. Widget 4 lands at (0, 0) and widget
        // 6 at (-300, -300).
        auto& widget = UIReward::Template().Instantiate<UIReward>(canvas).At(i % 3 * 300 - 300, 300 - i / 3 * 300);
        EXPECT_EQ(widget.Set(c.row).TextAmount->GetText(), c.text) << c.row.name;
        ++i;
    }
    SaveShot("rewards");
}

TEST_F(RewardWidget, HidingItLeavesTheCountOnTheHeart) {
    auto& widget = UIReward::Template().Instantiate<UIReward>(ui::AddCanvas(Root(), 0).GetNode()).Set({"Live", 2});
    widget.Shown(false).Shown(true);
    EXPECT_EQ(widget.TextAmount->GetNode().AnchoredPosition(), Vec2(0));
}

TEST_F(RewardWidget, FloatsAwayAndIsWholeAgainWhenReused) {
    Node& canvas = ui::AddCanvas(Root(), 0).GetNode();
    auto& widget = Pool::Named(Pool::kIcon).Spawn<UIReward>(UIReward::Template(), canvas).Set({"Vip", 3});
    // Multiplies the amount, 3 by 2, and colours the text; the colour is one of the traces that
    // reuse must remove.
    widget.MultiText(2, "A2DE49");
    EXPECT_EQ(widget.TextAmount->GetText(), "x6");

    owner.StartRoutine(RewardExtensions::DoFloat(widget, *widget.canvasGroup));
    RunSeconds(1.6);
    EXPECT_NEAR(widget.GetNode().LocalPosition().y, 100, 0.01);
    EXPECT_EQ(widget.canvasGroup->Alpha(), 0);

    Pool::Despawn(widget.GetNode());
    // Comparing addresses proves that the pool gave the same widget back. A new one would be
    // opaque and white anyway, and the checks below would show nothing.
    ASSERT_EQ(&Pool::Named(Pool::kIcon).Spawn<UIReward>(UIReward::Template(), canvas).Set({"Gold", 5}), &widget);
    EXPECT_EQ(widget.canvasGroup->Alpha(), 1);
    EXPECT_EQ(widget.TextAmount->GetColor(), kWhite);
}

}  // namespace
}  // namespace lanehop
