// A live view of a map that can be handed out without handing out the right to change it.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace lanehop {

/// The map must outlive the view.
template <class Map>
class ReadOnlyDictionary {
public:
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;
    using Pair = std::pair<Key, Value>;

    explicit ReadOnlyDictionary(const Map& dictionary) : dictionary_(dictionary) {}
    // Stops a view from being made on a temporary map, whose end would leave the reference
    // dangling.
    explicit ReadOnlyDictionary(Map&&) = delete;

    bool ContainsKey(const Key& key) const { return dictionary_.contains(key); }
    // An empty optional never equals a value, so a missing key gives false without a case of its
    // own.
    bool Contains(const Pair& pair) const { return TryGetValue(pair.first) == pair.second; }
    std::optional<Value> TryGetValue(const Key& key) const {
        // The value is copied out, so the result stays good when the map changes later.
        return ContainsKey(key) ? std::optional(dictionary_.at(key)) : std::nullopt;
    }
    /// Throws for a missing key.
    const Value& operator[](const Key& key) const { return dictionary_.at(key); }

    // Keys and Values walk the map in the same order, so entries at the same index belong together
    // while the map is unchanged.
    std::vector<Key> Keys() const { return Column<Key, 0>(); }
    std::vector<Value> Values() const { return Column<Value, 1>(); }
    std::size_t Count() const { return dictionary_.size(); }
    void CopyTo(std::span<Pair> array, std::size_t arrayIndex) const {
        // The index is checked first because the unsigned subtraction would wrap. With 5 slots and
        // index 3, a map of 2 fits and a map of 3 throws before anything is copied.
        if (arrayIndex > array.size() || Count() > array.size() - arrayIndex) throw std::out_of_range("no room");
        std::copy(begin(), end(), array.begin() + arrayIndex);
    }
    auto begin() const { return dictionary_.begin(); }
    auto end() const { return dictionary_.end(); }

    static constexpr bool IsReadOnly() { return true; }
    // The calls that would change a map can be made here, but they throw std::logic_error.
    [[noreturn]] void Add(const Key&, const Value&) { Refuse(); }
    [[noreturn]] void Add(const Pair&) { Refuse(); }
    [[noreturn]] void Set(const Key&, const Value&) { Refuse(); }
    [[noreturn]] void Remove(const Key&) { Refuse(); }
    [[noreturn]] void Remove(const Pair&) { Refuse(); }
    [[noreturn]] void Clear() { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("This dictionary is read-only"); }

    template <class T, int Index>
    std::vector<T> Column() const {
        std::vector<T> column;
        for (const auto& entry : dictionary_) column.push_back(std::get<Index>(entry));
        return column;
    }

    // As a reference it cannot be rebound, so a view can be copied but not assigned.
    const Map& dictionary_;
};

}  // namespace lanehop
