// An ordered list of handlers. Handlers whose owner is gone drop out by themselves.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/log.h"

namespace lanehop {

/// A raise calls the handlers that were there when it began: adding and removing count from the next one.
/// A handler may even destroy the signal.
template <class... Args>
class Signal {
public:
    using Handler = Callback<void(Args...)>;

    /// A handler added twice is called twice.
    void Add(Handler handler) {
        if (handler) Edit().push_back(std::move(handler));
    }
    /// Adds the handler unless it is there already.
    void AddUnique(Handler handler) {
        if (!Contains(handler)) Add(std::move(handler));
    }
    /// Takes out the handler's last registration, if any.
    void Remove(const Handler& handler) {
        auto& handlers = Edit();
        const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (last != handlers.rend()) handlers.erase(std::next(last).base());
    }
    void RemoveAllOf(const Object& owner) {
        std::erase_if(Edit(), [&](const Handler& handler) { return handler.IsOwnedBy(owner); });
    }
    void Clear() { handlers_.reset(); }

    bool Contains(const Handler& handler) const { return handlers_ && std::ranges::count(*handlers_, handler) > 0; }
    bool Empty() const { return !handlers_ || std::ranges::none_of(*handlers_, &Handler::operator bool); }

    /// Calls every handler in order. An exception ends the raise and goes to the caller.
    void operator()(Args... args) const {
        if (const auto handlers = handlers_)
            for (const Handler& handler : *handlers) handler(args...);
    }
    /// The same, but a handler that throws is logged under `where` and the later ones still run.
    void RaiseGuarded(std::string_view where, Args... args) const {
        if (const auto handlers = handlers_)
            for (const Handler& handler : *handlers) Guarded(where, [&] { handler(args...); });
    }

private:
    /// The list to change: a copy if a raise (or a copy of the signal) is reading the present one.
    std::vector<Handler>& Edit() {
        if (handlers_.use_count() != 1)
            handlers_ = std::make_shared<std::vector<Handler>>(handlers_ ? *handlers_ : std::vector<Handler>{});
        std::erase_if(*handlers_, [](const Handler& handler) { return !handler; });
        return *handlers_;
    }

    std::shared_ptr<std::vector<Handler>> handlers_;
};

}  // namespace lanehop
