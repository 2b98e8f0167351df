// Records: plain structs, described once, that go to and from JSON.
//
//     struct ExampleData : EDataBase { int score = 0; };
//     BOOST_DESCRIBE_STRUCT(ExampleData, (EDataBase), (score))
//
//     Prefs::SetString(kRecordName<ExampleData>, ToJson(data));
//     data = FromJson<ExampleData>(text);
//
// A member is a bool, number, enum (as its number), string, optional or shared_ptr (empty is null), vector, deque,
// array, set, map with string, integer or enum keys, another record, a Json, or a type with a JsonConverter.
// Inherited members lie flat, ahead of the record's own. On reading, unknown keys are ignored, a missing key keeps
// what was there, and so does a null for a member that cannot be null. Lists and maps are replaced, not merged.
#pragma once

#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include "engine/io/json.h"

namespace lanehop {

/// Specialise to give a type a form of its own, with `static Json Write(const T&)` and
/// `static void Read(const Json&, T&)`. Read also sees nulls.
template <class T>
struct JsonConverter;

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

namespace detail {

template <class T>
concept HasConverter = requires { sizeof(JsonConverter<T>); };
template <class T>
concept Nullable = requires(T value) {
    *value;
    value.reset();
};
template <class T>
concept MapLike = requires { typename T::mapped_type; };

template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

template <class T>
constexpr std::string_view UnqualifiedName() {
    std::string_view name = __PRETTY_FUNCTION__;  // "... [T = lanehop::Name]"
    name.remove_prefix(name.find("T = "));
    name = name.substr(0, name.find_first_of("<;]"));
    return name.substr(name.find_last_of(": ") + 1);
}

/// Throws the error again, with the place where it happened in front.
[[noreturn]] void RethrowAt(std::string_view place, const JsonError& error);
[[noreturn]] void ThrowOutOfRange(const Json& value);
/// Calls `read(member, target)` if the object has the key. Not a template, so each field costs little code.
void ReadField(const Json& object, const char* key, void* target, void (*read)(const Json&, void*));

}  // namespace detail

/// The type's name without its namespaces: "ExampleData".
template <class T>
inline constexpr std::string_view kRecordName = detail::UnqualifiedName<T>();

/// Calls `visit(name, member)` for each member, in order.
template <class T, class Visit>
    requires Record<std::remove_const_t<T>>
void ForEachField(T& record, Visit&& visit) {
    [&]<template <class...> class List, class... Field>(List<Field...>) {
        (visit(Field::name, record.*Field::pointer), ...);
    }(detail::Fields<std::remove_const_t<T>>{});
}

template <class T>
Json ToJsonValue(const T& value) {
    if constexpr (detail::HasConverter<T>) {
        return JsonConverter<T>::Write(value);
    } else if constexpr (Record<T>) {
        Json object = Json::Object();
        ForEachField(value, [&](const char* name, const auto& field) { object[name] = ToJsonValue(field); });
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_convertible_v<const T&, Json>) {
        return value;
    } else if constexpr (detail::Nullable<T>) {
        return value ? ToJsonValue(*value) : Json();
    } else if constexpr (detail::MapLike<T>) {
        // A map's keys are distinct, and so are their texts: no member needs looking up.
        std::vector<Json::Member> members;
        members.reserve(std::size(value));
        for (const auto& [key, entry] : value) members.push_back({ToJsonValue(key).AsString(), ToJsonValue(entry)});
        return Json::Object(std::move(members));
    } else {
        static_assert(std::ranges::range<T>, "describe this type with BOOST_DESCRIBE_STRUCT, or give it a converter");
        Json array = Json::Array();
        for (const auto& item : value) array.Add(ToJsonValue(item));
        return array;
    }
}

template <class T>
T FromJsonValue(const Json& json);

/// Reads into an existing value. Throws JsonError, and may by then have changed some members.
template <class T>
void PopulateFromValue(const Json& json, T& value) {
    if constexpr (detail::HasConverter<T>) {
        JsonConverter<T>::Read(json, value);
    } else if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (detail::Nullable<T>) {
        using Held = std::remove_reference_t<decltype(*value)>;
        if (json.IsNull()) return value.reset();
        if constexpr (std::same_as<T, std::optional<Held>>) {
            value = FromJsonValue<Held>(json);
        } else {
            value = std::make_unique<Held>(FromJsonValue<Held>(json));
        }
    } else if (json.IsNull()) {
        return;
    } else if constexpr (Record<T>) {
        if (json.Members().empty()) return;
        ForEachField(value, [&]<class Field>(const char* name, Field& field) {
            detail::ReadField(json, name, &field, [](const Json& member, void* target) {
                PopulateFromValue(member, *static_cast<Field*>(target));
            });
        });
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(FromJsonValue<std::underlying_type_t<T>>(json));
    } else if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::same_as<T, std::uint64_t>) {
        value = json.AsUInt64();
    } else if constexpr (std::integral<T>) {
        const std::int64_t number = json.AsInt64();
        if (static_cast<std::int64_t>(static_cast<T>(number)) != number) detail::ThrowOutOfRange(json);
        value = static_cast<T>(number);
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(json.AsDouble());
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.AsString();
    } else if constexpr (detail::MapLike<T>) {
        using Entries = std::vector<std::pair<typename T::key_type, typename T::mapped_type>>;
        if constexpr (requires(Entries entries) { value.Assign(std::move(entries)); }) {
            // A map whose look-ups are linear is filled at once.
            Entries entries;
            entries.reserve(json.Members().size());
            for (const auto& [key, entry] : json.Members())
                entries.emplace_back(FromJsonValue<typename T::key_type>(key),
                                     FromJsonValue<typename T::mapped_type>(entry));
            value.Assign(std::move(entries));
        } else {
            value.clear();
            for (const auto& [key, entry] : json.Members())
                value[FromJsonValue<typename T::key_type>(key)] = FromJsonValue<typename T::mapped_type>(entry);
        }
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
        for (const Json& item : json.Items()) value.insert(value.end(), FromJsonValue<typename T::value_type>(item));
    } else {
        // A fixed array: surplus items are dropped, and missing ones keep what was there.
        const auto items = json.Items();
        for (std::size_t i = 0; i < items.size() && i < std::size(value); ++i) PopulateFromValue(items[i], value[i]);
    }
}

template <class T>
T FromJsonValue(const Json& json) {
    T value{};
    PopulateFromValue(json, value);
    return value;
}

template <class T>
std::string ToJson(const T& value, JsonLayout layout = JsonLayout::Compact) {
    return ToJsonValue(value).Dump(layout);
}

/// Reads text into an existing value. Throws JsonError: "ExampleData: score: expected an integer, found []".
template <class T>
void Populate(std::string_view text, T& value, const JsonLimits& limits = {}) {
    try {
        PopulateFromValue(Json::Parse(text, limits), value);
    } catch (const JsonError& error) {
        detail::RethrowAt(kRecordName<T>, error);
    }
}

/// Throws JsonError. The text "null" gives a default T; ask for an optional to tell the two apart.
template <class T>
T FromJson(std::string_view text, const JsonLimits& limits = {}) {
    T value{};
    Populate(text, value, limits);
    return value;
}

/// Nothing where FromJson would throw, and for the text "null".
template <class T>
std::optional<T> TryFromJson(std::string_view text, const JsonLimits& limits = {}) {
    try {
        return FromJson<std::optional<T>>(text, limits);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace lanehop
