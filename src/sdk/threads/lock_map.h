// Re-entrant locks, one per key, and one lock over all keys. A key's lock exists only while it is held.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace lanehop {

template <class K>
class LockMap {
    struct ReleaseKey {
        K key;
        void operator()(LockMap* map) const { map->Unlock(key); }
    };
    struct ReleaseAll {
        void operator()(LockMap* map) const { map->UnlockAll(); }
    };

public:
    // Each lets go when it is destroyed.
    using LockKey = std::unique_ptr<LockMap, ReleaseKey>;
    using LockAllKey = std::unique_ptr<LockMap, ReleaseAll>;

    [[nodiscard]] LockKey Lock(const K& key) {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [&] { return Take(key); });
        return {this, {key}};
    }
    /// Empty when the caller would have to wait.
    [[nodiscard]] LockKey TryLock(const K& key) {
        const std::scoped_lock lock(mutex_);
        return {Take(key) ? this : nullptr, {key}};
    }
    /// Waits until no key is held, so the caller must hold none.
    [[nodiscard]] LockAllKey LockAll() {
        std::unique_lock lock(mutex_);
        ++wantingAll_;
        released_.wait(lock, [&] { return holds_.empty() && !allHeld_; });
        allHeld_ = true;
        return LockAllKey(this);
    }

private:
    struct Hold {
        std::thread::id thread;
        int depth = 0;
    };

    bool Take(const K& key) {
        const auto self = std::this_thread::get_id();
        // LockAll keeps newcomers out, but a thread it is waiting for must be able to finish.
        const auto isOwn = [&](const auto& entry) { return entry.second.thread == self; };
        if (wantingAll_ > 0 && std::ranges::none_of(holds_, isOwn)) return false;

        Hold& hold = holds_.try_emplace(key, Hold{self}).first->second;
        if (hold.thread != self) return false;
        ++hold.depth;
        return true;
    }
    void Unlock(const K& key) {
        const std::scoped_lock lock(mutex_);
        if (--holds_.at(key).depth > 0) return;
        holds_.erase(key);
        released_.notify_all();
    }
    void UnlockAll() {
        const std::scoped_lock lock(mutex_);
        --wantingAll_;
        allHeld_ = false;
        released_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable released_;
    std::map<K, Hold> holds_;
    int wantingAll_ = 0;
    bool allHeld_ = false;
};

}  // namespace lanehop
