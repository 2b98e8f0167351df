// Checks a record that came from outside against the rules its kind must keep, before it has any effect.
//
//     const RecordRules rules{{
//         {"ExampleData", "score", FieldRule::Required},
//         {"ExampleData", "level", FieldRule::AtLeast, 1},
//         {"ExampleData", "level", FieldRule::AtMost, 9999},
//     }};
//     CheckRecord(payload, FromJsonValue<ExampleData>(payload), rules);  // throws JsonError: "score: is missing"
//
// Beyond what reading already demands, every record is held to these, whatever its rules say:
// - a number is a JSON number (never text), a string is a string and a flag is a flag;
// - a number is 0 or more, unless its field may have any sign, and a fraction lies within the range of an int;
// - a record of null stands only where its kind requires no field.
// A field's rules apply to what it holds, also inside lists, maps and optionals. Rules named for a base record apply
// to every record built on it.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/record.h"

namespace lanehop {

struct FieldRule {
    enum Kind {
        Required,   // present, and not null
        AtLeast,    // a number of `bound` or more
        AtMost,     // a number of `bound` or less
        AnySign,    // a number that may be below 0
        KeysFrom,   // a map whose keys are all in `keys`
        Longest,    // a text of at most `bound` bytes
        MostItems,  // a list or a map of at most `bound` entries
    };

    std::string_view record;  // its kRecordName
    std::string_view field;
    Kind kind;
    std::int64_t bound = 0;
    std::span<const std::string_view> keys = {};
};

/// A table of rules; it is kept by reference, so a static table serves best.
class RecordRules {
public:
    RecordRules() = default;
    explicit RecordRules(std::span<const FieldRule> rules) : rules_(rules) {}

    /// The rules of the field, or of a field of that name in a base record of the one named.
    template <class Visit>
    void ForField(std::span<const std::string_view> records, std::string_view field, Visit&& visit) const {
        for (const FieldRule& rule : rules_)
            if (rule.field == field && Names(records, rule.record)) visit(rule);
    }
    template <class Visit>
    void ForRecord(std::span<const std::string_view> records, Visit&& visit) const {
        for (const FieldRule& rule : rules_)
            if (Names(records, rule.record)) visit(rule);
    }

private:
    static bool Names(std::span<const std::string_view> records, std::string_view name) {
        for (std::string_view record : records)
            if (record == name) return true;
        return false;
    }

