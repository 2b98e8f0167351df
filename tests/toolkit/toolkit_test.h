// The fixture for the toolkit and all above it: a simulated phone, a running game clock, and restarts.
#pragma once

#include "engine/base/time.h"
#include "engine/loop/application.h"
#include "engine/scene/scenes.h"
#include "platform/simulated_phone.h"
#include "support/engine_test.h"
#include "toolkit/context/messenger.h"
#include "toolkit/time/do_all_the_same_thing_one_time.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {

class ToolkitTest : public EngineTest {
protected:
    ToolkitTest() { StartClock(); }
    ~ToolkitTest() override { Quit(); }

    /// Quits, stays away that long, and comes back with an empty "Test" scene, registry and hub. Saves are kept.
    static void Restart(double secondsAway = 0) {
        Quit();
        WallClock::Skip(secondsAway);
        Scenes::Load("Test");
        Scenes::ApplyChanges();
        StartClock();
    }

    /// Moves the game clock and the device's on, as a return from the background does.
    static void SkipTime(double seconds) {
        WallClock::Skip(seconds);
        StartClock();
    }

    SimulatedPhone phone;

private:
    static void StartClock() {
        GameDataCenter::GetOrCreate<WrapperTime>().OverrideTimeServer(WallClock::NowMilliseconds());
    }

    static void Quit() {
        Application::ShutDown();
        IStore::UseStandIn();  // what it had not answered dies with the process
        GameDataCenter::Reset();
        Messenger::Reset();
        DoAllTheSameThingOneTime::Reset();
    }
};

}  // namespace lanehop
