/*
 * Pins down the arithmetic helpers with small inputs whose answers can be worked out by hand:
 * queue shuffling, weighted choice, sums, rounding, grid searches and turning paths. Where the
 * result is random, the checks hold for every permitted outcome or leave a wide statistical
 * margin. Ties, empty input and out-of-range values get as much attention as the usual cases,
 * because callers can come to depend on how those are settled.
 */
#include "toolkit/extensions/math/math_extensions.h"

#include <numbers>

#include <gmock/gmock.h>

#include "toolkit/extensions/math/chunk_shuffle.h"
#include "toolkit/extensions/math/dubins_paths.h"
#include "toolkit/extensions/math/grid_paths.h"
#include "toolkit/extensions/math/random_extensions.h"
#include "toolkit/extensions/math/sum_combination.h"

namespace lanehop {
namespace {

using namespace testing;
using Numbers = std::vector<int>;
constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();

/// Each letter is a colour.
std::string Mix(const std::string& queue, const Numbers& rules, float share, float shift = 0) {
    const auto mixed = ChunkShuffle::DynamicChunkShuffle(std::vector(queue.begin(), queue.end()), rules,
                                                         std::identity{}, std::not_equal_to{}, share, shift);
    return {mixed.begin(), mixed.end()};
}

TEST(ChunkShuffle, GroupsEachChunkAndLeavesTheTail) {
    // Without rules there is no chunk, so the whole queue is tail and even a full share moves
    // nothing.
    EXPECT_EQ(Mix("rbrgb", {}, 1), "rbrgb");
    // Colours are grouped in the order they first appear, r, b, g, and a share of 0 trades nothing
    // between the groups.
    EXPECT_EQ(Mix("rbrgb", {5}, 0, 1), "rrbbg");
    // The 0 takes no letters, the 4 turns rbrb into rrbb, and the remaining rbr stays as it was.
    EXPECT_EQ(Mix("rbrbrbr", {0, 4}, 0), "rrbbrbr");
    // The 3 turns rbr into rrb, and 100 is cut to the three letters left, gbg, giving ggb. The
    // queue is then used up, so -1 is not reached; in the next case a letter is left and it
    // throws.
    EXPECT_EQ(Mix("rbrgbg", {3, 100, -1}, 0), "rrbggb");
    EXPECT_THROW(Mix("rb", {1, -1}, 0), std::out_of_range);
    EXPECT_THAT(ChunkShuffle::ChunkedShuffle(Numbers{1, 2, 3, 4}, {2}), ElementsAre(Le(2), Le(2), 3, 4));
}

TEST(ChunkShuffle, TradesTheAskedShareAndPrefersNeighbours) {
    using ChunkShuffle::ChooseExchanges;
    EXPECT_THAT(ChooseExchanges({3, 3}, 0.5f, 0), SizeIs(2));
    // The smaller group has two members, which limits the exchanges even at a full share.
    EXPECT_THAT(ChooseExchanges({3, 2}, 1, 0), SizeIs(2));
    EXPECT_THAT(ChooseExchanges({0, 5}, 1, 0), IsEmpty());
    EXPECT_THAT(ChooseExchanges({2, 0, 2}, 0.5f, 0), ElementsAre(Pair(0, 2)));
    // At shift 0 a small share trades between adjoining groups only; the larger share and full
    // shift below bring in the pair of outer groups.
    EXPECT_THAT(ChooseExchanges({40, 40, 40}, 0.2f, 0), Not(Contains(Pair(0, 2))));
    EXPECT_THAT(ChooseExchanges({40, 40, 40}, 0.8f, 1), Contains(Pair(0, 2)));

    const std::string grouped = "rrrrrrbbbbbbgggg";
    EXPECT_THAT(Mix(grouped, {16}, 1, 0.5f), AllOf(Ne(grouped), UnorderedElementsAreArray(grouped)));
}

TEST(RandomExtensions, FollowsTheWeights) {
    using namespace RandomExtensions;
    Numbers hits(3);
    for (int i = 0; i < 4000; ++i) ++hits[GetRandomByWeight(Numbers{1, 0, 3})];
    // Weight 1 of 4 should win about 1000 of 4000 draws. The standard deviation is about 27, so a
    // margin of 100 is more than three of them.
    EXPECT_THAT(hits, ElementsAre(AllOf(Gt(900), Lt(1100)), 0, _));
    EXPECT_EQ(GetRandomByWeight({0, 0, 0}), 0);
    EXPECT_THAT([] { GetRandomByWeight({1, -1}); }, ThrowsMessage<std::invalid_argument>(HasSubstr("index 1")));
    EXPECT_EQ(GetRandom(Numbers{}), 0);
}

TEST(SumCombination, ListsEveryWayInOrder) {
    using SumCombination::FindAllCombinationsWithSum;
    // The parts come out ascending although given as 4, 0, 2. The 0 is left out, as it could be
    // added without end.
    EXPECT_THAT(FindAllCombinationsWithSum(8, {4, 0, 2}),
                ElementsAre(Numbers{2, 2, 2, 2}, Numbers{2, 2, 4}, Numbers{4, 4}));
    // Zero has one way, the empty sum, whereas a negative target has none.
    EXPECT_THAT(FindAllCombinationsWithSum(0, {4}), ElementsAre(IsEmpty()));
    EXPECT_THAT(FindAllCombinationsWithSum(-4, {4}), IsEmpty());
}

TEST(MathExtensions, BreaksTies) {
    EXPECT_EQ(MathExtensions::Closest(5, {1, 4, 6, 9}), 4);
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values beyond int stop at
    // its limits, and NaN becomes 0.
    const std::pair<double, int> rounded[] = {{2.5, 2},      {3.5, 4},       {-2.5, -2},
                                              {1e300, kMax}, {-1e300, kMin}, {std::nan(""), 0}};
    for (const auto& [value, expected] : rounded) EXPECT_EQ(RoundToInt(value), expected) << value;
    // The height of 5 is ignored, and the tie between x and z goes to z.
    EXPECT_EQ(MathExtensions::DirectionOxz({0, 0, 0}, {2, 5, -2}), -kForward);
}

TEST(GridPaths, BothSearchesFindAShortestWay) {
    using namespace Pathfinding;
    const std::vector<XZPoint> alongTheEdge{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}};
    EXPECT_EQ(BFS(Grid(3, Numbers(3)), {0, 0}, {2, 2}), alongTheEdge);
    for (auto search : {AStar, BFS}) {
        // The only gap in the wall is its last cell, so the way is three cells along, one through
        // and three back, with the start counted.
        EXPECT_THAT(search({{0, 0, 0}, {1, 1, 0}, {0, 0, 0}}, {0, 0}, {2, 0}), SizeIs(7));
        EXPECT_THAT(search({{0, 0, 0}, {1, 1, 1}, {0, 0, 0}}, {0, 0}, {2, 0}), IsEmpty());
        // Start and goal coincide, which gives a path of one cell even though that cell is
        // blocked.
        EXPECT_THAT(search({{1}}, {0, 0}, {0, 0}), SizeIs(1));
    }
}

TEST(DubinsPaths, EveryKindDrivesToTheGoal) {
    using namespace Pathfinding;
    DubinsPaths planner;
    EXPECT_THAT(planner.GetAllDubinsPaths({0, 0, 0}, 0, {0, 0, 10}, 0), SizeIs(2));
    const OneDubinsPath best = planner.GetAllDubinsPaths({0, 0, 0}, 0, {3, 0, 3}, std::numbers::pi / 2).front();
    EXPECT_EQ(best.pathType, PathType::RSR);
    // The centres of the two right turns lie on a diagonal, so the first turn covers 45 degrees,
    // or pi/4.
    EXPECT_NEAR(best.length1, std::numbers::pi / 4, 1e-4);

    const auto& paths = planner.GetAllDubinsPaths({0, 2, 0}, 0.1f, {0.4f, 7, 3}, 0.3f);
    ASSERT_THAT(paths, SizeIs(6));
    for (const OneDubinsPath& path : paths) {
        const auto& points = path.pathCoordinates;
        // The path keeps the start's height of 2 and ignores the goal's 7.
        EXPECT_EQ(points.back(), Vec3(0.4f, 2, 3));
        // An exact last point alone could hide a jump to the goal; a short last step shows that
        // the drive really leads there.
        EXPECT_LT(glm::distance(points.back(), points[points.size() - 2]), 0.2f) << static_cast<int>(path.pathType);
    }
}

}  // namespace
}  // namespace lanehop
