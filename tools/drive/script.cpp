/*
 * Cuts scripts and input into lines, words and numbers. A malformed quote or number throws
 * std::invalid_argument, which main would report if nothing nearer catches it.
 */
#include "drive/script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace lanehop::drive {
namespace {

// The end check refuses "12x", and "1.5" as a whole number; the finite check refuses "inf" and
// "nan", which from_chars accepts for a double.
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
    // A # inside a word stays: a#b "c d" # e gives a#b and c d.
    while (!(stream >> std::ws).eof() && stream.peek() != '#')
        if (!(stream >> std::quoted(words.emplace_back()))) throw std::invalid_argument("a quote is never closed");
    return words;
}

// Blank lines are kept, so an index still tells the line's place in the script.
std::vector<std::string> SplitLines(const std::string& script) {
    std::istringstream stream(script);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::optional<std::string> ReadInputLine() {
    std::string line;
    for (char byte = 0;;) {
        const ssize_t read = ::read(STDIN_FILENO, &byte, 1);
        if (read < 0 && errno == EINTR) continue;
        // A last line without a line break still counts. A read error is treated as the end.
        if (read <= 0) return line.empty() ? std::nullopt : std::optional(line);
        if (byte == '\n') return line;
        line += byte;
    }
}

Words OptionsOf(const std::string& script) {
    constexpr std::string_view kPrefix = "# options:";
    if (!script.starts_with(kPrefix)) return {};
    // Without a line break, find gives npos and the whole script is the first line.
    return SplitWords(script.substr(0, script.find('\n')).substr(kPrefix.size()));
}

double ToNumber(const std::string& word) { return Parse<double>(word, "a number from 0 up"); }
int ToCount(const std::string& word) { return Parse<int>(word, "a whole number from 0 up"); }

}  // namespace lanehop::drive
