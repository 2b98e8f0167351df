// A level in the making. It is built around its solution: the pieces are kept in an order in which they can leave.
#pragma once

#include <bitset>
#include <limits>
#include <vector>

#include "levelgen/plot.h"

namespace lanehop::levelgen {

/// What one tap takes off the board.
struct Piece {
    enum class Kind { Vehicle, Convoy, Pin, Garaged, OnBelt };
    enum class Role { None, Vip, Mission, Chaos, Gated, HiddenColor, HiddenTurns, NumberLock, Key, HiddenKey, Locked };

    Kind kind = Kind::Vehicle;
    /// A convoy's covers all its vehicles; a garaged vehicle's is where it will stand once released.
    Plot plot;
    /// Of each of its vehicles, which are alike.
    int seats = 0, color = 0;
    /// The lots that it needs and the moves that it counts for: none for a pin.
    int vehicles = 1;
    /// The fixture that it comes out of.
    int source = -1;

    Role role = Role::None;
    /// Of a number lock or a hidden colour.
    int turns = 0;
    /// The piece that a key unlocks.
    int unlocks = -1;
};

/// What stays where it is.
struct Fixture {
    enum class Kind { Garage, Belt, Barricade, Gate };
    static constexpr int kForever = std::numeric_limits<int>::max();

    Kind kind;
    Plot plot;
    /// It blocks until this many moves have been made.
    int turns = kForever;
};

/// Pieces that follow one another in the solution, and fit the lots together. Their passengers make one chunk of the
/// queue, in the order given here.
using Group = std::vector<int>;

/// Pieces, by their place in the solution.
using PieceSet = std::bitset<128>;

struct Draft {
    std::vector<Piece> pieces;
    std::vector<Fixture> fixtures;
    /// The moves for which each cone stands.
    std::vector<int> cones;
    std::vector<Group> groups;
    bool twoDoors = false;
    /// For each piece, the pieces along its lane as the game sees them, once the headings are final. Empty until then,
    /// when the plots are asked instead.
    std::vector<PieceSet> lanes;

    int Count() const { return static_cast<int>(pieces.size()); }
    /// How many moves the solution has made when that piece's turn comes.
    int MovesBefore(int piece) const;
    int LotsAfter(int moves) const;
    /// The pieces that would have to leave before `piece` could drive along `lane`, judged by the plots. A garaged
    /// piece waits for those of its garage that come out before it.
    PieceSet InTheWay(int piece, const Plot& lane) const;
    /// The same along its own lane, as the game sees it once it is known. A garaged piece stands in the way only while
    /// it is the one out, which Blocking knows.
    PieceSet InTheWay(int piece) const;
    /// The pieces that come out of the same garage before it.
    PieceSet AheadInItsGarage(int piece) const;
    /// The moves until no fixture blocks that lane.
    int OpensAfter(const Plot& lane) const;
};

/// Who keeps whom where it is, as the board changes.
class Blocking {
public:
    explicit Blocking(const Draft& draft);

    /// Those of `standing` that keep the piece where it is now. A garaged piece stands in front of its garage from the
    /// moment those before it have gone; until then it blocks nothing.
    PieceSet Holding(int piece, const PieceSet& standing) const;
    /// Who stands in its way when its turn comes in the solution.
    PieceSet HoldingOnItsTurn(int piece) const;

private:
    /// Those that have to be gone first, and the garaged ones that are in the way while they are out.
    std::vector<PieceSet> gone_, whileOut_, ahead_;
};

}  // namespace lanehop::levelgen
