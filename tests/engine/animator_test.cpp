/*
 * Plays two short clips on a chest with a lid and checks the lid's pose, the order of events and
 * completions, and when waiting on a playback ends. The fixture's callbacks write events as "name
 * " and finished clips as "name. " into one string, so a single comparison proves the whole order.
 */
#include "engine/anim/animator.h"

#include "support/engine_test.h"

namespace lanehop {
namespace {

class Clips : public EngineTest {
protected:
    Clips() {
        // With the lid resting at 5, a test can tell an offset added to the rest pose from a
        // position that replaces it.
        lid.SetLocalPosition({0, 5, 0});
        animator.Add(Clip("open", 1)
                         .Offset("Lid", {{0, {0, 0, 0}}, {1, {0, 2, 0}, Ease::Linear}})
                         .Active("Lid", {{0, true}, {0.9f, false}})
                         .Scale("Missing", {{0, 2}})
                         .Event(0.5f, "half")
                         .Event(0, "begin"));
        animator.Add(Clip("idle", 0.5f).Looping().Scale("Lid", {{0, 1}, {0.25f, 2}, {0.5f, 1}}));
        animator.onEvent.Add(owner.Bind([this](const std::string& name) { heard += name + " "; }));
        animator.onComplete.Add(owner.Bind([this](const std::string& name) { heard += name + ". "; }));
    }

    // Members are initialised in the order declared, and both lid and animator need chest.
    Node& chest = Root().AddChild("Chest");
    Node& lid = chest.AddChild("Lid");
    Animator& animator = chest.Add<Animator>();
    std::string heard;
};

TEST_F(Clips, PlayRaiseTheirEventsAndHandOverToTheQueue) {
    animator.SetSpeed(2);
    const Playback opening = animator.Play("open");
    animator.Queue("idle");
    // At speed 2 this is 0.5 s of the clip, where the linear offset has reached 1: 5 + 1 = 6.
    RunSeconds(0.25);
    EXPECT_NEAR(lid.LocalPosition().y, 6, 1e-4f);
    EXPECT_FALSE(opening.IsDone());

    // open ends after 0.5 s, which leaves time for two idle loops of 0.25 s. idle has no offset or
    // active track, so the lid returns to its rest pose.
    RunSeconds(0.75);
    EXPECT_TRUE(opening.IsDone());
    EXPECT_EQ(heard, "begin half open. idle. idle. ");
    EXPECT_EQ(lid.LocalPosition().y, 5);
    EXPECT_TRUE(lid.IsActive());
}

TEST_F(Clips, HoldTheirLastPoseButNeverCompleteWhenCutOff) {
    animator.Play("open");
    RunSeconds(2);
    EXPECT_EQ(lid.LocalPosition().y, 7);
    EXPECT_FALSE(lid.IsActive());

    heard.clear();
    // idle cuts open off in the middle, so open never reports completion, and the queued open is
    // dropped but still counts as done.
    animator.Play("open").OnEvent("half", owner.Bind([&] { animator.Play("idle", {.loop = false}); }));
    const Playback queued = animator.Queue("open");
    RunSeconds(3);
    EXPECT_EQ(heard, "begin half idle. ");
    EXPECT_TRUE(queued.IsDone());
}

TEST_F(Clips, AnIdleCyclePlaysOneClipThroughThenLoopsTheOtherForAWhileAndAgain) {
    const RoutineHandle idle = owner.StartRoutine(IdleCycle(animator, "open", "idle", 1));
    RunSeconds(1.5f);
    EXPECT_EQ(animator.Current(), "idle");
    RunSeconds(0.6f);
    EXPECT_EQ(animator.Current(), "open");
    EXPECT_EQ(heard, "begin half open. idle. idle. begin ") << "the loop of 0.5 s, twice";
    EXPECT_TRUE(idle.IsRunning());
}

TEST_F(Clips, NobodyWaitsForAnUnknownClipOrADestroyedAnimator) {
    const RoutineHandle waiter = owner.StartRoutine([&]() -> Routine {
        // An unknown clip must not block the routine, and destroying the chest must end the wait
        // on open.
        co_await animator.Play("dance");
        co_await animator.Play("open");
    });
    chest.Destroy();
    RunFrames(2);
    EXPECT_FALSE(waiter.IsRunning());
}

}  // namespace
}  // namespace lanehop
