/*
 * Keeps one host component on the persistent root and turns the application's focus, pause and
 * quit events into stop and continue signals. The signals and the running flag live in a separate
 * singleton, so they can be used before the component exists. OnCreated subscribes to the
 * application events, and all of them end in SetStopped, which drops repeats.
 */
#include "sdk/host/v_game_obj.h"

#include "engine/loop/application.h"
#include "sdk/host/v_singleton.h"

namespace lanehop {
namespace {

constexpr char kNodeName[] = "Vespar";

struct Host : VSingleton<Host> {
    Handle<VGameObj> component;
    bool applicationRunning = false;
    Signal<> onFrame, onGameStop, onPostStop, onPreContinue, onGameContinue;
};

}  // namespace

VGameObj& VGameObj::Instance() {
    Handle<VGameObj>& component = Host::Instance().component;
    if (!component) {
        Node& root = Scenes::PersistentRoot();
        Node* node = root.Find(kNodeName);
        component = (node ? *node : root.AddChild(kNodeName)).GetOrAdd<VGameObj>();
        component->SetEnabled(true);
    }
    return *component;
}

bool VGameObj::ApplicationRunning() { return Host::Instance().applicationRunning; }

Signal<>& VGameObj::OnFrame() { return Host::Instance().onFrame; }
Signal<>& VGameObj::OnGameStop() { return Host::Instance().onGameStop; }
Signal<>& VGameObj::OnPostStop() { return Host::Instance().onPostStop; }
Signal<>& VGameObj::OnPreContinue() { return Host::Instance().onPreContinue; }
Signal<>& VGameObj::OnGameContinue() { return Host::Instance().onGameContinue; }

void VGameObj::OnCreated() {
    Host::Instance().applicationRunning = true;
    Application::OnFocus().Add(Bind([this](bool focused) { SetStopped(!focused); }));
    Application::OnPause().Add(Bind(&VGameObj::SetStopped));
    Application::OnQuit().Add(Bind(&VGameObj::OnQuit));
}

void VGameObj::OnUpdate() { OnFrame()(); }

void VGameObj::SetStopped(bool stopped) {
    // Focus loss followed by a pause asks for a stop twice; the second call finds the flag already
    // set and raises nothing.
    if (std::exchange(gameStop_, stopped) == stopped) return;
    if (stopped) {
        OnGameStop().RaiseGuarded("game stop");
        OnPostStop().RaiseGuarded("game stop");
    } else {
        OnPreContinue().RaiseGuarded("game continue");
        OnGameContinue().RaiseGuarded("game continue");
    }
}

void VGameObj::OnQuit() {
    // Cleared before the stop signals, so their handlers already see ApplicationRunning() as
    // false.
    Host::Instance().applicationRunning = false;
    SetStopped(true);
}

}  // namespace lanehop
