// First-in, first-out queues for any thread.
#pragma once

#include <algorithm>
#include <deque>
#include <iterator>
#include <mutex>
#include <optional>
#include <vector>

namespace lanehop {

template <class T>
class VQueue {
public:
    void Enqueue(T entry) {
        const std::scoped_lock lock(mutex_);
        entries_.push_back(std::move(entry));
    }
    void EnqueueAll(std::vector<T> entries) {
        const std::scoped_lock lock(mutex_);
        std::ranges::move(entries, std::back_inserter(entries_));
    }
    std::optional<T> TryDequeue() {
        const std::scoped_lock lock(mutex_);
        if (entries_.empty()) return std::nullopt;
        T head = std::move(entries_.front());
        entries_.pop_front();
        return head;
    }
    /// Takes out the first equal entry, if any.
    void Remove(const T& entry) {
        const std::scoped_lock lock(mutex_);
        if (const auto found = std::ranges::find(entries_, entry); found != entries_.end()) entries_.erase(found);
    }
    void RemoveIf(auto predicate) {
        const std::scoped_lock lock(mutex_);
        std::erase_if(entries_, predicate);
    }
    /// Takes every entry, oldest first.
    std::vector<T> Clear() {
        const std::scoped_lock lock(mutex_);
        std::vector<T> all(std::move_iterator(entries_.begin()), std::move_iterator(entries_.end()));
        entries_.clear();
        return all;
    }
    /// A copy, oldest first.
    std::vector<T> Snapshot() const {
        const std::scoped_lock lock(mutex_);
        return {entries_.begin(), entries_.end()};
    }

protected:
    mutable std::mutex mutex_;
    std::deque<T> entries_;
};

/// Enqueue drops the oldest entry when more than `maxSize` are already held, so single adds keep `maxSize` + 1.
/// EnqueueAll drops nothing.
template <class T>
class VLimitQueue : public VQueue<T> {
public:
    explicit VLimitQueue(std::size_t maxSize) : maxSize_(maxSize) {}

    void Enqueue(T entry) {
        const std::scoped_lock lock(this->mutex_);
        if (this->entries_.size() > maxSize_) this->entries_.pop_front();
        this->entries_.push_back(std::move(entry));
    }

private:
    std::size_t maxSize_;
};

}  // namespace lanehop
