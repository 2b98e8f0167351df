// Gated vehicles must never be all that is left while the gates are shut.
#include "core/board/dimensions.h"
#include "levelgen/players.h"

namespace lanehop::levelgen {
namespace {

/// Cars side by side, each free, with `gated` of them behind gates; each car its own group of one, in this order.
Draft CarsOfColors(const std::vector<int>& colors, const std::set<int>& gated) {
    Draft draft;
    for (int i = 0; i < std::ssize(colors); ++i) {
        draft.pieces.push_back({.plot = Plot::OfVehicle({i * 0.7f, 0}, 90, kCarSeats),
                                .seats = kCarSeats,
                                .color = colors[i],
                                .role = gated.contains(i) ? Piece::Role::Gated : Piece::Role::None});
        draft.groups.push_back({i});
    }
    return draft;
}

TEST(Gates, CannotJamOnlyWhereTooManyVehiclesWouldWaitBehindTheGatedOnes) {
    const struct {
        std::vector<int> colors;
        std::set<int> gated;
        bool canJam;
    } kCases[] = {
        // Wanted last, two gated cars are all that a careful player leaves.
        {{1, 2, 3, 4, 5, 6}, {4, 5}, true},
        // Wanted first, they would keep four cars of other colours waiting in the lots: out of space first.
        {{1, 2, 3, 4, 5, 6}, {0, 1}, false},
        // Only three colours come after them: three cars wait, and a lot is free.
        {{1, 2, 3, 4, 5}, {0, 1}, true},
        // A gate stays open for the last vehicle.
        {{1, 2, 3, 4, 5, 6}, {5}, false},
        // A car of the gated one's colour takes its passengers in turn, so the queue stops only at the end.
        {{1, 2, 3, 4, 5, 6, 1, 2}, {0, 1}, true},
    };
    for (const auto& [colors, gated, canJam] : kCases)
        EXPECT_EQ(CanJamAtTheGates(CarsOfColors(colors, gated)), canJam) << testing::PrintToString(colors);
}

}  // namespace
}  // namespace lanehop::levelgen
