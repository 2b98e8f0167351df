// Random picks from the game's generator.
#pragma once

#include <ranges>
#include <vector>

#include "engine/base/random.h"

namespace lanehop::RandomExtensions {

/// A copy of a random element. An empty list gives a default value (0, null) and draws nothing.
template <std::ranges::forward_range List>
std::ranges::range_value_t<List> GetRandom(List&& list) {
    const int count = static_cast<int>(std::ranges::distance(list));
    if (count == 0) return {};
    return *std::ranges::next(std::ranges::begin(list), Random().Range(0, count));
}

/// An index, each as likely as its weight. Throws std::invalid_argument for no weights, or a negative one.
int GetRandomByWeight(const std::vector<float>& weights);

template <std::ranges::range Numbers>
int GetRandomByWeight(const Numbers& weights) {
    return GetRandomByWeight(std::vector<float>(std::ranges::begin(weights), std::ranges::end(weights)));
}

}  // namespace lanehop::RandomExtensions
