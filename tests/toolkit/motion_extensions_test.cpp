/*
 * Exercises the colour, transform and tween helpers on a small node tree, with numbers that tell
 * the right rule from a likely wrong one. The tween cases advance simulated time and sample the
 * node midway, since the end value alone would not reveal the path taken.
 */
#include "support/engine_test.h"
#include "toolkit/extensions/color_extension.h"
#include "toolkit/extensions/transform_extension.h"
#include "toolkit/extensions/tween_extension.h"

namespace lanehop {
namespace {

class MotionExtensions : public EngineTest {
protected:
    Node& node = Root().AddChild();
};

TEST(HexColors, TakeSixOrEightDigits) {
    EXPECT_EQ(FromHex("A2DE49"), Rgb(0xA2DE49));
    // The seventh digit is ignored, as alpha needs a full pair; 80 in the next case is 128 of 255.
    EXPECT_EQ(FromHex("A2DE498"), Rgb(0xA2DE49));
    EXPECT_EQ(FromHex("a2de4980"), Rgb(0xA2DE49, 128 / 255.f));
    for (const char* text : {"A2DE4", "#A2DE49", "A2DE4G"}) EXPECT_THROW(FromHex(text), std::invalid_argument) << text;
}

TEST_F(MotionExtensions, ATurnAboutZStartsFromTheMirroredAngle) {
    EXPECT_EQ(FormatEulerAngle(-270), 90);
    EXPECT_EQ(FormatEulerAngle(180), 180);
    SetLocalEulerAnglesZ(node, 200);
    DoLocalRotateZ(node, 40, 1).Ease(Ease::Linear);
    RunSeconds(0.5);
    // The turn starts at 180 - 200 = -20, so halfway to 40 is 10. Starting from the equivalent
    // angle -160 would give -60.
    EXPECT_NEAR(node.LocalEuler().z, 10, 0.01f);
}

TEST_F(MotionExtensions, AnArcPeaksAtHalfItsCurveHeightAndEndsExactly) {
    WaitForMove(DoMoveBezier(node, {2, 0, 0}, kUp, 1));
    float peak = 0;
    RunUntil([&] {
        peak = std::max(peak, node.Position().y);
        return !Tween::IsTweening(node);
    });
    // The control point is 1 high and has weight one half at the middle of the curve, so the node
    // rises to 0.5.
    EXPECT_NEAR(peak, 0.5f, 1e-3f);
    EXPECT_EQ(node.Position(), Vec3(2, 0, 0));
}

TEST_F(MotionExtensions, SettersKeepTheOtherCoordinatesAndMinWinsAClamp) {
    Root().SetPosition({10, 10, 10});
    SetLocalPosition(node, 1, 2, 3);
    SetPosition(node, 4, 5);
    AddLocalPositionY(node, 1);
    ClampPositionX(node, 5, 3);
    // The world position goes from (11, 12, 13) to (4, 5, 13), and y then rises to 6. The clamp's
    // minimum 5 exceeds its maximum 3 and wins.
    EXPECT_EQ(node.Position(), Vec3(5, 6, 13));
    EXPECT_TRUE(IsFrontAngle(node, {5, 6, 20}, 90));
    EXPECT_FALSE(IsFrontAngle(node, {5, 6, 0}, 90));
}

TEST_F(MotionExtensions, SearchGoesDepthFirstAndTheWatchSeesEachMoveOnce) {
    Node& deep = node.AddChild("A").AddChild("n");
    node.AddChild("n").SetActive(false);
    EXPECT_EQ(FindInChildren(node, "n"), &deep);

    const auto changes = [&] {
        int count = 0;
        HasChangedInChildren(node, [&](Node&) { ++count; });
        return count;
    };
    // Each look uses up the changes it reports, so the second finds none. Scaling A later counts
    // twice, for A and for the child it carries.
    EXPECT_EQ(changes(), 3);
    EXPECT_EQ(changes(), 0);
    SetLocalScaleX(*deep.Parent(), 2);
    EXPECT_EQ(changes(), 2);
}

}  // namespace
}  // namespace lanehop
