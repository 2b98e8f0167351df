// The two levels of a live event's remote value, "36_40": the level after which the event is shown, and the one after
// which it unlocks.
#pragma once

#include <charconv>
#include <string_view>
#include <utility>

namespace lanehop {

/// A number that cannot be read keeps its default.
inline std::pair<int, int> ReadEventLevels(std::string_view text, std::pair<int, int> levels) {
    const auto read = [](std::string_view part, int& into) {
        int value = 0;
        const auto [end, failure] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (failure == std::errc() && end == part.data() + part.size() && value >= 0) into = value;
    };
    const std::size_t split = text.find('_');
    read(text.substr(0, split), levels.first);
    if (split != std::string_view::npos) read(text.substr(split + 1), levels.second);
    return levels;
}

}  // namespace lanehop
