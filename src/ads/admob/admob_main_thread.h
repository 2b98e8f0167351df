// The way from the platform's threads, where the bidding network calls back, to the engine's main thread. An action
// posted from the main thread runs at once; from any other it waits for the next frame's drain.
//
//     AdmobMainThread::Run([this] { OnLoaded(); });  // from a callback of the network, on any thread
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace lanehop::Vespar::Admob {

/// Drains the queue once a frame. It stands on a node of its own, "AdmobMainThreadPump", that outlives the scenes.
class AdmobMainThreadPump : public Component {
private:
    void OnUpdate() override;
    void OnDestroyed() override;
};

class AdmobMainThread {
public:
    /// Takes the calling thread for the main thread and makes the pump, if there is none. Call it on the main thread,
    /// once the first scene has loaded.
    static void Install();
    /// False on every thread until Install, and again once the pump is gone with the engine.
    static bool IsMainThread();
    /// Runs it at once on the main thread, a failure logged and swallowed; queues it from any other.
    static void Run(std::function<void()> action);
    /// Runs what was queued before the call, in order, each on its own; what those queue runs at the next drain.
    static void Drain();

private:
    friend class AdmobMainThreadPump;

    static inline std::mutex lock_;
    static inline std::vector<std::function<void()>> pending_;   // under lock_
    static inline std::vector<std::function<void()>> draining_;  // main thread only
    static inline std::atomic<std::thread::id> mainThreadId_{};
    static inline Handle<AdmobMainThreadPump> pump_;
};

}  // namespace lanehop::Vespar::Admob
