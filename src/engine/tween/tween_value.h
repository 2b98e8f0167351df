// The kinds of value a tween can move. Inside, each travels as four numbers.
#pragma once

#include <concepts>
#include <functional>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace lanehop {

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                    std::same_as<T, Color>;

namespace detail {

/// Doubles, so that a counter ends on its exact number however large.
using Packed = glm::dvec4;

inline Packed Pack(double value) { return Packed(value); }
inline Packed Pack(Vec2 value) { return {value, 0, 0}; }
inline Packed Pack(Vec3 value) { return {value, 0}; }
inline Packed Pack(Color value) { return {value.r, value.g, value.b, value.a}; }

template <Tweenable T>
T Unpack(Packed packed) {
    if constexpr (std::same_as<T, int>) {
        return RoundToInt(packed.x);
    } else if constexpr (std::same_as<T, float>) {
        return static_cast<float>(packed.x);
    } else if constexpr (std::same_as<T, Color>) {
        const Vec4 channels(packed);
        return {channels.r, channels.g, channels.b, channels.a};
    } else {
        return T(packed);
    }
}

/// How a tween reads and writes its value.
struct Channel {
    std::function<Packed()> get;
    std::function<void(Packed)> set;
    int size = 0;  // how many of the four numbers are in use
};

template <Tweenable T>
Channel MakeChannel(auto get, auto set) {
    return {[get = std::move(get)]() mutable { return Pack(static_cast<T>(get())); },
            [set = std::move(set)](Packed value) mutable { set(Unpack<T>(value)); }, sizeof(T) / sizeof(float)};
}

float AlphaOf(const auto& object) {
    if constexpr (requires { object.Alpha(); }) {
        return object.Alpha();
    } else {
        return object.GetColor().a;
    }
}

void SetAlphaOf(auto& object, float alpha) {
    if constexpr (requires { object.SetAlpha(alpha); }) {
        object.SetAlpha(alpha);
    } else {
        object.SetColor(object.GetColor().WithAlpha(alpha));
    }
}

}  // namespace detail

}  // namespace lanehop
