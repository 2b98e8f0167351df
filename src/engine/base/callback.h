// A stored call that dies with its owner.
//
//     button.OnClick(Bind(&Popup::OnBuy));             // a method; can be found again by (object, method)
//     button.OnClick(Bind([this, n] { Select(n); }));  // a lambda; never called once `this` is gone
//     button.OnClick([] { Application::Quit(); });     // captures nothing, so it needs no owner
//
// A lambda that captures anything must come from some Object's Bind. Other objects it captures are Handles.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/base/handle.h"

namespace lanehop {

namespace detail {

/// The bytes of a function or method pointer; all zero for a lambda.
using CodeId = std::array<std::byte, 2 * sizeof(void*)>;

template <class Pointer>
CodeId IdOf(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof(CodeId));
    CodeId id{};
    std::memcpy(id.data(), &pointer, sizeof pointer);
    return id;
}

template <class F>
concept Stateless = std::is_empty_v<F> || std::is_function_v<std::remove_pointer_t<F>>;

}  // namespace detail

/// What Object::Bind returns; it converts to any Callback that can call it.
template <class F>
struct Bound {
    Handle<const Object> owner;
    F function;
    detail::CodeId id{};
};

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
    /// A handler may leave out all the arguments.
    template <class F>
    static constexpr bool kAccepts = std::is_invocable_r_v<R, F&, Args...> || std::is_invocable_r_v<R, F&>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires kAccepts<F>
    Callback(Bound<F> bound)
        : function_(Wrap(std::move(bound.function))), owner_(std::move(bound.owner)), owned_(true), id_(bound.id) {}

    template <detail::Stateless F>
        requires kAccepts<F>
    Callback(F function) : function_(Wrap(function)) {
        if constexpr (std::is_pointer_v<F>) id_ = detail::IdOf(function);
    }

    /// False when empty or when the owner is gone.
    explicit operator bool() const { return function_ && (!owned_ || owner_); }

    /// An empty or dead callback does nothing and gives R{}. A callback may overwrite itself while it runs.
    R operator()(Args... args) const {
        if (!*this) return R();
        const auto function = function_;
        return (*function)(std::forward<Args>(args)...);
    }

    bool IsOwnedBy(const Object& owner) const { return owner_.Get() == &owner; }

    /// The same method of the same object, the same free function, or copies of one callback.
    friend bool operator==(const Callback& a, const Callback& b) {
        if (a.function_ == b.function_) return true;
        return a.id_ != detail::CodeId{} && a.id_ == b.id_ && a.owner_ == b.owner_;
    }

private:
    using Function = std::function<R(Args...)>;

    template <class F>
    static std::shared_ptr<const Function> Wrap(F function) {
        if constexpr (std::is_invocable_r_v<R, F&, Args...>) {
            return std::make_shared<Function>(std::move(function));
        } else {
            return std::make_shared<Function>([f = std::move(function)](Args...) mutable { return f(); });
        }
    }

    std::shared_ptr<const Function> function_;
    Handle<const Object> owner_;
    bool owned_ = false;
    detail::CodeId id_{};
};

using Action = Callback<void()>;

}  // namespace lanehop
