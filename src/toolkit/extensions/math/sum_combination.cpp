/*
 * Builds combinations by depth-first search over the sorted positive terms, and picks a random one
 * by listing them all first. For the sum 4 from 1, 2 and 3 it finds 1111, 112, 13 and 22.
 */
#include "toolkit/extensions/math/sum_combination.h"

#include <algorithm>
#include <span>

#include "toolkit/extensions/math/random_extensions.h"

namespace lanehop::SumCombination {
namespace {

void FindCombinations(std::vector<Combination>& result, Combination& current, std::span<const int> terms, int target) {
    if (target == 0) return result.push_back(current);
    // The rising order lets the loop stop at the first term that is too large. Passing on the
    // terms from the present one lets it repeat but brings no smaller one back.
    for (; !terms.empty() && terms.front() <= target; terms = terms.subspan(1)) {
        current.push_back(terms.front());
        FindCombinations(result, current, terms, target - terms.front());
        current.pop_back();
    }
}

}  // namespace

std::vector<Combination> FindAllCombinationsWithSum(int sumInput, std::vector<int>& terms) {
    std::ranges::sort(terms);
    std::vector<Combination> result;
    Combination current;
    // Zero and negative terms must go, since they would not shrink the target and the recursion
    // would not end.
    FindCombinations(result, current, {std::ranges::upper_bound(terms, 0), terms.end()}, sumInput);
    return result;
}

Combination FindRandomCombinationWithSum(int sumInput, std::vector<int> terms) {
    return RandomExtensions::GetRandom(FindAllCombinationsWithSum(sumInput, terms));
}

}  // namespace lanehop::SumCombination
