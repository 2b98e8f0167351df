/*
 * Gives small boards to SolvePuzzle and compares the whole list of taps it returns, or nullopt
 * where no order wins. Each board starts from TwoCars, whose single line of passengers has the
 * reds before the blues, and changes what stands in the way. A tap is an index into the puzzle's
 * pieces, so 0 is the red car and 1 the blue.
 */
#include "drive/search.h"

#include <gmock/gmock.h>

namespace lanehop::drive {
namespace {

constexpr int kRed = 1, kBlue = 2;
constexpr int kBudget = 10'000;

using Piece = Puzzle::Piece;

/// A car of each colour; the red one's passengers stand first.
Puzzle TwoCars(Piece red, int lots) {
    // Overwrites any vehicles the caller gave, so a caller sets only what holds the red car back.
    red.vehicles = {{kRed, 4}};
    return {.pieces = {red, {.vehicles = {{kBlue, 4}}}},
            .doors = {{kRed, kRed, kRed, kRed, kBlue, kBlue, kBlue, kBlue}},
            .lots = lots};
}

TEST(Search, FindsTheOnlyOrderThatWinsOrSaysThatThereIsNone) {
    const auto withCones = [](std::vector<int> coneMoves) {
        Puzzle puzzle = TwoCars({}, 1);
        // With one lot and no cone this board has no win, as a case below shows, so the room for
        // the red car has to come from the cone's leaving.
        puzzle.pieces[0].blockers = {1};
        puzzle.coneMoves = std::move(coneMoves);
        return puzzle;
    };
    const auto behindGate = [](bool open) {
        Puzzle puzzle = TwoCars({.gates = {0}}, 1);
        puzzle.gatesOpen = {open};
        return puzzle;
    };
    const struct {
        const char* name;
        Puzzle puzzle;
        std::optional<std::vector<int>> taps;
    } cases[] = {
        {"the wanted colour is free", TwoCars({}, 1), std::vector{0, 1}},
        {"it is dug out, with a lot to spare", TwoCars({.blockers = {1}}, 2), std::vector{1, 0}},
        {"digging it out fills the only lot", TwoCars({.blockers = {1}}, 1), std::nullopt},
        {"its key goes first", TwoCars({.key = 1}, 2), std::vector{1, 0}},
        {"its lock counts a move", TwoCars({.movesToWait = 1}, 2), std::vector{1, 0}},
        {"its lock counts more moves than there are", TwoCars({.movesToWait = 2}, 2), std::nullopt},
        {"it faces something that stays", TwoCars({.movesToWait = Puzzle::kNever}, 2), std::nullopt},
        {"a cone leaves after the first move", withCones({1}), std::vector{1, 0}},
        {"a cone leaves too late", withCones({2}), std::nullopt},
        {"its gate is open", behindGate(true), std::vector{0, 1}},
        // Sending the other opens it, but takes the only lot.
        {"its gate is shut", behindGate(false), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SolvePuzzle(c.puzzle, kBudget), c.taps) << c.name;
}

TEST(Search, LetsThoseThatGoAloneGoAndCountsAConvoyForEachOfItsVehicles) {
    // A pin holds the red car; a convoy of a blue car and a red van holds the pin, and needs both lots.
    Puzzle puzzle = TwoCars({.blockers = {2}}, 2);
    puzzle.pieces[1].vehicles = {{kBlue, 4}, {kRed, 6}};
    puzzle.pieces.push_back({.blockers = {1}, .goesAlone = true, .onBoard = false});
    // Four blue and ten red passengers fill the 4 + 6 + 4 seats exactly. The blue car fills first
    // and frees a lot for the red one; the pin goes unasked, so piece 2 is in no list of taps.
    puzzle.doors = {{kBlue, kBlue, kBlue, kBlue, kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed}};
    EXPECT_EQ(SolvePuzzle(puzzle, kBudget), (std::vector{1, 0}));

    puzzle.lots = 1;
    EXPECT_EQ(SolvePuzzle(puzzle, kBudget), std::nullopt);
}

}  // namespace
}  // namespace lanehop::drive
