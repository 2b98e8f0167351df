/*
 * Opens a crowded level once for each of five level numbers, plays it a little and saves a
 * picture. Nothing about the looks is asserted; the test fails only if the board cannot be opened
 * or played.
 */
#include "core/board_test.h"
#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "support/picture.h"

namespace lanehop {
namespace {

// The parameter is the number of the level the player is on, handed to BoardTest.
class Stations : public BoardTest, public testing::WithParamInterface<int> {
protected:
    Stations() : BoardTest(GetParam()) {}
};

// Leaves a picture of each theme, by which the board's looks are judged.
TEST_P(Stations, EveryThemeDrawsAroundAPlayedBoard) {
    TestLevel level;
    level.Bus(kRed, -1.6f, 1.6f).Van(kYellow, -0.8f, 1.6f).Car(kBlue, 0, 1.6f).Car(kGreen, 0.8f, 1.6f, 45);
    level.Van(kPink, -1.6f, 0, 0).Bus(kPurple, 0, 0, 180).Car(kOrange, 1.6f, 0, 270).Bus(4, 1.8f, 1.5f, 120);
    level.Van(kBrown, -1.6f, -1.4f, 270)
        .Bus(kYellow, -0.6f, -1.4f, 270)
        .Garage(0.8f, -1.2f, 270, {{kRed, 4}, {kBlue, 6}});
    level.Passengers({{kRed, 7},
                      {kYellow, 2},
                      {kGreen, 4},
                      {kPink, 6},
                      {kBlue, 10},
                      {kPurple, 10},
                      {kOrange, 4},
                      {4, 10},
                      {kBrown, 6},
                      {kYellow, 14},
                      {kRed, 7}});
    Open(level);
    // Vehicles are numbered as they were added, so the red bus, the yellow van and the blue car
    // drive off. Number 4 is the pink van, which the next line shows with its colour hidden.
    Play({0, 1, 2});
    Vehicle(4).HideColor();
    SaveShot(fmt::format("station_{}", GetParam() % 5));
}

// The end of the range is left out, so levels 5 to 9 run and, taken modulo 5, name the pictures
// station_0 to station_4.
INSTANTIATE_TEST_SUITE_P(Art, Stations, testing::Range(5, 10));

}  // namespace
}  // namespace lanehop
