/*
 * Turns text and files into Json values and reads typed members out of them, throwing when the
 * input does not fit. Parse runs CheckShape before the library sees the text, and ReadJsonFile
 * builds on ReadFile and Parse, keeping its results for the life of the process.
 */
#include "backend/input.h"

#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>
#include <variant>

#include <fmt/core.h>

namespace lanehop::backend {
namespace {

constexpr int kMaxDepth = 32;        // copying and writing a value recurse
constexpr int kMaxMembers = 10'000;  // reading an object is quadratic in its keys

// One pass without recursion that counts only outside strings. It does not match brackets to each
// other; the parser does that.
void CheckShape(std::string_view text) {
    int depth = 0, members = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Skips the escaped character, so the \" inside a string does not end it.
        if (c == '\\') ++i;
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '[' || c == '{') Require(++depth <= kMaxDepth, "nested too deeply");
        if (c == ']' || c == '}') --depth;
        // One colon stands for one member, counted over the whole text and not per object.
        if (c == ':') Require(++members <= kMaxMembers, "too many members");
    }
}

}  // namespace

void Require(bool condition, const char* complaint) {
    if (!condition) throw std::invalid_argument(complaint);
}

Json Parse(std::string_view text) {
    CheckShape(text);
    // With exceptions off, a syntax error yields a discarded value, which the next line turns into
    // std::invalid_argument.
    Json value = Json::parse(text, nullptr, false);
    Require(!value.is_discarded(), "not JSON");
    return value;
}

// Bytes that are not UTF-8 are written as the replacement character instead of making dump throw.
std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

int IntOf(const Json& object, const char* key) {
    using Limits = std::numeric_limits<int>;
    const Json& value = object.at(key);
    // Compared as doubles, so a large unsigned number cannot wrap into range. Unlike IsWhole in
    // the record rules, this refuses 3.0.
    if (!value.is_number_integer() || value.get<double>() < Limits::min() || value.get<double>() > Limits::max())
        throw std::invalid_argument(std::string(key) + " is not a 32-bit number");
    return value.get<int>();
}

std::string TextOf(const Json& object, const char* key) {
    // An absent member and a null both give an empty text; another type throws.
    const auto member = object.find(key);
    return member == object.end() || member->is_null() ? std::string() : member->get<std::string>();
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::shared_ptr<const Json> ReadJsonFile(const std::filesystem::path& file, std::size_t longest) {
    struct Read {
        std::string text;
        std::variant<std::shared_ptr<const Json>, std::string> valueOrFault;
    };
    static std::mutex guard;
    static std::map<std::filesystem::path, Read> reads;

    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error) throw std::runtime_error("cannot read " + file.string());
    if (bytes > longest)
        throw std::runtime_error(fmt::format("{} is refused: {} bytes, of at most {}", file.string(), bytes, longest));
    // Reading the bytes costs little beside parsing them, and tells a change that the file's times might not.
    std::string text = ReadFile(file);

    // Held through the parse, so threads that ask at once for a changed file parse it once.
    const std::lock_guard lock(guard);
    Read& read = reads[file];
    // A new entry holds empty text and a null pointer; the second test makes an empty file go
    // through Parse too.
    if (read.text != text || (read.valueOrFault.index() == 0 && !std::get<0>(read.valueOrFault))) {
        try {
            read.valueOrFault = std::make_shared<const Json>(Parse(text));
        } catch (const std::exception& failure) {
            // The fault is kept like a value: unchanged bad text throws again without another
            // parse.
            read.valueOrFault = fmt::format("{} is refused: {}", file.string(), failure.what());
        }
        read.text = std::move(text);
    }
    if (const auto* fault = std::get_if<std::string>(&read.valueOrFault)) throw std::runtime_error(*fault);
    // Callers share the value, and one they hold outlives its replacement here.
    return std::get<0>(read.valueOrFault);
}

}  // namespace lanehop::backend
