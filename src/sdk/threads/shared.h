// A value that one thread writes while others read it. Readers get a copy.
#pragma once

#include <mutex>
#include <utility>

namespace lanehop {

template <class T>
class Shared {
public:
    T Get() const {
        const std::scoped_lock lock(mutex_);
        return value_;
    }
    void Set(T value) {
        const std::scoped_lock lock(mutex_);
        value_ = std::move(value);
    }

private:
    mutable std::mutex mutex_;
    T value_{};
};

}  // namespace lanehop
