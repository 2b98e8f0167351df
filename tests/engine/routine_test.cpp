/*
 * Steps coroutine routines through frames and fixes when they resume and what ends them. Starting
 * a routine runs it up to its first wait, and from then on RunFrames moves it along. The tests
 * gather marks in a string or count steps in a variable, then compare with an exact result, so a
 * resume too many, too few or out of turn shows up. The later ones end a routine through its node,
 * its own object, its host or an exception.
 */
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

using testing::ElementsAre;

struct Routines : EngineTest {
    std::string trace;

    Routine Tick(char mark, Wait wait) {
        for (;;) {
            trace += mark;
            co_await wait;
        }
    }
};

struct Counter : Component {
    int count = 0;
    Routine Count(int& outside) {
        // The wait sits in the loop's step clause, so the first count is written before any
        // waiting.
        for (;; co_await NextFrame()) outside = ++count;
    }
};

TEST_F(Routines, FirstStepRunsAtOnceAndWaitersResumeInTheOrderTheyBeganWaiting) {
    owner.StartRoutine(Tick('a', NextFrame()));
    owner.StartRoutine(Tick('e', EndOfFrame()));
    owner.StartRoutine(Tick('b', WaitFrames(2)));
    owner.StartRoutine(Tick('c', NextFrame()));
    EXPECT_EQ(std::exchange(trace, ""), "aebc");
    RunFrames(2);
    // The first frame gives "ace" and the second "bace": the two-frame wait of 'b' began before
    // the waits that 'a' and 'c' renewed in the first frame.
    EXPECT_EQ(trace, "acebace");
}

TEST_F(Routines, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    Time::SetScale(0.5f);
    owner.After(WaitSeconds(1), [this] { trace += 'g'; });
    owner.After(WaitRealSeconds(1), [this] { trace += 'r'; });
    // A frame lasts a sixtieth of a second, so the real second is over at frame 60 and the game
    // second, at half speed, at frame 120.
    RunFrames(59);
    EXPECT_EQ(trace, "");
    RunFrames(1);
    EXPECT_EQ(trace, "r");
    RunFrames(60);
    EXPECT_EQ(trace, "rg");
}

TEST_F(Routines, StopWithTheirNodeButNotWithTheirComponent) {
    auto& counter = Root().AddChild().Add<Counter>();
    int seen = 0;
    counter.StartRoutine(counter.Count(seen));
    counter.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(seen, 3);

    counter.GetNode().SetActive(false);
    // On an inactive node not even the first step runs, and activating the node again does not
    // revive the earlier routine, so seen stays at 3.
    EXPECT_FALSE(counter.StartRoutine(counter.Count(seen)).IsRunning());
    counter.GetNode().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(seen, 3);
}

TEST_F(Routines, EndWhenTheirOwnObjectDiesUnderAnotherHost) {
    auto& counter = Root().AddChild().Add<Counter>();
    int seen = 0;
    const RoutineHandle routine = owner.StartRoutine([&]() -> Routine { co_await counter.Count(seen); });
    owner.StartRoutine([&]() -> Routine {
        co_await routine;
        trace = "over";
    });
    counter.GetNode().Destroy();
    RunFrames(5);
    // One count comes from the start and one from the frame after Destroy, which does not take the
    // object away at once.
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(trace, "over");
}

TEST_F(Routines, OneThatStopsItsHostFinishesTheStepAndReleasesItsLocals) {
    Node& host = Root().AddChild();
    const auto local = std::make_shared<int>();
    host.StartRoutine([&]() -> Routine {
        const auto held = local;
        host.SetActive(false);
        trace += "finished";
        co_await NextFrame();
        trace += " and went on";
    });
    // The held copy is already gone when StartRoutine returns, not only when the node dies.
    EXPECT_EQ(local.use_count(), 1);
    RunFrames(2);
    EXPECT_EQ(trace, "finished");
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    const auto fail = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("flat tyre");
    };
    owner.StartRoutine([&]() -> Routine {
        co_await fail();
        trace += '!';
    });
    owner.StartRoutine(Tick('a', NextFrame()));
    RunFrames(2);
    // The exception also ends the routine that awaits fail(), so no '!' appears, while the
    // neighbour on the same owner keeps ticking.
    EXPECT_EQ(trace, "aaa");
    EXPECT_THAT(TakeExceptions(), ElementsAre("routine: flat tyre"));
}

}  // namespace
}  // namespace lanehop
