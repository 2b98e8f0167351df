/*
 * Runs tweens frame by frame and compares where a node ends up, which callbacks spoke and which
 * tweens are still active. Apart from the easing test, everything shares one fixture: slides move
 * the same child node, and callbacks append words to one string, which so records both what ran
 * and in what order. Slides are linear, so halfway in time is halfway in distance.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

using testing::ElementsAre;

class Tweens : public EngineTest {
protected:
    float X() const { return node.LocalPosition().x; }
    Tween Slide(float to, float seconds) { return Tween::LocalMoveX(node, to, seconds).Ease(Ease::Linear); }
    // The word is copied into the callback because the parameter is gone when a tween calls it.
    Action Say(std::string word) {
        return owner.Bind([this, word] { said += word; });
    }

    Node& node = Root().AddChild("Moved");
    std::string said;
};

TEST(Eases, HaveTheirUsualShapes) {
    const struct {
        Ease ease;
        float t, expected;
    } cases[] = {{Ease::OutQuad, 0.5f, 0.75f},       {Ease::InQuart, 0.5f, 0.0625f},
                 {Ease::InOutSine, 0.25f, 0.1464f},  {Ease::OutBack, 0.58f, 1.1f},
                 {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::OutBounce, 0.5f, 0.7656f},
                 {Ease::InOutQuint, 0.75f, 0.9844f}};
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-3f) << static_cast<int>(c.ease);

    const Curve curve{{0, 0}, {0.2f, 1.1f}, {1, 1}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 1.1f);
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(curve.Evaluate(t), 1.1f + 1e-6f) << t;
}

TEST_F(Tweens, SettingsShapeTheWayFromOneToFive) {
    // Every row starts at x = 1. Relative adds 5 and ends at 6; speed based covers the distance of
    // 4 at 1 unit a second. Incremental at triple speed has done 1.5 loops after half a second, 1
    // + 1.5 * 4 = 7, and ends at 1 + 3 * 4 = 13.
    const struct {
        const char* name;
        Tween (*set)(Tween);
        float atOnce, afterHalfASecond, end, seconds;
    } cases[] = {
        {"plain", [](Tween t) { return t; }, 1, 3, 5, 1},
        {"from", [](Tween t) { return t.From(3).Delay(0.5f); }, 3, 3, 5, 1.5f},
        {"backwards", [](Tween t) { return t.From(); }, 5, 3, 1, 1},
        {"relative", [](Tween t) { return t.Relative(); }, 1, 3.5f, 6, 1},
        {"speed", [](Tween t) { return t.SpeedBased(); }, 1, 1.5f, 5, 4},
        {"yoyo", [](Tween t) { return t.Loops(2, Loop::Yoyo); }, 1, 3, 1, 2},
        {"incremental", [](Tween t) { return t.Loops(3, Loop::Incremental).TimeScale(3); }, 1, 7, 13, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node.SetLocalPosition({1, 0, 0});
        const Tween tween = c.set(Slide(5, 1));
        EXPECT_EQ(X(), c.atOnce);
        RunSeconds(0.5);
        EXPECT_NEAR(X(), c.afterHalfASecond, 1e-4f);
        // Stops one frame short of the end, so the tween must still live here and be done one
        // frame later.
        RunSeconds(c.seconds - 0.5 - kFrameSeconds);
        EXPECT_TRUE(tween.IsActive());
        RunFrames(1);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(X(), c.end);
    }
}

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndOnlyUnscaledOnesRunThroughAPause) {
    Slide(10, 1).Delay(0.5f).Unscaled();
    Tween::LocalMoveY(node, 10, 1);
    Time::SetScale(0);
    RunSeconds(0.25);
    // Moved during the delay, so the slide must start from 8: half a second into it, x is 9. A
    // start read at creation would give 5.
    node.SetLocalPosition({8, 0, 0});
    RunSeconds(0.75);
    EXPECT_NEAR(X(), 9, 1e-4f);
    EXPECT_EQ(node.LocalPosition().y, 0);
}

TEST_F(Tweens, TurnTheShortWayUnlessToldOtherwise) {
    // From 10 degrees the short way to 330 is 40 back, halfway -10 or 350; the long way is 320
    // forward, halfway 170.
    for (const auto& [mode, halfway] : {std::pair(RotateMode::Fast, 350.f), {RotateMode::Beyond360, 170.f}}) {
        node.SetLocalEuler({0, 0, 10});
        Tween::RotateZ(node, 330, 1, mode).Ease(Ease::Linear);
        RunSeconds(0.5);
        EXPECT_NEAR(node.LocalEuler().z, halfway, 0.01f);
        Tween::KillAll(node);
    }
}

TEST_F(Tweens, CompletingByTargetFindsReboundOnesAndPutsAPunchBack) {
    Tween::PunchScale(node, Vec3(0.5f), 0.2f, 1).BindTo(owner).OnComplete(Say("punch"));
    const Tween endless = Slide(1, 1).Loops(Tween::kForever).BindTo(owner).Id("belt");
    RunFrames(4);
    // BindTo made owner the target, so this finds nothing and the punch stays at its height, 1 +
    // 0.5.
    Tween::CompleteAll(node);
    EXPECT_NEAR(node.LocalScale().x, 1.5f, 1e-3f);

    Tween::CompleteAll(owner);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
    EXPECT_EQ(said, "punch");
    // A tween that loops forever has no end to jump to, so completing passes it by; its id ends
    // it.
    EXPECT_TRUE(endless.IsActive());
    Tween::KillAll("belt");
    EXPECT_FALSE(endless.IsActive());

    // At this size a float steps by 128, so the end value arrives exactly only if ints are not
    // blended as floats.
    int counter = 0;
    Tween::Value(owner, 0, 2'000'000'001, 1, [&](int value) { counter = value; })
        .OnComplete(Say("!"))
        .Complete(Callbacks::Skip);
    EXPECT_EQ(counter, 2'000'000'001);
    EXPECT_EQ(said, "punch");
}

TEST_F(Tweens, DieWithTheirTargetAndReleaseWhoeverWaits) {
    Node& other = Root().AddChild();
    Tween::Sequence(other).Append(Slide(1, 1)).Append(Tween::MoveX(other, 2, 1)).Call(Say("sequence"));
    owner.StartRoutine([&]() -> Routine {
        co_await Tween::Scale(node, 2, 1).OnComplete(Say("completed"));
        said += "resumed ";
    });
    RunFrames(5);
    const Handle<Node> gone = node;
    node.Destroy();
    RunFrames(2);
    // Losing the target lets the waiting routine go on but does not count as completion, so
    // "completed" is not said.
    EXPECT_EQ(said, "resumed ");
    EXPECT_FALSE(Tween::Scale(gone, 1, 1).From(0).IsActive());
    RunSeconds(2);
    EXPECT_EQ(said, "resumed sequence");
    EXPECT_EQ(other.Position().x, 2);
}

TEST_F(Tweens, CallbacksMayKillCompleteCreateAndThrow) {
    Slide(4, 1).OnUpdate(owner.Bind([&] { Tween::CompleteAll(node); })).OnComplete(owner.Bind([&] {
        Tween::KillAll("victim");
        for (int i = 0; i < 100; ++i) Tween::DelayedCall(0, i == 0 ? Say("born") : Action());
        throw std::runtime_error("oops");
    }));
    Tween::DelayedCall(0, Say("victim")).Id("victim");
    RunFrames(3);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(said, "born");
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(Tweens, SequencesPlayInOrderAndLoopBothWays) {
    // One pass lasts 1 + 0.5 + 1 = 2.5 seconds, so two give ten samples. At the fifth, Restart is
    // already back at 0 while Yoyo stands at 8. Callbacks stay silent on the way back, hence a
    // single "abc".
    const struct {
        Loop loop;
        std::vector<int> everyHalfSecond;
        std::string said;
    } cases[] = {{Loop::Restart, {2, 4, 4, 6, 0, 2, 4, 4, 6, 8}, "abcabc"},
                 {Loop::Yoyo, {2, 4, 4, 6, 8, 6, 4, 4, 2, 0}, "abc"}};
    for (const auto& c : cases) {
        said.clear();
        node.SetLocalPosition(Vec3(0));
        Tween::Sequence(node)
            .Append(Slide(4, 1))
            .Join(Tween::DelayedCall(0.2f, Say("a")))
            .Interval(0.5f)
            .Append(Slide(8, 1))
            .Call(Say("c"))
            .InsertCall(1.2f, Say("b"))
            .Loops(2, c.loop);
        std::vector<int> seen;
        while (Tween::IsTweening(node)) {
            RunSeconds(0.5);
            seen.push_back(RoundToInt(X()));
        }
        EXPECT_EQ(seen, c.everyHalfSecond);
        EXPECT_EQ(said, c.said);
    }
}

TEST_F(Tweens, PathsKeepAnEvenPaceAndReportEveryWaypoint) {
    std::vector<int> reached;
    // The legs measure 1, 0 and 3: 4 units at 2 a second take 2 seconds, and after the first
    // second the node is 1 unit into the last leg. The doubled point makes an empty leg but still
    // reports its index.
    Tween::Path(node, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, -3}}, 2)
        .SpeedBased()
        .Ease(Ease::Linear)
        .LookAhead()
        .OnWaypoint(owner.Bind([&](int index) { reached.push_back(index); }));
    RunSeconds(1);
    EXPECT_LT(glm::distance(node.Position(), Vec3(1, 0, -1)), 1e-4f);
    EXPECT_NEAR(node.Forward().z, -1, 1e-4f);
    RunSeconds(1);
    EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));

    // The curve starts where the node stands, at (1, 0, -3), which makes the first given point the
    // middle of a symmetric arc.
    Tween::Path(node, {{2, 1, -3}, {3, 0, -3}}, 1, PathType::CatmullRom).Ease(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(node.Position(), Vec3(2, 1, -3)), 1e-3f);
    Tween::CompleteAll(node);

    Tween::Jump(node, {5, 0, -3}, 2, 1, 1);
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(node.Position(), Vec3(4, 2, -3)), 1e-3f);
}

}  // namespace
}  // namespace lanehop
