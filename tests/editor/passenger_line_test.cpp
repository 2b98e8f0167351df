#include "editor/groups/passenger_line.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <sstream>

#include <gtest/gtest.h>

#include "editor/groups/group_difficulty.h"

namespace lanehop {
namespace {

using namespace PassengerLine;

Data_Bus Bus(int color, int seats) { return {color, 0, 0, 0, seats}; }

BusGroupEditorData Group(std::vector<IEnumerableTreeNode> children) { return {std::move(children)}; }

/// The runs of a text, in order, as "colour/length".
std::vector<std::string> Runs(std::string_view text) {
    std::vector<std::string> runs;
    std::string plain(text);
    std::erase_if(plain, [](char c) { return c == '[' || c == ']'; });
    std::istringstream words(plain);
    for (std::string word; words >> word;) runs.push_back(word);
    return runs;
}

std::vector<int> Lengths(const std::vector<std::string>& runs) {
    std::vector<int> lengths;
    for (const std::string& run : runs) lengths.push_back(std::stoi(run.substr(run.find('/') + 1)));
    return lengths;
}

// The worked example: one group of a 4-seat vehicle of colour 1 and a 6-seat one of colour 2.
TEST(PassengerLine, TheWorkedExample) {
    EXPECT_EQ(ParseStringToListInt(" [  [  2/2 1/1 2/3 1/2 2/1 1/1 ]  ] "),
              (std::vector<int>{2, 2, 1, 2, 2, 2, 1, 1, 2, 1}));

    const BusGroupEditorData tree = Group({Group({Bus(1, 4), Bus(2, 6)})});
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        Rng random(seed);
        const std::string text = RandomizePassengerAsString(tree, true, random);
        ASSERT_TRUE(text.starts_with(" [  [ ") && text.ends_with(" ]  ] ")) << text;
        const std::vector<int> queue = ParseStringToListInt(text);
        EXPECT_EQ(std::ranges::count(queue, 1), 4) << text;
        EXPECT_EQ(std::ranges::count(queue, 2), 6) << text;
        // Colour 1's runs are 1, 1, 2 or 1, 1, 1, 1 in some order; colour 2's at least three.
        std::map<int, std::vector<int>> lengths;
        for (const std::string& run : Runs(text)) lengths[run[0] - '0'].push_back(Lengths({run})[0]);
        std::ranges::sort(lengths[1]);
        EXPECT_TRUE(lengths[1] == (std::vector{1, 1, 2}) || lengths[1] == (std::vector{1, 1, 1, 1})) << text;
        EXPECT_GE(lengths[2].size(), 3u) << text;
    }
}

// At the root nothing is shuffled: each vehicle's runs in turn, shortest first.
TEST(PassengerLine, VehiclesInTheRootKeepTheirOrderAndRunsAreAllowedLengths) {
    const struct {
        int seats;
        std::size_t leastRuns;
    } cases[] = {{4, 3}, {6, 3}, {10, 4}};
    for (auto c : cases) {
        for (std::uint64_t seed = 0; seed < 30; ++seed) {
            Rng random(seed);
            const std::string text =
                RandomizePassengerAsString(Group({Bus(3, c.seats), Bus(5, c.seats)}), true, random);
            const std::vector<std::string> runs = Runs(text);
            const auto firstOfFive = std::ranges::find_if(runs, [](const std::string& run) { return run[0] == '5'; });
            ASSERT_TRUE(std::all_of(runs.begin(), firstOfFive, [](const std::string& run) { return run[0] == '3'; }))
                << text;
            ASSERT_TRUE(std::all_of(firstOfFive, runs.end(), [](const std::string& run) { return run[0] == '5'; }))
                << text;
            for (const auto& own : {std::vector(runs.begin(), firstOfFive), std::vector(firstOfFive, runs.end())}) {
                const std::vector<int> lengths = Lengths(own);
                EXPECT_GE(lengths.size(), c.leastRuns) << text;
                EXPECT_TRUE(std::ranges::is_sorted(lengths)) << text;
                EXPECT_EQ(std::accumulate(lengths.begin(), lengths.end(), 0), c.seats) << text;
                for (int length : lengths) EXPECT_TRUE(length >= 1 && length <= 6 && length != 5) << text;
            }
        }
    }
}

// A group's own runs are shuffled, but its sub-groups stay one block with as many of its runs before it as before.
TEST(PassengerLine, ShuffleMovesRunsAroundTheNestedBlock) {
    const std::string text = " 1/1 1/2 [  2/1 2/2 ]  3/1 [  4/4 ]  3/3";
    const std::string block = "[  2/1 2/2 ]  3/1 [  4/4 ]";
    bool reordered = false;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        Rng random(seed);
        const std::string shuffled = Shuffle(text, random);
        const std::size_t at = shuffled.find(block);
        ASSERT_NE(at, shuffled.npos) << shuffled;
        EXPECT_EQ(Runs(shuffled.substr(0, at)).size(), 2u) << shuffled;
        std::vector<std::string> own = Runs(shuffled.substr(0, at) + shuffled.substr(at + block.size()));
        reordered |= own != std::vector<std::string>{"1/1", "1/2", "3/3"};
        std::ranges::sort(own);
        EXPECT_EQ(own, (std::vector<std::string>{"1/1", "1/2", "3/3"})) << shuffled;
    }
    EXPECT_TRUE(reordered);

