// The ways to make a sum from given terms, each of which may be used any number of times.
#pragma once

#include <vector>

namespace lanehop::SumCombination {

/// Terms in rising order.
using Combination = std::vector<int>;

/// In dictionary order. Sorts `terms`; those that are not positive go unused.
std::vector<Combination> FindAllCombinationsWithSum(int sumInput, std::vector<int>& terms);
inline std::vector<Combination> FindAllCombinationsWithSum(int sumInput, std::vector<int>&& terms) {
    return FindAllCombinationsWithSum(sumInput, terms);
}

/// Empty when there is none.
Combination FindRandomCombinationWithSum(int sumInput, std::vector<int> terms);

}  // namespace lanehop::SumCombination
