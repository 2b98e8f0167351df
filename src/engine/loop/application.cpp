/*
 * Runs a frame of game logic in a fixed order and keeps the pause, focus and quit state. A pause,
 * a loss of focus and a shutdown each lead through `FlushSaves`, after their own handlers have
 * run, so that held-back saves reach the store. Quitting takes two steps: `Quit` sets a flag, and
 * `ShutDown` tears everything down and clears it.
 */
#include "engine/loop/application.h"

#include <atomic>

#include "engine/base/immortal.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/io/prefs.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/element.h"

namespace lanehop::Application {
namespace {

struct State {
    bool paused = false;
    bool framesGoOn = false;  // while paused
    bool focused = true;
    int targetFrameRate = 60;
    Signal<bool> onPause, onFocus;
    Signal<> onQuit, onFlushSaves;
};

State& Get() { return Immortal<State>(); }

// Outside `State`, so that `Quit` does not go through `Get()` when a signal handler calls it.
std::atomic<bool> quitting = false;

}  // namespace

bool FlushSaves() {
    Get().onFlushSaves.RaiseGuarded("flushing saves");
    return Prefs::Commit();
}

void RunFrame(double realSeconds) {
    Time::Advance(realSeconds);
    Input::Dispatch();
    LifeCycle::StartNewcomers();

    LifeCycle::Update();

    Scheduler::ResumeDue();
    TweenPlayer::Step();

    // Again, for what the updates, routines and tweens have added, so that it is started before
    // its first late update.
    LifeCycle::StartNewcomers();
    LifeCycle::LateUpdate();
    ui::UpdateLayouts();

    Scheduler::ResumeEndOfFrame();
    LifeCycle::DestroyCondemned();
    Scenes::ApplyChanges();
    Prefs::Commit();
}

void SetPaused(bool paused, bool framesGoOn) {
    // Stored before the test for a change: a `SetPaused(true, true)` during a plain pause raises
    // no signal, yet turns `RunsFrames` true.
    Get().framesGoOn = framesGoOn;
    if (std::exchange(Get().paused, paused) == paused) return;
    Get().onPause.RaiseGuarded("pause", paused);
    if (paused) FlushSaves();
}

void SetFocused(bool focused) {
    if (std::exchange(Get().focused, focused) == focused) return;
    Get().onFocus.RaiseGuarded("focus", focused);
    if (!focused) FlushSaves();
}

bool IsPaused() { return Get().paused; }
bool RunsFrames() { return !Get().paused || Get().framesGoOn; }
bool HasFocus() { return Get().focused; }

void Quit() { quitting = true; }
bool IsQuitting() { return quitting; }

void ShutDown() {
    Get().onQuit.RaiseGuarded("quit");
    FlushSaves();
    Scenes::DestroyAll();
    Scheduler::StopAll();
    TweenPlayer::KillAll();
    // For whatever the teardown itself has put in the store since the flush.
    Prefs::Commit();
    // The quit asked for is done with, and so are a pause and a loss of focus: a run that begins after this one starts
    // in the foreground, and is not ended by it.
    quitting = false;
    Get().paused = Get().framesGoOn = false;
    Get().focused = true;
}

int TargetFrameRate() { return Get().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { Get().targetFrameRate = framesPerSecond; }

Signal<bool>& OnPause() { return Get().onPause; }
Signal<bool>& OnFocus() { return Get().onFocus; }
Signal<>& OnQuit() { return Get().onQuit; }
Signal<>& OnFlushSaves() { return Get().onFlushSaves; }

}  // namespace lanehop::Application
