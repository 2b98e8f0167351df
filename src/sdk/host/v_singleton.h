// The SDK's single instances. Each is made on first use, on any thread, and lives until Vespar::Reset.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/base/immortal.h"

namespace lanehop {

namespace VSingletons {

/// Notes how to destroy an instance that has just been made.
void Remember(void (*destroy)());
/// Newest first. No other thread may be running.
void DestroyAll();

}  // namespace VSingletons

template <class T>
class VSingleton {
public:
    static T& Instance() {
        Slot& slot = Immortal<Slot>();
        if (Exists()) return *slot.instance;

        const std::scoped_lock lock(slot.creating);
        if (!slot.instance) {
            slot.instance = std::make_unique<T>();
            slot.ready = true;
            VSingletons::Remember([] {
                Immortal<Slot>().ready = false;
                Immortal<Slot>().instance.reset();
            });
        }
        return *slot.instance;
    }

    /// Whether anybody has used it yet.
    static bool Exists() { return Immortal<Slot>().ready; }

private:
    struct Slot {
        std::mutex creating;
        std::atomic<bool> ready = false;
        std::unique_ptr<T> instance;
    };
};

}  // namespace lanehop
