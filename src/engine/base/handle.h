// The weak reference to an Object. It reads as empty once the object is gone, so it cannot dangle.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

namespace lanehop {

class Object;

namespace detail {
using Lifeline = std::shared_ptr<const bool>;
const Lifeline& LifelineOf(const Object& object);
[[noreturn]] void ThrowEmptyHandle();
}  // namespace detail

/// T is an Object, or an interface that the object implements.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* target) : target_(target) {
        if (target) alive_ = detail::LifelineOf(dynamic_cast<const Object&>(*target));
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U& target) : Handle(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : target_(other.Get()), alive_(other.alive_) {}

    /// Null when empty or gone.
    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// These throw when the object is gone, which ends the routine or callback that tried, and is logged.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyHandle();
        return *target;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Handle;

    T* target_ = nullptr;
    detail::Lifeline alive_;
};

template <class T>
Handle(T*) -> Handle<T>;
template <std::derived_from<Object> T>
Handle(T&) -> Handle<T>;

}  // namespace lanehop
