#include "levelgen/queue.h"

#include "core/board/colors.h"
#include "core/board/dimensions.h"

namespace lanehop::levelgen {
namespace {

using enum ColorEnum;

/// The brightest come first, and those most like another last.
constexpr ColorEnum kColors[] = {Blue, Red, Yellow, Green, Pink, Purple, Orange, MalGreen, Brown};
constexpr int kManyColors = 7;

std::vector<int> ChoosePalette(int colors, Rng& rng) {
    std::vector<int> palette;
    for (const ColorEnum color : std::span(kColors).first(std::min<std::size_t>(colors + 1, std::size(kColors))))
        palette.push_back(static_cast<int>(color));
    rng.Shuffle(palette);
    palette.resize(colors);
    return palette;
}

void CutIntoGroups(Draft& draft, float bite, Rng& rng) {
    draft.groups.clear();
    int room = 0;
    for (int i = 0; i < draft.Count(); ++i) {
        const Piece& piece = draft.pieces[i];
        if (piece.vehicles == 0) continue;
        // A mission's passengers stand together.
        const bool alone = piece.role == Piece::Role::Mission;
        if (alone || piece.vehicles > room) {
            draft.groups.emplace_back();
            room = 1;
            for (int lot = 1; lot < draft.LotsAfter(draft.MovesBefore(i)); ++lot)
                room += rng.Chance(Lerp(0.15f, 1.f, bite));
        }
        draft.groups.back().push_back(i);
        room = alone ? 0 : room - piece.vehicles;
    }
}

/// How often that piece, in that colour, would stand free while another of the colour is the one to take. One of the
/// same size does less harm.
int Temptations(const Draft& draft, int piece, const PieceSet& blockers, int color) {
    int harm = 0;
    for (int i = piece - 1; i >= 0 && !blockers[i]; --i)
        if (draft.pieces[i].color == color) harm += draft.pieces[i].seats == draft.pieces[piece].seats ? 1 : 3;
    return harm;
}

}  // namespace

void MakeQueue(Draft& draft, int colors, float bite, Rng& rng) {
    CutIntoGroups(draft, bite, rng);

    const std::vector<int> palette = ChoosePalette(colors, rng);
    std::vector<int> previous;
    for (Group& group : draft.groups) {
        std::vector<int> painted;
        for (const int i : group) {
            const PieceSet blockers = draft.InTheWay(i);
            const bool kind = !rng.Chance(bite);
            std::vector<std::tuple<bool, int, float>> costs;
            for (int place = 0; place < colors; ++place) {
                const int color = palette[place];
                // Where a colour keeps to one size, taking the wrong vehicle of it leaves no seats over.
                const int oddSize = colors >= kManyColors && draft.pieces[i].seats != kSeatCounts[place % 3] ? 4 : 0;
                // With two doors, one may run ahead into the next group and must find no seat there.
                const bool barred = draft.twoDoors && std::ranges::count(previous, color) > 0;
                costs.emplace_back(barred, kind ? Temptations(draft, i, blockers, color) + oddSize : 0, rng.Value());
            }
            draft.pieces[i].color = palette[std::ranges::min_element(costs) - costs.begin()];
            painted.push_back(draft.pieces[i].color);
        }
        previous = std::move(painted);
        if (rng.Chance(bite)) std::ranges::reverse(group);
    }
}

}  // namespace lanehop::levelgen
