/*
 * Decides which runs of a chunk trade elements, from the run sizes alone. It draws a pool of
 * random pairs and picks from it as many as the share asks for; RearrangeAndShuffle then carries
 * out the trades in that order.
 */
#include "toolkit/extensions/math/chunk_shuffle.h"

#include <numeric>

#include "engine/base/math.h"

namespace lanehop::ChunkShuffle {
namespace {

/// An odd number of elements is rounded up where the chunk has room for that.
int ExchangeCount(int chunkSize, float share) {
    const int elements = static_cast<int>(Clamp01(share) * static_cast<float>(chunkSize));
    // A trade takes two elements. A chunk of 10 with a share of 0.5 gives 5 elements, rounded up
    // to 6, so 3 trades.
    return std::min(elements + 1, chunkSize) / 2;
}

RunPair PickPreferringNeighbours(const std::vector<RunPair>& candidates) {
    std::vector<RunPair> neighbours = candidates;
    std::erase_if(neighbours, [](RunPair pair) { return pair.second - pair.first != 1; });
    return Random().Pick(neighbours.empty() ? candidates : neighbours);
}

}  // namespace

std::vector<RunPair> MaxPairsBalanced(std::vector<int> sizes) {
    std::vector<RunPair> pairs;
    std::vector<int> open;
    while (true) {
        open.clear();
        for (int run = 0; run < std::ssize(sizes); ++run)
            if (sizes[run] > 0) open.push_back(run);
        // What is left in a single run has no partner: sizes {3, 1} give one pair.
        if (open.size() < 2) return pairs;

        const int a = Random().Pick(open);
        std::erase(open, a);
        const int b = Random().Pick(open);
        pairs.emplace_back(std::minmax(a, b));
        --sizes[a];
        --sizes[b];
    }
}

std::vector<RunPair> ChooseExchanges(const std::vector<int>& sizes, float r, float shiftProbability) {
    const int count = ExchangeCount(std::reduce(sizes.begin(), sizes.end()), r);
    std::vector<RunPair> candidates = MaxPairsBalanced(sizes), chosen;
    while (std::ssize(chosen) < count && !candidates.empty()) {
        const bool anyTwo = Random().Chance(Clamp01(shiftProbability));
        chosen.push_back(anyTwo ? Random().Pick(candidates) : PickPreferringNeighbours(candidates));
        // Removes one occurrence only, so a pair that was drawn several times can be chosen again.
        candidates.erase(std::ranges::find(candidates, chosen.back()));
    }
    return chosen;
}

}  // namespace lanehop::ChunkShuffle