    // Runs wider than three characters are never split by the block.
    Rng random(7);
    for (int i = 0; i < 20; ++i) {
        const std::string shuffled = Shuffle(" 12/6 3/1 [  2/1 ]  11/4", random);
        EXPECT_EQ(ParseStringToListInt(shuffled).size(), 12u) << shuffled;
    }
}

TEST(PassengerLine, WhatCannotBeCutOrReadIsPassedOver) {
    // A "]" only before the first "[" leaves no block: the text's runs are shuffled as they are.
    Rng random(1);
    std::vector<std::string> runs = Runs(Shuffle(" 1/1 ] 2/2 [", random));
    std::ranges::sort(runs);
    EXPECT_EQ(runs, (std::vector<std::string>{"1/1", "2/2"}));

    // Seat counts without a rule take any split; none, or more than a vehicle has, give no passengers.
    const BusGroupEditorData odd = Group({Bus(1, 5), Bus(2, 0), Bus(3, -4), Bus(4, 100000)});
    EXPECT_EQ(GeneratePassengerQueue(odd, random), (std::vector<int>(5, 1)));

    EXPECT_EQ(ParseStringToListInt(" [ 1/2 x 3/ /4 5/-1 6/99 7/1 ] "), (std::vector<int>{1, 1, 7}));
}

TEST(GroupDifficulty, EachTopLevelGroupHasItsTableValue) {
    const BusGroupEditorData root = Group({
        Bus(9, 4),  // directly in the root: counts for no group
        Group({Bus(1, 4), Bus(1, 6)}),
        Group({Bus(1, 4), Group({Bus(2, 6), Bus(3, 10)}), Bus(4, 4)}),
        Group({Bus(1, 4), Bus(2, 4), Bus(1, 4), Bus(2, 4), Bus(1, 4)}),
    });
    const std::vector<GroupDifficulty::GroupStatistics> groups = GroupDifficulty::TopLevelGroups(root);
    ASSERT_EQ(groups, (std::vector<GroupDifficulty::GroupStatistics>{{1, 2}, {4, 4}, {2, 5}}));
    EXPECT_EQ(GroupDifficulty::DifficultyEfficient(groups[0]), 0);
    EXPECT_EQ(GroupDifficulty::DifficultyEfficient(groups[1]), 0.5f);
    EXPECT_EQ(GroupDifficulty::DifficultyEfficient(groups[2]), -1);
    EXPECT_EQ(GroupDifficulty::DifficultyEfficient({5, 5}), 1.25f);
}

}  // namespace
}  // namespace lanehop
