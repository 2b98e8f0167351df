// A driver script: a command a line, its words parted by spaces. "Double quotes" keep a word together (with \" and \\
// inside), and a # that begins a word begins a comment. A first line "# options: ..." carries the script's options.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lanehop::drive {

using Words = std::vector<std::string>;

/// Throws for a quote that is never closed.
Words SplitWords(std::string_view line);

std::vector<std::string> SplitLines(const std::string& script);
/// The next line of standard input, without its end; nothing at the end of the input. It reads a byte at a time, so
/// that nothing it has not given out is left in a buffer when the process hands over to a fresh one.
std::optional<std::string> ReadInputLine();
Words OptionsOf(const std::string& script);

/// These throw unless the whole word is such a number, and not negative.
double ToNumber(const std::string& word);
int ToCount(const std::string& word);

}  // namespace lanehop::drive
