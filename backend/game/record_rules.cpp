/*
 * Holds one client record against the row of its kind and throws std::invalid_argument at the
 * first fault, giving the path where a member is at fault. CheckRecord picks the row and joins its
 * own and shared rules; CheckMembers then walks the object and sends a value to Fits if a rule
 * names it, or to CheckUnnamed if none does and the object is not closed. Both return to
 * CheckMembers for nested objects, so the path grows on the way down. The record is only read,
 * never changed.
 */
#include "backend/game/record_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

namespace lanehop::backend {
namespace {

constexpr std::int64_t kIntMin = std::numeric_limits<int>::min(), kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kLatestTime = kLatestSecond * 1000;  // in milliseconds; a double holds it exactly

// Takes a number in any of the three forms Json stores: unsigned, signed or floating. `highest`
// must not be negative, since the unsigned branch casts it.
bool IsWhole(const Json& value, std::int64_t lowest, std::int64_t highest) {
    if (value.is_number_unsigned()) {
        const std::uint64_t number = value.get<std::uint64_t>();
        // The upper bound is tested first, while still unsigned: a number past the signed range
        // would turn negative in the cast that follows.
        return number <= static_cast<std::uint64_t>(highest) && static_cast<std::int64_t>(number) >= lowest;
    }
    if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        return number >= lowest && number <= highest;
    }
    if (!value.is_number_float()) return false;
    const double number = value.get<double>();
    // With bounds 0 and 4, 3.0 passes, 3.5 fails on trunc and 5.0 on the upper bound.
    return std::isfinite(number) && std::trunc(number) == number && number >= static_cast<double>(lowest) &&
           number <= static_cast<double>(highest);
}

bool IsText(const Json& value, std::size_t shortest, std::int64_t longest) {
    if (!value.is_string()) return false;
    const std::size_t length = value.get_ref<const std::string&>().size();
    return length >= shortest && length <= static_cast<std::uint64_t>(longest);
}

bool IsList(const Json& value, std::int64_t longest) {
    return value.is_array() && value.size() <= static_cast<std::uint64_t>(longest);
}

/// The game reads a fraction only within the range of an int.
bool IsFinite(const Json& value, double lowest) {
    // The bound on the absolute value also caps the top, so callers pass only the lower end: 0 for
    // an Amount, where 2.5 passes and -1 does not, and -2147483647 for a Real.
    return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= lowest &&
           std::abs(value.get<double>()) <= static_cast<double>(kIntMax);
}

// Each text must read on after "is not ", as every caller joins them.
const char* Expected(Holds holds) {
    switch (holds) {
        case Holds::Count: return "a whole number of 0 or more, within its bound";
        case Holds::Level: return "a whole number of 1 or more, within its bound";
        case Holds::Signed: return "a whole number of 32 bits";
        case Holds::Index: return "a whole number of -1 or more, within its bound";
        case Holds::Time: return "a whole number of milliseconds before the year 2400";
        case Holds::End: return "a whole number of seconds before the year 2400";
        case Holds::Amount: return "a number of 0 or more, within an int";
        case Holds::Real: return "a number within an int";
        case Holds::Flag: return "true or false";
        case Holds::Text: return "a text or null, within its bound";
        case Holds::Name: return "a text that is not empty, within its bound";
        case Holds::Object: return "an object";
        case Holds::Boosters: return "an object of booster counts";
        case Holds::Counts: return "a list of whole numbers of 0 or more, within their bounds";
        case Holds::Texts: return "a list of texts, within their bounds";
        case Holds::Pair: return "two whole numbers of 0 or more, within their bound";
        case Holds::Rows: return "a list of objects, within its bound";
    }
    return "";
}

[[noreturn]] void Refuse(const std::string& path, std::string_view complaint) {
    throw std::invalid_argument(fmt::format("{} {}", path, complaint));
}

/// What a member that no rule names may hold.
Holds ByName(std::string_view name) {
    return name.ends_with("Time") || name.ends_with("time") ? Holds::Time : Holds::Count;
}

// Declared ahead because CheckUnnamed and Fits call it and it calls them, one round for each level
// of nesting.
void CheckMembers(const Json& object, std::span<const MemberRule> rules, const std::string& path, bool closed = false);

/// A value that no rule names: its numbers follow the name, and objects and lists are looked into.
void CheckUnnamed(const Json& value, std::string_view name, const std::string& path) {
    // With no rules and `closed` left false, every member inside comes back here under its own
    // name.
    if (value.is_object()) return CheckMembers(value, {}, path);
    if (value.is_array()) {
        // Items keep the list's name, so numbers in an unnamed "openTime" list are held to the
        // bound of a time.
        for (const Json& item : value) CheckUnnamed(item, name, path + "[]");
    } else if (value.is_number() && !IsWhole(value, 0, ByName(name) == Holds::Time ? kLatestTime : kIntMax)) {
        Refuse(path, std::string("is not ") + Expected(ByName(name)));
    }
}

/// Whether the value is what the rule wants. Throws on a fault within an object, to name the member at fault.
bool Fits(const Json& value, const MemberRule& rule, const std::string& path) {
    switch (rule.holds) {
        case Holds::Count: return IsWhole(value, 0, rule.most);
        case Holds::Level: return IsWhole(value, 1, rule.most);
        case Holds::Signed: return IsWhole(value, kIntMin, kIntMax);
        case Holds::Index: return IsWhole(value, -1, rule.most);
        case Holds::Time: return IsWhole(value, 0, kLatestTime);
        case Holds::End: return IsWhole(value, 0, kLatestSecond);
        case Holds::Amount: return IsFinite(value, 0);
        case Holds::Real: return IsFinite(value, -static_cast<double>(kIntMax));
        case Holds::Flag: return value.is_boolean();
        case Holds::Text: return value.is_null() || IsText(value, 0, rule.most);
        case Holds::Name: return IsText(value, 1, rule.most);
        case Holds::Object:
            if (!value.is_object()) return false;
            // A fault inside throws from here with the longer path, such as
            // "companion.active.FreeRevive"; returning false would blame the whole object.
            CheckMembers(value, rule.members, path, rule.closed);
            return true;
        case Holds::Boosters:
            if (!value.is_object()) return false;
            for (const auto& [name, count] : value.items()) {
                // The name is checked before the count, so an unlisted key is refused whatever it
                // holds. An empty object passes, as no booster is required.
                if (std::ranges::find(kBoosterNames, name) == std::end(kBoosterNames))
                    Refuse(path + "." + name, "is not a booster");
                if (!IsWhole(count, 0, kMostBoosters))
                    Refuse(path + "." + name, std::string("is not ") + Expected(Holds::Count));
            }
            return true;
        case Holds::Counts:
            // IsList has to come first: it makes sure of an array and bounds its length before the
            // items are walked. `longest` limits the items and `most` each number, so a rush hour
            // "topRank" takes five codes of any size up to an int.
            return IsList(value, rule.longest) &&
                   std::ranges::all_of(value, [&](const Json& count) { return IsWhole(count, 0, rule.most); });
        case Holds::Texts:
            return IsList(value, rule.longest) &&
                   std::ranges::all_of(value, [&](const Json& text) { return IsText(text, 0, rule.most); });
        case Holds::Pair:
            return value.is_array() && value.size() == 2 &&
                   std::ranges::all_of(value, [&](const Json& item) { return IsWhole(item, 0, rule.most); });
        case Holds::Rows:
            // Here `most` limits the number of rows, not a value: 4 for the bots of a rush hour.
            if (!value.is_array() || value.size() > static_cast<std::uint64_t>(rule.most)) return false;
            for (const Json& row : value) {
                if (!row.is_object()) return false;
                CheckMembers(row, rule.members, path + "[]");
            }
            return true;
    }
    return false;
}

void CheckMembers(const Json& object, std::span<const MemberRule> rules, const std::string& path, bool closed) {
    // Missing members are reported before any bad value. This asks only for the key; a null under
    // it is left to Fits, which accepts null for a Text alone.
    for (const MemberRule& rule : rules)
        if (rule.required && !object.contains(rule.name)) Refuse(path + "." + std::string(rule.name), "is missing");
    for (const auto& [name, value] : object.items()) {
        const std::string place = path + "." + name;
        // The first rule of that name wins, and with an empty span each member counts as unnamed.
        const auto rule = std::ranges::find(rules, name, &MemberRule::name);
        if (rule == rules.end() && closed)
            Refuse(place, "is not one of its record's members");
        else if (rule == rules.end())
            CheckUnnamed(value, name, place);
        else if (!Fits(value, *rule, place))
            Refuse(place, std::string("is not ") + Expected(rule->holds));
    }
}

}  // namespace

void CheckRecord(std::string_view kind, const Json& record) {
    const auto rule = std::ranges::find(kRecordRules, kind, &RecordRule::kind);
    // Must stay ahead of any use of `rule`, which points past the table when the kind has no row.
    Require(rule != std::end(kRecordRules), "no rules for this kind of record");
    Require(record.is_object(), "the record is not an object");
    // The constant table serves as it is; only kinds with shared members need a joined copy.
    if (rule->shared.empty()) return CheckMembers(record, rule->members, std::string(kind));
    std::vector<MemberRule> rules(rule->members.begin(), rule->members.end());
    // A shared rule is added only if the record has none of that name. For "busRace", six own
    // rules and five shared ones make ten, as both name "id"; its own Index rule stays, so an id
    // of -1 passes where the shared Count would refuse it.
    for (const MemberRule& shared : rule->shared)
        if (std::ranges::find(rules, shared.name, &MemberRule::name) == rules.end()) rules.push_back(shared);
    CheckMembers(record, rules, std::string(kind));
}

}  // namespace lanehop::backend
