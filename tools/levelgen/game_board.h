// Who stands in whose way, asked of the game itself: a draft is opened on the game's own board, without a window, and
// each lane is swept by the probes that the game's vehicles and pins sweep.
#pragma once

#include "levelgen/draft.h"

namespace lanehop::levelgen {

/// For each piece, the pieces that stand anywhere along its lane. A piece in a garage is looked at where it stands once
/// it is out, in front of the garage at its own slide; inside, it stands in nobody's way. Fixtures are not counted:
/// the draft knows them. Needs the draft's headings to be final.
std::vector<PieceSet> LanesInTheGame(const Draft& draft);

/// Makes ready the game's logic, without a window: a virtual clock, a data folder of its own, the sheets, a new player
/// and the board's scene. Each call puts them in place again, over whatever another part of the process left.
void StartTheGameHeadless();

}  // namespace lanehop::levelgen
