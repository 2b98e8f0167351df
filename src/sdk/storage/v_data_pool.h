// All that the SDK remembers between runs: values as JSON text under text keys, in one file that is read on first use
// and written at each game stop. Safe on any thread; the operations on one key are atomic.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/io/record.h"
#include "sdk/host/v_singleton.h"
#include "sdk/storage/v_file.h"
#include "sdk/threads/v_concurrent_dict.h"

namespace lanehop {

class VDataPool : public VSingleton<VDataPool> {
public:
    VDataPool();

    bool HasKey(const std::string& key) const { return cache_.ContainsKey(key); }
    void Delete(const std::string& key) { cache_.Remove(key); }

    template <class T>
    void Save(const std::string& key, const T& value) {
        cache_.Add(key, ToJson(value));
    }

    /// The fallback also stands in for a text that is not a T.
    template <class T>
    T GetOrDefault(const std::string& key, T fallback) const {
        return Read<T>(key).value_or(std::move(fallback));
    }
    /// Stores `value` unless a T is there already.
    template <class T>
    T GetOrSet(const std::string& key, T value) {
        const auto held = cache_.Lock(key);
        if (auto stored = Read<T>(key)) return std::move(*stored);
        Save(key, value);
        return value;
    }

    /// Stores and gives `function(old)`; `old` is an empty optional when no T is there.
    template <class T>
    T Compute(const std::string& key, auto function) {
        const auto held = cache_.Lock(key);
        T value = function(Read<T>(key));
        Save(key, value);
        return value;
    }
    /// Adds to a stored number, which begins at 0, and gives the sum.
    template <class T>
    T Increase(const std::string& key, T amount) {
        return Compute<T>(key, [&](std::optional<T> old) { return old.value_or(0) + amount; });
    }

    /// When the key is absent, stores `function()`. Gives whether it did, and the value; throws if that is not a T.
    template <class T>
    std::pair<bool, T> ComputeIfAbsent(const std::string& key, auto function) {
        const auto [computed, text] = cache_.ComputeIfAbsent(key, [&] { return ToJson<T>(function()); });
        return {computed, FromJson<T>(*text)};
    }
    /// When the key is absent, calls `action`, which stores what it wants. Gives whether it did.
    bool IfAbsent(const std::string& key, auto action) {
        return cache_.ComputeIfAbsent(key, [&] { action(); }).first;
    }

    /// When the key is present, stores `function(value)`, or only calls a function that returns void. A text that is
    /// not a T, or a function that throws, removes the key. Gives whether it was present, and the last good value.
    template <class T>
    std::pair<bool, T> ComputeIfPresent(const std::string& key, auto function) {
        T value{};
        const auto outcome = cache_.ComputeIfPresent(key, [&](const std::string& text) {
            try {
                value = FromJson<T>(text);
                if constexpr (std::is_void_v<decltype(function(value))>) {
                    function(std::as_const(value));
                } else {
                    Save(key, value = function(std::as_const(value)));
                }
            } catch (const std::exception&) {
                Delete(key);
            }
        });
        return {outcome.first, std::move(value)};
    }

    /// Writes the file.
    void SaveData() const;

private:
    template <class T>
    std::optional<T> Read(const std::string& key) const {
        const auto text = cache_.TryGet(key);
        // Only an optional can be null; for any other type that is no value.
        if (!text || (*text == "null" && !detail::Nullable<T>)) return std::nullopt;
        try {
            return FromJson<T>(*text);
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }

    VFile file_{"Sdk/Data"};
    VConcurrentDict<std::string, std::string> cache_;
};

}  // namespace lanehop
