// An event of an outside SDK, which may be raised on any thread: handlers are added and removed under a lock, and run
// outside it, in the order they were added.
//
//     const SdkEvent<>::Id id = sdk.OnSdkInitializedEvent.Add([] { ... });
//     unsubscribe_.push_back(sdk.OnSdkInitializedEvent.Remover(id));  // safe to call after the SDK is gone
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace lanehop {

template <class... Args>
class SdkEvent {
public:
    using Id = int;
    using Handler = std::function<void(Args...)>;

    Id Add(Handler handler) {
        const std::scoped_lock locked(state_->lock);
        state_->handlers.emplace_back(++state_->lastId, std::move(handler));
        return state_->lastId;
    }
    void Remove(Id id) { Erase(*state_, id); }
    /// Takes that handler back when called; once the event is gone, it does nothing.
    std::function<void()> Remover(Id id) const {
        return [weak = std::weak_ptr<State>(state_), id] {
            if (const std::shared_ptr<State> state = weak.lock()) Erase(*state, id);
        };
    }
    void Clear() {
        const std::scoped_lock locked(state_->lock);
        state_->handlers.clear();
    }
    /// A handler that throws is logged, and the later ones still run.
    void Raise(const Args&... args) const {
        std::vector<std::pair<Id, Handler>> handlers;
        {
            const std::scoped_lock locked(state_->lock);
            handlers = state_->handlers;
        }
        for (const auto& [id, handler] : handlers)
            if (handler) Guarded("ad network event", [&] { handler(args...); });
    }

private:
    struct State {
        std::mutex lock;
        std::vector<std::pair<Id, Handler>> handlers;
        Id lastId = 0;
    };

    static void Erase(State& state, Id id) {
        const std::scoped_lock locked(state.lock);
        std::erase_if(state.handlers, [id](const auto& entry) { return entry.first == id; });
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace lanehop
