#include "drive/script.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace lanehop::drive {
namespace {

template <class T>
T Parse(const std::string& word, const char* kind) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0)
        throw std::invalid_argument("\"" + word + "\" is not " + kind);
    return value;
}

}  // namespace

Words SplitWords(std::string_view line) {
    // With a space behind it, only an open quote can run into the end.
    std::istringstream stream(std::string(line) + ' ');
    Words words;
    while (!(stream >> std::ws).eof() && stream.peek() != '#')
        if (!(stream >> std::quoted(words.emplace_back()))) throw std::invalid_argument("a quote is never closed");
    return words;
}

std::vector<std::string> SplitLines(const std::string& script) {
    std::istringstream stream(script);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

Words OptionsOf(const std::string& script) {
    constexpr std::string_view kPrefix = "# options:";
    if (!script.starts_with(kPrefix)) return {};
    return SplitWords(script.substr(0, script.find('\n')).substr(kPrefix.size()));
}

double ToNumber(const std::string& word) { return Parse<double>(word, "a number from 0 up"); }
int ToCount(const std::string& word) { return Parse<int>(word, "a whole number from 0 up"); }

}  // namespace lanehop::drive
