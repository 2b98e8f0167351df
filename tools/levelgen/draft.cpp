/*
 * Works out what stands in a piece's way, where a lower index means leaving earlier in the
 * solution. Draft answers from the plots, or from `lanes` once they are filled. Blocking copies
 * those answers when it is built, so later changes to the draft do not reach it, and then tells
 * who blocks among the pieces still standing.
 */
#include "levelgen/draft.h"

#include "core/board/dimensions.h"

namespace lanehop::levelgen {

int Draft::MovesBefore(int piece) const {
    int moves = 0;
    for (int i = 0; i < piece; ++i) moves += pieces[i].vehicles;
    return moves;
}

int Draft::LotsAfter(int moves) const {
    // A cone of 5 turns still takes a lot after 4 moves, but not after 5.
    return Board::kOpenLots - std::ranges::count_if(cones, [&](int turns) { return turns > moves; });
}

PieceSet Draft::InTheWay(int piece, const Plot& lane) const {
    PieceSet blockers;
    const int source = pieces[piece].source;
    for (int i = 0; i < Count(); ++i) {
        const Piece& other = pieces[i];
        // Pieces of one fixture go by order, not by plot: only garaged ones that come out earlier
        // block.
        if (source >= 0 && other.source == source) {
            blockers[i] = i < piece && other.kind == Piece::Kind::Garaged;
        } else {
            blockers[i] = i != piece && CrossingOf(lane, other.plot) != Crossing::Clear;
        }
    }
    return blockers;
}

PieceSet Draft::AheadInItsGarage(int piece) const {
    PieceSet ahead;
    if (pieces[piece].kind != Piece::Kind::Garaged) return ahead;
    for (int i = 0; i < piece; ++i) ahead[i] = pieces[i].source == pieces[piece].source;
    return ahead;
}

PieceSet Draft::InTheWay(int piece) const {
    if (lanes.empty()) return InTheWay(piece, pieces[piece].plot.Lane());
    return lanes[piece] | AheadInItsGarage(piece);
}

int Draft::OpensAfter(const Plot& lane) const {
    int moves = 0;
    // The last blocker to go decides: turns of 3 and 8 give 8, and no blocker gives 0.
    for (const Fixture& fixture : fixtures)
        if (CrossingOf(lane, fixture.plot) != Crossing::Clear) moves = std::max(moves, fixture.turns);
    return moves;
}

Blocking::Blocking(const Draft& draft) {
    // Filled for all pieces first, since the next loop also looks up later ones.
    for (int i = 0; i < draft.Count(); ++i) ahead_.push_back(draft.AheadInItsGarage(i));
    for (int i = 0; i < draft.Count(); ++i) {
        PieceSet garaged;
        for (int other = 0; other < draft.Count(); ++other) garaged[other] = ahead_[other].any();
        const PieceSet all = draft.InTheWay(i);
        whileOut_.push_back(all & garaged & ~ahead_[i]);
        gone_.push_back(all & ~whileOut_.back());
    }
}

PieceSet Blocking::Holding(int piece, const PieceSet& standing) const {
    PieceSet held = gone_[piece] & standing;
    const PieceSet out = whileOut_[piece] & standing;
    // Say a garage holds 2, 4 and 6, all in the way of 8. While all stand, only 2 blocks, through
    // gone_; once 2 has left, 4 does, and 6 still waits behind it.
    for (std::size_t i = out._Find_first(); i < out.size(); i = out._Find_next(i))
        held[i] = (ahead_[i] & standing).none();
    return held;
}

PieceSet Blocking::HoldingOnItsTurn(int piece) const {
    PieceSet standing;
    // This also sets bits past the last piece, which Holding masks out.
    for (std::size_t i = piece + 1; i < standing.size(); ++i) standing.set(i);
    return Holding(piece, standing);
}

}  // namespace lanehop::levelgen
