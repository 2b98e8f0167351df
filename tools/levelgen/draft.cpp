#include "levelgen/draft.h"

#include "core/board/dimensions.h"

namespace lanehop::levelgen {

int Draft::MovesBefore(int piece) const {
    int moves = 0;
    for (int i = 0; i < piece; ++i) moves += pieces[i].vehicles;
    return moves;
}

int Draft::LotsAfter(int moves) const {
    return Board::kOpenLots - std::ranges::count_if(cones, [&](int turns) { return turns > moves; });
}

PieceSet Draft::InTheWay(int piece, const Plot& lane) const {
    PieceSet blockers;
    const int source = pieces[piece].source;
    for (int i = 0; i < Count(); ++i) {
        const Piece& other = pieces[i];
        if (source >= 0 && other.source == source) {
            blockers[i] = i < piece && other.kind == Piece::Kind::Garaged;
        } else {
            blockers[i] = i != piece && CrossingOf(lane, other.plot) != Crossing::Clear;
        }
    }
    return blockers;
}

int Draft::OpensAfter(const Plot& lane) const {
    int moves = 0;
    for (const Fixture& fixture : fixtures)
        if (CrossingOf(lane, fixture.plot) != Crossing::Clear) moves = std::max(moves, fixture.turns);
    return moves;
}

}  // namespace lanehop::levelgen
