// Json to and from text: the one unit that pays for the JSON library's header.
#include <climits>
#include <cmath>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/json.h"

namespace lanehop {

/// Hears the parser's events and grows the value.
class Json::Builder {
public:
    // Keeps a reference to the limits, not a copy, so they must outlive the builder.
    explicit Builder(const JsonLimits& limits) : limits_(limits) {}
    Json Take() { return std::move(root_); }

    // Returning true tells the parser to go on; limits and malformed text end the parse by
    // throwing instead.
    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    // The parser sends integers of 0 or more here. The Json constructor stores those that fit as
    // signed, so a parsed 5 equals Json(5).
    bool number_unsigned(std::uint64_t value) { return Put(value); }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& text) {
        CheckText(text);
        return Put(std::move(text));
    }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Object()); }
    bool start_array(std::size_t) { return Open(Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& key) {
        CheckText(key);
        // Held until the value arrives and NextSlot places it. Keys inside a nested object may
        // overwrite it, because that object took its own slot when it opened.
        key_ = std::move(key);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const std::exception&) {
        throw JsonError(fmt::format("malformed JSON at byte {}", position));
    }

private:
    void CheckText(const std::string& text) const {
        if (text.size() > limits_.text)
            throw JsonError(fmt::format("a text of {} bytes is longer than {}", text.size(), limits_.text));
    }
    // Finds where the next value goes: the root when nothing is open, a new item in an array, or
    // the member named by key_ in an object.
    Json& NextSlot() {
        if (open_.empty()) return root_;
        Json& parent = *open_.back();
        if (!parent.IsObject()) {
            auto& items = std::get<std::vector<Json>>(parent.value_);
            if (items.size() >= limits_.items)
                throw JsonError(fmt::format("an array of more than {} items", limits_.items));
            return items.emplace_back();
        }
        // Indexed, so that an object of many keys reads in linear time. A repeated key takes the first one's place.
        auto& members = std::get<std::vector<Member>>(parent.value_);
        // For {"a":1,"b":2,"a":3} the index gives 0, 1 and 0 again, so the result is a = 3, b = 2.
        // A repeat adds no member and does not count towards the limit.
        const auto [at, fresh] = keys_.back().try_emplace(key_, members.size());
        if (fresh && members.size() >= limits_.members)
            throw JsonError(fmt::format("an object of more than {} members", limits_.members));
        if (fresh) members.push_back({key_, Json()});
        return members[at->second].value;
    }
    bool Put(Json value) {
        NextSlot() = std::move(value);
        return true;
    }
    bool Open(Json container) {
        // With a depth of 1, "[1]" passes because open_ is empty at its bracket, but "[[1]]"
        // throws at the second one, where open_ already holds one.
        if (std::ssize(open_) >= limits_.depth)
            throw JsonError(fmt::format("JSON nested deeper than {}", limits_.depth));
        // NextSlot has to run while the parent is still on top of both stacks. The pointer stays
        // good because the parent gets no further entry, and so cannot move this one, until this
        // container is closed.
        open_.push_back(&(NextSlot() = std::move(container)));
        keys_.emplace_back();
        return true;
    }
    bool Close() {
        // Both stacks shrink together, since NextSlot takes the top of each as the same container.
        open_.pop_back();
        keys_.pop_back();
        return true;
    }

    const JsonLimits& limits_;
    Json root_;
    std::vector<Json*> open_;
    /// For each open container, where its members are; empty for arrays.
    std::vector<std::unordered_map<std::string, std::size_t>> keys_;
    std::string key_;
};

class Json::Writer {
public:
    explicit Writer(int indentedLevels) : indentedLevels_(indentedLevels) {}
    std::string Take() { return std::move(text_); }

    void Write(const Json& json) {
        std::visit([this](const auto& value) { Write(value); }, json.value_);
    }

private:
    void Write(std::monostate) { text_ += "null"; }
    // Also takes bool, which fmt spells "true" or "false".
    void Write(std::integral auto value) { text_ += fmt::to_string(value); }
    void Write(double value) {
        if (!std::isfinite(value)) return Write(std::monostate{});
        const std::string digits = fmt::to_string(value);
        text_ += digits;
        // fmt writes 5.0 as "5", which would read back as an integer; ".0" keeps it a double.
        // 1e+20 has its "e" and stays as it is.
        if (digits.find_first_of(".e") == digits.npos) text_ += ".0";
    }
    void Write(const std::string& text) {
        // The library adds the quotes and escapes. Its default error handler would throw on bytes
        // that are not UTF-8, so another is passed.
        text_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    void Write(const Member& member) {
        Write(member.key);
        text_ += Indenting() ? ": " : ":";
        Write(member.value);
    }
    void Write(const std::vector<Json>& items) { WriteList('[', items, ']'); }
    void Write(const std::vector<Member>& members) { WriteList('{', members, '}'); }

    void WriteList(char open, const auto& entries, char close) {
        text_ += open;
        ++depth_;
        for (const auto& entry : entries) {
            if (&entry != entries.data()) text_ += ',';
            BreakLine(depth_);
            Write(entry);
        }
        // Has to come before depth_ drops, so that the closing bracket follows this list's own
        // layout. With one indented level, the inner list of [[1,2]] is at depth 2 and stays on
        // one line; lowered first, its bracket would get a line of its own.
        if (!entries.empty()) BreakLine(depth_ - 1);
        --depth_;
        text_ += close;
    }
    // The outermost container is at depth 1, so 0 levels indent nothing and INT_MAX indents
    // everything.
    bool Indenting() const { return depth_ <= indentedLevels_; }
    void BreakLine(int level) {
        if (Indenting()) text_.append("\n").append(2 * level, ' ');
    }

    int indentedLevels_;
    int depth_ = 0;
    std::string text_;
};

Json Json::Parse(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.bytes)
        throw JsonError(fmt::format("a text of {} bytes is longer than {}", text.size(), limits.bytes));
    Builder builder(limits);
    // The result needs no test, because parse_error throws before the parser could return false
    // for malformed text.
    nlohmann::json::sax_parse(text, &builder);
    return builder.Take();
}

std::string Json::Dump(JsonLayout layout) const { return DumpIndenting(layout == JsonLayout::Indented ? INT_MAX : 0); }

std::string Json::DumpIndenting(int levels) const {
    Writer writer(levels);
    writer.Write(*this);
    return writer.Take();
}

}  // namespace lanehop
