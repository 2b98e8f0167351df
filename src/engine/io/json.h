// A JSON value of any shape. For data whose shape is known, declare a record instead (record.h).
//
//     Json reply = Json::Parse(text);
//     int gold = reply.Get("player").Get("gold").AsInt();
//     Json request = Json::Object({{"level", 7}, {"boosters", Json::Array({"Sort", "Vip"})}});
//     request["gold"] = gold;
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lanehop {

/// Malformed text, or a value of the wrong kind.
struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

enum class JsonLayout { Compact, Indented };

/// How large a text Json::Parse takes, checked as it reads: what is over a limit is refused before it costs more.
struct JsonLimits {
    static constexpr std::size_t kNone = SIZE_MAX;

    int depth = 64;               // of containers, one inside another
    std::size_t bytes = kNone;    // of the whole text
    std::size_t members = kNone;  // of one object
    std::size_t items = kNone;    // of one array
    std::size_t text = kNone;     // bytes of one string, or of one key
};

class Json {
public:
    struct Member;

    /// Null.
    Json();
    Json(std::nullptr_t) : Json() {}
    template <std::same_as<bool> Bool>
    Json(Bool value) : Json() {
        SetBool(value);
    }
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer value) : Json() {
        std::signed_integral<Integer> ? SetInteger(value) : SetUnsigned(value);
    }
    /// Keeps the float's shortest decimal form: 0.1f is written 0.1.
    Json(float value);
    Json(double value);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    static Json Array();
    static Json Array(std::vector<Json> items);
    static Json Object();
    static Json Object(std::vector<Member> members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();

    /// Throws JsonError for malformed text, and for a text past any of the limits.
    static Json Parse(std::string_view text, const JsonLimits& limits = {});
    /// Never fails: bytes that are not UTF-8 become U+FFFD, and a number that is not finite becomes null.
    std::string Dump(JsonLayout layout = JsonLayout::Compact) const;
    /// Indents the outer `levels` of containers, and writes whatever lies deeper on one line.
    std::string DumpIndenting(int levels) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Scalars convert where nothing is lost ("5" and 5.0 read as 5, 5 reads as "5"); anything else throws JsonError.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    double AsDouble() const;
    std::string AsString() const;

    /// An array's items and an object's members, in order. Null has none; any other kind throws JsonError.
    std::span<const Json> Items() const;
    std::span<const Member> Members() const;
    /// The number of items or members; 0 for a scalar.
    std::size_t Size() const;

    /// The member, or a null pointer when there is none or this is no object. Look-ups are linear.
    const Json* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The member, or null. Reads chain safely.
    const Json& Get(std::string_view key) const;
    const Json& operator[](std::string_view key) const { return Get(key); }

    /// The member, appended as null if absent. Null becomes an object first.
    Json& operator[](std::string_view key);
    /// Whether the key was there.
    bool Erase(std::string_view key);
    /// Appends an item. Null becomes an array first.
    void Add(Json item);

    /// The order of members counts, and 1 is not 1.0.
    bool operator==(const Json&) const;

private:
    class Writer;
    class Builder;

    void SetBool(bool value);
    void SetInteger(std::int64_t value);
    void SetUnsigned(std::uint64_t value);
    [[noreturn]] void ThrowExpected(std::string_view kind) const;

    // The unsigned form holds only what the signed one cannot.
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, std::vector<Json>,
                 std::vector<Member>>
        value_;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace lanehop
