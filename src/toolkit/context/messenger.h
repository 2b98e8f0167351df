// The message hub: the type of a message is its channel.
//
//     Messenger::Subscribe<GoldReward>(Bind(&Hud::OnGold));  // void OnGold(const GoldReward&), or void OnGold()
//     Messenger::Send(GoldReward{50});
//
// An Object (a feature that announces itself, say) travels as a pointer, which is null in a plain "refresh":
//
//     Messenger::Subscribe<WrapperLive>(Bind(&Hud::OnLives));  // void OnLives(WrapperLive*), or void OnLives()
//     Messenger::Send(this);
//     Messenger::Send<WrapperLive>();
#pragma once

#include <concepts>
#include <memory>
#include <tuple>
#include <typeindex>

#include "engine/base/object.h"

namespace lanehop {

/// A send reaches those who were subscribed when it began, in order. A handler that throws is logged and ends that
/// delivery; the sender never hears of it. A subscription dies with its owner.
class Messenger {
    template <class T>
    using Argument = std::conditional_t<std::derived_from<T, Object>, T*, const T&>;
    template <class... T>
    using Handler = std::type_identity_t<Callback<void(Argument<T>...)>>;

public:
    /// A handler subscribed twice is called twice. Several types make a channel of their own, with as many arguments.
    template <class... T>
    static void Subscribe(Handler<T...> handler) {
        Add(KeyOf<T...>(), std::make_shared<Listener<T...>>(std::move(handler)));
    }
    /// Takes back the handler's first subscription, if any.
    template <class... T>
    static void UnSubscribe(Handler<T...> handler) {
        Remove(KeyOf<T...>(), Listener<T...>(std::move(handler)));
    }

    template <class First, class... Rest>
        requires(!std::derived_from<First, Object> && !std::is_pointer_v<First> &&
                 !std::same_as<First, std::type_info> && !std::same_as<First, std::type_index>)
    static void Send(const First& first, const Rest&... rest) {
        const std::tuple<const First&, const Rest&...> values(first, rest...);
        Deliver(KeyOf<First, Rest...>(), {.values = &values});
    }
    template <std::derived_from<Object> T>
    static void Send(T* object) {
        Send(typeid(T), object);
    }
    /// A message with nothing to say: a null Object, or a value left at its defaults.
    template <class T>
    static void Send() {
        Send<T>(std::conditional_t<std::derived_from<T, Object>, T*, T>{});
    }

    /// The channel of an Object type that is known only at run time.
    static void Subscribe(std::type_index type, Callback<void(Object*)> handler);
    static void UnSubscribe(std::type_index type, Callback<void(Object*)> handler);
    static void Send(std::type_index type, Object* object) { Deliver(type, {.object = object}); }

    /// Drops every subscription, as the end of the process would.
    static void Reset();

private:
    struct Parcel {
        Object* object = nullptr;
        const void* values = nullptr;  // a tuple of references to the channel's types
    };

    struct Subscription {
        virtual ~Subscription() = default;
        virtual void Receive(Parcel parcel) const = 0;
        virtual bool IsAlive() const = 0;
        virtual bool IsSameAs(const Subscription& other) const = 0;
    };

    template <class... T>
    struct Listener : Subscription {
        explicit Listener(Handler<T...> handler) : handler(std::move(handler)) {}

        void Receive(Parcel parcel) const override {
            if constexpr ((std::derived_from<T, Object> && ...)) {
                handler(dynamic_cast<T*>(parcel.object)...);
            } else if (parcel.values) {
                std::apply(handler, *static_cast<const std::tuple<const T&...>*>(parcel.values));
            }
        }
        bool IsAlive() const override { return static_cast<bool>(handler); }
        bool IsSameAs(const Subscription& other) const override {
            const auto* listener = dynamic_cast<const Listener*>(&other);
            return listener && listener->handler == handler;
        }

        Handler<T...> handler;
    };

    template <class First, class... Rest>
    static std::type_index KeyOf() {
        return typeid(std::conditional_t<sizeof...(Rest) == 0, First, std::tuple<First, Rest...>>);
    }

    struct Channels;
    static void Add(std::type_index key, std::shared_ptr<const Subscription> subscription);
    static void Remove(std::type_index key, const Subscription& subscription);
    static void Deliver(std::type_index key, Parcel parcel);
};

/// Small messages that have no other home.
namespace MessageCenter {

/// Boosters hide the trails of VIP vehicles while they rearrange the board.
struct ChangeVIPCarTrailRendererState {
    bool newState = false;
};

}  // namespace MessageCenter

}  // namespace lanehop
