// A level as a puzzle of its own, and a search for the taps that win it. It knows no game: live_board.h fills it from
// the board as it stands.
#pragma once

#include <optional>
#include <vector>

namespace lanehop::drive {

struct Puzzle {
    struct Vehicle {
        int color, seats;
    };
    /// What one tap sends off.
    struct Piece {
        /// Each takes a lot and counts for a move: a convoy has several, a pin none.
        std::vector<Vehicle> vehicles;
        /// Pieces that have to be gone before it can leave.
        std::vector<int> blockers;
        /// Moves still to be made before it may leave: number locks and barricades. kNever for a vehicle that faces
        /// something that stays.
        int movesToWait = 0;
        /// The piece whose setting off unlocks it, or -1.
        int key = -1;
        /// Gates in its lane, by index.
        std::vector<int> gates;
        /// It leaves by itself as soon as it can: a chaos vehicle, or a pin, which costs nothing to pull.
        bool goesAlone = false;
        /// Standing on the board, where the gates count it as waiting.
        bool onBoard = true;
    };
    /// A vehicle in a lot, by the colour of each free seat: a merged one has two.
    using Parked = std::vector<int>;
    static constexpr int kNever = 1 << 20;

    std::vector<Piece> pieces;
    /// The vehicles in the lots now, none of them full.
    std::vector<Parked> parked;
    /// Each door's passengers, front first, by colour.
    std::vector<std::vector<int>> doors;
    /// Lots open now, taken or not.
    int lots = 0;
    /// For each lot still under a cone, the moves until it opens.
    std::vector<int> coneMoves;
    /// Each gate, now; all change over with every move, but none shuts while a single vehicle waits.
    std::vector<bool> gatesOpen;
};

/// Pieces in the order in which to tap them, leaving out those that go alone, for a win. Nothing if no win was found
/// among `budget` positions of the board.
std::optional<std::vector<int>> SolvePuzzle(const Puzzle& puzzle, int budget);

}  // namespace lanehop::drive