    std::span<const FieldRule> rules_;
};

namespace detail {

/// What applies to a value: the limits its field sets.
struct FieldLimits {
    std::int64_t least = 0;
    std::optional<std::int64_t> most;
    bool anySign = false;
    std::span<const std::string_view> keys;
    bool keysChecked = false;
    std::optional<std::int64_t> longest;
    std::optional<std::int64_t> mostItems;
};

[[noreturn]] void ThrowFault(std::string_view fault);
void CheckNumber(const Json& raw, double value, const FieldLimits& limits);
void CheckKey(std::string_view key, const FieldLimits& limits);
void CheckCount(std::size_t entries, const FieldLimits& limits);

template <class T>
void CollectNames(std::vector<std::string_view>& names) {
    names.push_back(kRecordName<T>);
    using Bases = boost::describe::describe_bases<T, boost::describe::mod_any_access>;
    boost::mp11::mp_for_each<Bases>([&](auto base) { CollectNames<typename decltype(base)::type>(names); });
}

template <class T>
void CheckValue(const Json& raw, const T& value, const RecordRules& rules, const FieldLimits& limits);

/// A record of null is refused where its kind requires a field: reading it would keep a blank record.
template <class T>
void CheckFields(const Json& raw, const T& record, const RecordRules& rules) {
    if (!raw.IsNull() && !raw.IsObject()) ThrowFault("expected an object, found " + raw.Dump().substr(0, 40));
    std::vector<std::string_view> names;
    CollectNames<T>(names);
    rules.ForRecord(names, [&](const FieldRule& rule) {
        if (rule.kind != FieldRule::Required) return;
        if (raw.IsNull()) ThrowFault("is null");
        if (const Json* member = raw.Find(rule.field); !member || member->IsNull())
            RethrowAt(rule.field, JsonError("is missing"));
    });
    if (raw.IsNull()) return;
    ForEachField(record, [&](const char* name, const auto& field) {
        const Json* member = raw.Find(name);
        if (!member) return;
        FieldLimits limits;
        rules.ForField(names, name, [&](const FieldRule& rule) {
            if (rule.kind == FieldRule::AtLeast) limits.least = rule.bound;
            if (rule.kind == FieldRule::AtMost) limits.most = rule.bound;
            if (rule.kind == FieldRule::AnySign) limits.anySign = true;
            if (rule.kind == FieldRule::KeysFrom) limits.keys = rule.keys, limits.keysChecked = true;
            if (rule.kind == FieldRule::Longest) limits.longest = rule.bound;
            if (rule.kind == FieldRule::MostItems) limits.mostItems = rule.bound;
        });
        try {
            CheckValue(*member, field, rules, limits);
        } catch (const JsonError& error) {
            RethrowAt(name, error);
        }
    });
}

template <class T>
void CheckValue(const Json& raw, const T& value, const RecordRules& rules, const FieldLimits& limits) {
    if constexpr (HasConverter<T> || std::same_as<T, Json>) {
        // Its own form: whoever reads it further checks it.
    } else if constexpr (Nullable<T>) {
        if (value) CheckValue(raw, *value, rules, limits);
    } else if constexpr (Record<T>) {
        CheckFields(raw, value, rules);  // null only where nothing is required
    } else if (raw.IsNull()) {
        // Reading kept what was there.
    } else if constexpr (std::same_as<T, bool>) {
        if (!raw.IsBool()) ThrowFault("expected true or false, found " + raw.Dump().substr(0, 40));
    } else if constexpr (std::is_enum_v<T> || std::integral<T> || std::floating_point<T>) {
        if constexpr (std::is_enum_v<T>) {
            CheckNumber(raw, static_cast<double>(static_cast<std::underlying_type_t<T>>(value)), limits);
        } else {
            CheckNumber(raw, static_cast<double>(value), limits);
        }
    } else if constexpr (std::same_as<T, std::string>) {
        if (!raw.IsString()) ThrowFault("expected a string, found " + raw.Dump().substr(0, 40));
        if (limits.longest && static_cast<std::int64_t>(value.size()) > *limits.longest)
            ThrowFault(std::to_string(value.size()) + " bytes is longer than " + std::to_string(*limits.longest));
    } else if constexpr (MapLike<T>) {
        CheckCount(raw.Size(), limits);
        // Each entry is read again on its own: a look-up per key would be slow on a large map.
        for (const auto& [key, entry] : raw.Members()) {
            if (limits.keysChecked) CheckKey(key, limits);
            try {
                CheckValue(entry, FromJsonValue<typename T::mapped_type>(entry), rules, limits);
            } catch (const JsonError& error) {
                RethrowAt(key, error);
            }
        }
    } else {
        CheckCount(raw.Size(), limits);
        for (const Json& item : raw.Items())
            CheckValue(item, FromJsonValue<typename T::value_type>(item), rules, limits);
    }
}

}  // namespace detail

/// Throws JsonError, naming the field and the fault: "levelData: gold: -5 is below 0".
template <Record T>
void CheckRecord(const Json& raw, const T& record, const RecordRules& rules) {
    try {
        detail::CheckFields(raw, record, rules);
    } catch (const JsonError& error) {
        detail::RethrowAt(kRecordName<T>, error);
    }
}

/// Reads and checks in one step. Throws JsonError.
template <Record T>
T FromCheckedJson(const Json& raw, const RecordRules& rules) {
    T record = FromJsonValue<T>(raw);
    CheckRecord(raw, record, rules);
    return record;
}

}  // namespace lanehop
