// An event of an outside SDK, which may be raised on any thread: handlers are added and removed under a lock, and run
// outside it, in the order they were added.
//
//     const SdkEvent<>::Id id = sdk.OnSdkInitializedEvent.Add([] { ... });
//     sdk.OnSdkInitializedEvent.Remove(id);
#pragma once

#include <functional>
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
        const std::scoped_lock locked(lock_);
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Remove(Id id) {
        const std::scoped_lock locked(lock_);
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() {
        const std::scoped_lock locked(lock_);
        handlers_.clear();
    }
    /// A handler that throws is logged, and the later ones still run.
    void Raise(const Args&... args) const {
        std::vector<std::pair<Id, Handler>> handlers;
        {
            const std::scoped_lock locked(lock_);
            handlers = handlers_;
        }
        for (const auto& [id, handler] : handlers)
            if (handler) Guarded("ad network event", [&] { handler(args...); });
    }

private:
    mutable std::mutex lock_;
    std::vector<std::pair<Id, Handler>> handlers_;
    Id lastId_ = 0;
};

}  // namespace lanehop
