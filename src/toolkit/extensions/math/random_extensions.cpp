/*
 * Picks an index by laying the weights end to end and seeing in which stretch a random number
 * falls. Weights 1, 0 and 3 give the sums 1, 1 and 4, so a draw of 2.5 picks index 2.
 */
#include "toolkit/extensions/math/random_extensions.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

namespace lanehop {

int RandomExtensions::GetRandomByWeight(const std::vector<float>& weights) {
    if (weights.empty()) throw std::invalid_argument("Weights array cannot be null or empty.");
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Checked before the sign, because NaN < 0 is false and would pass that test.
        if (!std::isfinite(weights[i]))
            throw std::invalid_argument(fmt::format("Weight at index {} is not a valid numeric type.", i));
        if (weights[i] < 0) throw std::invalid_argument(fmt::format("Weight at index {} cannot be negative.", i));
    }

    std::vector<float> sums(weights.size());
    std::partial_sum(weights.begin(), weights.end(), sums.begin());
    const auto chosen = std::ranges::lower_bound(sums, Random().Range(0.f, sums.back()));
    if (chosen == sums.end()) throw std::logic_error("This code should never be reached.");
    return static_cast<int>(chosen - sums.begin());
}

}  // namespace lanehop
