// A map that is walked in the order its keys were added. Look-ups are linear: it is for up to a few hundred entries,
// though Assign fills it with many at once in n log n.
#pragma once

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lanehop {

/// As with a vector, adding or erasing invalidates references and iterators.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : entries_(entries) {}

    /// Null when the key is absent.
    const Value* Find(const auto& key) const {
        for (const auto& entry : entries_)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool contains(const auto& key) const { return Find(key) != nullptr; }

    const Value& at(const auto& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("no such key");
    }
    Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    /// Appends a default value when the key is absent.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries_.emplace_back(key, Value{}).second;
    }
    /// What adding each entry with operator[] would leave, without a look-up for each: a repeated key keeps its first
    /// place and takes its last value.
    void Assign(std::vector<value_type> entries)
        requires std::totally_ordered<Key>
    {
        entries_.clear();
        entries_.reserve(entries.size());
        std::map<Key, std::size_t> places;
        for (value_type& entry : entries) {
            const auto [place, fresh] = places.try_emplace(entry.first, entries_.size());
            if (fresh) {
                entries_.push_back(std::move(entry));
            } else {
                entries_[place->second].second = std::move(entry.second);
            }
        }
    }
    /// Whether the key was there.
    bool erase(const auto& key) {
        const auto found = std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
        if (found == end()) return false;
        entries_.erase(found);
        return true;
    }
    void clear() { entries_.clear(); }

    /// Copies, safe to walk while the map changes.
    std::vector<Key> Keys() const { return Column(&value_type::first); }
    std::vector<Value> Values() const { return Column(&value_type::second); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    template <class T>
    std::vector<T> Column(T value_type::*member) const {
        std::vector<T> column;
        column.reserve(entries_.size());
        for (const auto& entry : entries_) column.push_back(entry.*member);
        return column;
    }

    std::vector<value_type> entries_;
};

}  // namespace lanehop
