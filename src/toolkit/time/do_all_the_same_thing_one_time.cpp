#include "toolkit/time/do_all_the_same_thing_one_time.h"

#include "engine/base/immortal.h"
#include "engine/base/ordered_map.h"
#include "engine/loop/application.h"

namespace lanehop::inline KivVesparToolkit {
namespace {

/// A deferred action may ask for more (a sync asks for a save), so a flush goes round again, but not for ever.
constexpr int kFlushRounds = 4;

struct Window {
    Action actionMain;
    RoutineHandle timer;
};

void FlushAll();

struct OpenWindows : OrderedMap<std::string, Window> {
    OpenWindows() { Application::OnFlushSaves().Add(&FlushAll); }
};

OpenWindows& Windows() { return Immortal<OpenWindows>(); }

/// The window is gone before its action runs, so the action may open the next.
void Close(const std::string& key) {
    if (!Windows().contains(key)) return;
    const Window window = Windows().at(key);
    Windows().erase(key);
    window.timer.Stop();
    Guarded(key, window.actionMain);
}

void FlushAll() {
    for (int round = 0; round < kFlushRounds; ++round)
        for (const std::string& key : Windows().Keys()) Close(key);
}

}  // namespace

void DoAllTheSameThingOneTime::DoAction(const std::string& key, const Action& actionDoManyTime,
                                        Action actionSameDoOneTime) {
    actionDoManyTime();
    Window& window = Windows()[key];
    window.actionMain = std::move(actionSameDoOneTime);
    if (!window.timer.IsRunning())
        window.timer = GlobalHost().After(WaitRealSeconds(kWindowSeconds), [key] { Close(key); });
}

void DoAllTheSameThingOneTime::FlushOwnedBy(const Object& owner) {
    for (int round = 0; round < kFlushRounds; ++round)
        for (const std::string& key : Windows().Keys())
            if (const Window* window = Windows().Find(key); window && window->actionMain.IsOwnedBy(owner)) Close(key);
}

void DoAllTheSameThingOneTime::Reset() {
    for (const auto& [key, window] : Windows()) window.timer.Stop();
    Windows().clear();
}

}  // namespace lanehop::inline KivVesparToolkit
