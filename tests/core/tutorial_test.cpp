/*
 * Checks tutorial steps that wait for taps, on a running board of three cars. A step is added and
 * started first and gets its targets afterwards, so the tests look at taps before a binding takes
 * hold, while it lasts and after it is undone. The pink passenger fits no car, so cars that drive
 * off stay in their lots.
 */
#include "core/board_test.h"
#include "core/tutorial/click_tutorial_step.h"
#include "core/tutorial/runtime_click_tutorial_step.h"

namespace lanehop {
namespace {

using testing::ElementsAre;
using CompleteWhen = RuntimeClickTutorialStep::CompleteWhen;

class Tutorials : public BoardTest {
protected:
    Tutorials() {
        Open(TestLevel().CarsInARow({kRed, kBlue, kGreen}).Passengers({{kPink, 4}}));
        tutorial = Level().GetNode().AddChild().Add<Tutorial>(false);
    }

    RuntimeClickTutorialStep& StartPicking(CompleteWhen mode = CompleteWhen::AnyClicked) {
        auto& step = tutorial->AddStep<RuntimeClickTutorialStep>("Pick", mode);
        tutorial->StartTutorial();
        return step;
    }
    // The null in the middle must be passed over and must not count as a target.
    static std::vector<Handle<Behavior_Bus>> FirstTwo() { return {Vehicle(0), nullptr, Vehicle(1)}; }

    Handle<Tutorial> tutorial;
};

TEST_F(Tutorials, ATargetTakesNoTapUntilItIsBoundAndThenAlsoDrivesOff) {
    StartPicking().Binding(std::vector<Handle<Node>>{Vehicle(0).GetNode()});
    // Comes before the binding has taken hold: the tap is lost to the tutorial and to the game
    // alike.
    Tap(0);
    EXPECT_EQ(Lots().front(), kFree);
    EXPECT_FALSE(tutorial->IsTutorialComplete());

    Tap(0);
    EXPECT_EQ(Lots().front(), 0);
    EXPECT_TRUE(tutorial->IsTutorialComplete());
}

TEST_F(Tutorials, UnbindingCancelsABindingWhetherOrNotItHasTakenHold) {
    auto& step = StartPicking();
    // With 0 frames the binding is undone before it takes hold, with 10 after. Either way the car
    // must then answer a plain tap.
    for (const auto& [localId, frames] : {std::pair{0, 0}, {1, 10}}) {
        step.Binding(std::vector<Handle<Behavior_Bus>>{Vehicle(localId)});
        RunFrames(frames);
        step.Unbinding();
        RunFrames(10);
        Tap(localId);
        EXPECT_EQ(Lots()[localId], localId);
    }
    EXPECT_FALSE(tutorial->IsTutorialComplete());
}

TEST_F(Tutorials, OnlyAcceptedTapsOnTargetsCount) {
    // Keeps the cars on the board, so that one can be tapped again and again.
    Moves().SetEnabled(false);
    std::vector<int> picked;
    StartPicking(CompleteWhen::AllClicked)
        .Binding(FirstTwo(), owner.Bind([&](Behavior_Bus& bus) { picked.push_back(bus.Data.localId); }), nullptr,
                 [](Behavior_Bus& bus) { return bus.Data.localId != 0; });
    RunFrames(5);
    // 0 is refused by the condition and 2 is no target. Two accepted taps end the step, one for
    // each live target, even though both fall on 1; the third is not heard.
    for (int localId : {0, 2, 1, 1, 1}) Tap(localId);
    EXPECT_THAT(picked, ElementsAre(1, 1));
    EXPECT_TRUE(tutorial->IsTutorialComplete());
}

TEST_F(Tutorials, AStepThatStopsTheTutorialStillHandsOverToTheNext) {
    std::string heard;
    auto& first = tutorial->AddStep<ClickTutorialStep>("First");
    auto &a = first.AddElement(first.GetNode()), &b = first.AddElement(first.GetNode());
    // Stops the tutorial from within the completion of its own step, so the stop is heard before
    // the second step starts.
    first.OnTutorialStepComplete.Add(tutorial->Bind(&Tutorial::StopTutorial));
    tutorial->AddStep("Second").OnTutorialStepStart.Add(owner.Bind([&] { heard += "second"; }));
    tutorial->OnTutorialComplete.Add(owner.Bind([&] { heard += "stopped, "; }));

    tutorial->StartTutorial();
    // Two clicks on one element do not make up for the other, so the step stays open until b is
    // clicked.
    a.OnClick();
    a.OnClick();
    EXPECT_EQ(heard, "");
    b.OnClick();
    EXPECT_EQ(heard, "stopped, second");
    EXPECT_FALSE(first.IsLive());
    EXPECT_FALSE(tutorial->IsTutorialComplete());
}

}  // namespace
}  // namespace lanehop
