// A map for any thread, whose read-modify-write operations are atomic per key.
//
// A function passed in runs with its key locked: it may use the map again, but must not call Clear or wait for a
// thread that needs the key. If it throws, the entry is unchanged. Reads never wait for such a function.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <utility>

#include "sdk/threads/lock_map.h"

namespace lanehop {

template <class K, class V>
class VConcurrentDict {
public:
    /// Whether the function was called, and the key's value afterwards.
    using Outcome = std::pair<bool, std::optional<V>>;

    VConcurrentDict() = default;
    explicit VConcurrentDict(std::map<K, V> entries) : entries_(std::move(entries)) {}

    std::optional<V> TryGet(const K& key) const {
        const std::shared_lock lock(mutex_);
        const auto entry = entries_.find(key);
        return entry == entries_.end() ? std::nullopt : std::optional(entry->second);
    }
    V GetOrDefault(const K& key, V fallback) const { return TryGet(key).value_or(std::move(fallback)); }
    bool ContainsKey(const K& key) const {
        const std::shared_lock lock(mutex_);
        return entries_.contains(key);
    }
    std::map<K, V> Snapshot() const {
        const std::shared_lock lock(mutex_);
        return entries_;
    }

    /// Stores `function(old value, if any)`; an empty result removes the key.
    std::optional<V> Compute(const K& key, auto function) {
        const auto held = Lock(key);
        std::optional<V> value = function(TryGet(key));
        const std::scoped_lock lock(mutex_);
        if (value) {
            entries_.insert_or_assign(key, *value);
        } else {
            entries_.erase(key);
        }
        return value;
    }
    /// Stores `function(old value)`. A function that returns void changes nothing.
    Outcome ComputeIfPresent(const K& key, auto function) {
        const auto held = Lock(key);
        const std::optional<V> old = TryGet(key);
        return old ? Apply(key, [&] { return function(*old); }) : Outcome{};
    }
    /// Stores `function()`. A function that returns void stores what it wants by itself.
    Outcome ComputeIfAbsent(const K& key, auto function) {
        const auto held = Lock(key);
        std::optional<V> old = TryGet(key);
        return old ? Outcome{false, std::move(old)} : Apply(key, function);
    }

    V GetOrSet(const K& key, V value) {
        if (auto present = TryGet(key)) return std::move(*present);
        return *ComputeIfAbsent(key, [&] { return std::move(value); }).second;
    }
    /// Inserts or overwrites.
    void Add(const K& key, V value) {
        Compute(key, [&](const auto&) { return std::move(value); });
    }
    /// Overwrites only a key that is there.
    bool Replace(const K& key, V value) {
        return ContainsKey(key) && ComputeIfPresent(key, [&](const V&) { return std::move(value); }).first;
    }
    bool Contains(const K& key, const V& value) {
        const auto held = Lock(key);
        return TryGet(key) == value;
    }
    /// Gives the value that was removed, if any.
    std::optional<V> Remove(const K& key) {
        const auto held = Lock(key);
        const std::scoped_lock lock(mutex_);
        auto entry = entries_.extract(key);
        return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
    }
    void Clear() {
        const auto held = locks_.LockAll();
        const std::scoped_lock lock(mutex_);
        entries_.clear();
    }

    /// Keeps other threads' changes off the key for as long as the result lives.
    [[nodiscard]] auto Lock(const K& key) { return locks_.Lock(key); }

private:
    Outcome Apply(const K& key, auto function) {
        if constexpr (std::is_void_v<decltype(function())>) {
            function();
            return {true, TryGet(key)};
        } else {
            return {true, Compute(key, [&](const auto&) { return function(); })};
        }
    }

    LockMap<K> locks_;
    mutable std::shared_mutex mutex_;  // held only for a single look-up or store
    std::map<K, V> entries_;
};

}  // namespace lanehop
