// The SDK's host: a node that outlives every scene, carries the SDK's routines, and turns focus, pause and quit into
// "game stop" and "game continue". Main thread only.
#pragma once

#include "engine/base/immortal.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace lanehop {

class VGameObj : public Component {
public:
    /// On the persistent node "Vespar"; both are made when missing.
    static VGameObj& Instance();
    template <std::derived_from<Component> T>
    T& AddIfNotExist() {
        return GetNode().GetOrAdd<T>();
    }

    /// From the host's creation until the quit.
    static bool ApplicationRunning();

    // Subscribing does not create the host.
    static Signal<>& OnFrame();
    // A stop is reported once, however many of focus loss, pause and quit arrive. A handler that throws is logged,
    // and the later ones still run.
    static Signal<>& OnGameStop();
    static Signal<>& OnPostStop();
    static Signal<>& OnPreContinue();
    static Signal<>& OnGameContinue();

private:
    void OnCreated() override;
    void OnUpdate() override;

    void SetStopped(bool stopped);
    void OnQuit();

    bool gameStop_ = false;
};

/// A component of which there is one, on the host unless one was added elsewhere first.
template <class T>
class VMonoSingleton : public Component {
public:
    static T& Instance() {
        if (!Registered()) Registered() = VGameObj::Instance().AddIfNotExist<T>();
        return *Registered();
    }

protected:
    /// A second one switches itself off for good.
    void OnCreated() override {
        if (Registered()) return SetEnabled(false);
        Registered() = static_cast<T*>(this);
        if (!GetNode().IsWithin(Scenes::PersistentRoot())) GetNode().SetParent(Scenes::PersistentRoot());
    }

private:
    struct Slot {
        Handle<T> instance;
    };
    static Handle<T>& Registered() { return Immortal<Slot>().instance; }
};

}  // namespace lanehop
