// Reorders a list chunk by chunk. This is what makes a passenger queue tidy or mixed.
//
// `rules` are the sizes of the chunks from the front; what lies behind the last keeps its order. A negative size throws
// std::out_of_range.
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/random.h"

namespace lanehop::ChunkShuffle {

/// Two runs of a chunk by their index, the lower first.
using RunPair = std::pair<int, int>;

/// Pairs elements of different runs at random until at most one run has any left.
std::vector<RunPair> MaxPairsBalanced(std::vector<int> sizes);

/// The pairs of runs that trade an element, in order; `r` and `shiftProbability` are as for RearrangeAndShuffle.
std::vector<RunPair> ChooseExchanges(const std::vector<int>& sizes, float r, float shiftProbability);

template <class List>
void Shuffle(List&& list, Rng& rng) {
    rng.Shuffle(list);
}

/// Gathers the chunk into runs of equal `groupCondition(element)`, in order of first appearance, and then trades
/// elements between runs wherever `selectNextGroupCondition(x, y)` allows; a null element is never traded.
/// `r` (0..1) is the share of elements that take part. `shiftProbability` (0..1) is the chance that a trade is between
/// any two runs and not between neighbours.
template <class List>
void RearrangeAndShuffle(List&& chunk, auto groupCondition, auto selectNextGroupCondition, float r,
                         float shiftProbability) {
    using T = std::ranges::range_value_t<List>;
    OrderedMap<std::decay_t<std::invoke_result_t<decltype(groupCondition), const T&>>, std::vector<T>> groups;
    for (const T& element : chunk) groups[std::invoke(groupCondition, element)].push_back(element);

    std::vector<std::vector<T>> runs = groups.Values();
    std::vector<int> sizes;
    for (const auto& run : runs) sizes.push_back(static_cast<int>(run.size()));

    for (const auto& [lower, higher] : ChooseExchanges(sizes, r, shiftProbability)) {
        const T x = Random().Pick(runs[lower]);
        const T y = Random().Pick(runs[higher]);
        if constexpr (requires { *x, !x; })
            if (!x || !y) continue;
        if (selectNextGroupCondition(x, y))
            std::iter_swap(std::ranges::find(runs[lower], x), std::ranges::find(runs[higher], y));
    }

    auto place = std::ranges::begin(chunk);
    for (auto& run : runs) place = std::ranges::move(run, place).out;
}

namespace detail {

template <class T>
std::vector<T> ReorderChunks(std::vector<T> list, const std::vector<int>& rules, auto reorder) {
    std::span<T> rest = list;
    for (const int size : rules) {
        if (rest.empty()) break;
        if (size < 0) throw std::out_of_range("a chunk cannot have a negative size");
        const std::span<T> chunk = rest.first(std::min<std::size_t>(size, rest.size()));
        reorder(chunk);
        rest = rest.subspan(chunk.size());
    }
    return list;
}

}  // namespace detail

/// Each chunk mixed evenly.
template <class T>
[[nodiscard]] std::vector<T> ChunkedShuffle(std::vector<T> list, const std::vector<int>& rules) {
    return detail::ReorderChunks(std::move(list), rules, [](std::span<T> chunk) { Shuffle(chunk, Random()); });
}

/// Each chunk passed through RearrangeAndShuffle.
template <class T>
[[nodiscard]] std::vector<T> DynamicChunkShuffle(std::vector<T> list, const std::vector<int>& rules,
                                                 auto groupCondition, auto selectNextGroupCondition, float r,
                                                 float shiftProbability) {
    return detail::ReorderChunks(std::move(list), rules, [&](std::span<T> chunk) {
        RearrangeAndShuffle(chunk, groupCondition, selectNextGroupCondition, r, shiftProbability);
    });
}

}  // namespace lanehop::ChunkShuffle
