/*
 * Holds one JSON value in a variant and hands it out by kind, converting between scalars on
 * request. The constructors settle on one form for each integer, so that equality can compare the
 * variants directly. A reader takes the stored alternative, converts it, or ends in ThrowExpected,
 * which quotes the start of the value. Editing turns a null into the container it needs at first
 * use. Pointers, references and spans to items or members point into this value's own vectors, and
 * last only until those change.
 */
#include "engine/io/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

namespace lanehop {
namespace {

using ItemList = std::vector<Json>;
using MemberList = std::vector<Json::Member>;

constexpr double kInt64Limit = 0x1p63;
constexpr std::size_t kQuotedInErrors = 40;

/// The number that the whole text spells, if any.
template <class Number>
std::optional<Number> Spelled(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "5x" is refused because from_chars stops before the end, " 5" because it skips no white
    // space, and a number too large for the type because of the error code.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

Json::Json() = default;
Json::Json(float value) : Json(Spelled<double>(fmt::to_string(value)).value_or(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// `other` is complete before value_ is replaced, so a value can be assigned one of its own
// members.
Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    return *this;
}

Json Json::Array() { return Array({}); }
Json Json::Object() { return Object({}); }

Json Json::Array(ItemList items) {
    Json array;
    array.value_ = std::move(items);
    return array;
}

Json Json::Object(MemberList members) {
    Json object;
    object.value_ = std::move(members);
    return object;
}

void Json::SetBool(bool value) { value_ = value; }
void Json::SetInteger(std::int64_t value) { value_ = value; }

void Json::SetUnsigned(std::uint64_t value) {
    // 5u is stored as a signed 5 and so equals Json(5); the unsigned alternative appears only from
    // 2^63 up. AsInt64 counts on this: it has no branch for that alternative and throws.
    if (std::in_range<std::int64_t>(value)) return SetInteger(static_cast<std::int64_t>(value));
    value_ = value;
}

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(value_); }
bool Json::IsBool() const { return std::holds_alternative<bool>(value_); }
bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
bool Json::IsString() const { return std::holds_alternative<std::string>(value_); }
bool Json::IsArray() const { return std::holds_alternative<ItemList>(value_); }
bool Json::IsObject() const { return std::holds_alternative<MemberList>(value_); }

bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<std::uint64_t>(value_);
}

void Json::ThrowExpected(std::string_view kind) const {
    throw JsonError(fmt::format("expected {}, found {}", kind, Dump().substr(0, kQuotedInErrors)));
}

bool Json::AsBool() const {
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag;
    // The right side becomes a Json, and both kind and value must match: 1 reads as true, while
    // 1.0 and "1" throw.
    if (*this == "true" || *this == "True" || *this == 1) return true;
    if (*this == "false" || *this == "False" || *this == 0) return false;
    ThrowExpected("true or false");
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) ThrowExpected("a 32-bit integer");
    return static_cast<int>(number);
}

std::int64_t Json::AsInt64() const {
    if (const auto* number = std::get_if<std::int64_t>(&value_)) return *number;
    // 5.0 passes and 5.5 fails the trunc test. The limit is tested before the cast, because
    // casting a double outside the range of int64 is undefined.
    if (const auto* real = std::get_if<double>(&value_))
        if (std::trunc(*real) == *real && std::abs(*real) < kInt64Limit) return static_cast<std::int64_t>(*real);
    if (const auto* text = std::get_if<std::string>(&value_))
        if (const auto number = Spelled<std::int64_t>(*text)) return *number;
    ThrowExpected("an integer");
}

std::uint64_t Json::AsUInt64() const {
    if (const auto* number = std::get_if<std::uint64_t>(&value_)) return *number;
    const std::int64_t number = AsInt64();
    if (number < 0) ThrowExpected("an integer of 0 or more");
    return number;
}

double Json::AsDouble() const {
    if (const auto* real = std::get_if<double>(&value_)) return *real;
    if (const auto* number = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*number);
    if (const auto* number = std::get_if<std::uint64_t>(&value_)) return static_cast<double>(*number);
    // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
    if (const auto* text = std::get_if<std::string>(&value_))
        if (const auto real = Spelled<double>(*text); real && std::isfinite(*real)) return *real;
    ThrowExpected("a number");
}

std::string Json::AsString() const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    if (IsNumber() || IsBool()) return Dump();
    ThrowExpected("a text");
}

std::span<const Json> Json::Items() const {
    // The span looks into this value, so adding an item while looping over it may leave the loop
    // on freed memory.
    if (const auto* items = std::get_if<ItemList>(&value_)) return *items;
    if (!IsNull()) ThrowExpected("an array");
    return {};
}

std::span<const Json::Member> Json::Members() const {
    if (const auto* members = std::get_if<MemberList>(&value_)) return *members;
    if (!IsNull()) ThrowExpected("an object");
    return {};
}

std::size_t Json::Size() const { return IsArray() ? Items().size() : IsObject() ? Members().size() : 0; }

const Json* Json::Find(std::string_view key) const {
    if (IsObject())
        for (const Member& member : Members())
            if (member.key == key) return &member.value;
    return nullptr;
}

const Json& Json::Get(std::string_view key) const {
    // One shared null serves every missing member. Find on it gives a null pointer again, so
    // Get("a").Get("b") ends at this same null when "a" is absent.
    static const Json kNull;
    const Json* member = Find(key);
    return member ? *member : kNull;
}

Json& Json::operator[](std::string_view key) {
    if (IsNull()) value_ = MemberList{};
    if (!IsObject()) ThrowExpected("an object");
    if (const Json* member = Find(key)) return const_cast<Json&>(*member);
    // push_back may move the members, so a reference from an earlier call must not be used once a
    // new key has been added.
    auto& members = std::get<MemberList>(value_);
    members.push_back({std::string(key)});
    return members.back().value;
}

bool Json::Erase(std::string_view key) {
    auto* members = std::get_if<MemberList>(&value_);
    // Takes out every member with the key: Object() accepts a list without looking for repeats,
    // while Find sees only the first.
    return members && std::erase_if(*members, [&](const Member& member) { return member.key == key; }) > 0;
}

void Json::Add(Json item) {
    if (IsNull()) value_ = ItemList{};
    if (!IsArray()) ThrowExpected("an array");
    std::get<ItemList>(value_).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace lanehop
