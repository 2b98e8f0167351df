#include "levelgen/queue.h"

#include "core/board/colors.h"
#include "core/board/dimensions.h"

namespace lanehop::levelgen {
namespace {

using enum ColorEnum;

/// The brightest come first, and those most like another last.
constexpr ColorEnum kColors[] = {Blue, Red, Yellow, Green, Pink, Purple, Orange, MalGreen, Brown};

std::vector<int> ChoosePalette(int colors, Rng& rng) {
    std::vector<int> palette;
    for (const ColorEnum color : std::span(kColors).first(std::min<std::size_t>(colors + 1, std::size(kColors))))
        palette.push_back(static_cast<int>(color));
    rng.Shuffle(palette);
    palette.resize(colors);
    return palette;
}

void CutIntoGroups(Draft& draft, float bite, bool fillLots, Rng& rng) {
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
                room += fillLots || rng.Chance(Lerp(0.15f, 1.f, bite));
        }
        draft.groups.back().push_back(i);
        room = alone ? 0 : room - piece.vehicles;
    }
}

/// Two pieces of one colour that stand free together, while the sooner one is wanted: a greedy player may take either.
struct Temptation {
    int other;
    float harm;
};

/// A wrong vehicle of another size leaves seats over, which hold a lot for long. One of the same size only keeps the
/// right one standing, which matters where that is in the way of one wanted before the wrong one's turn.
constexpr float kOtherSize = 3, kKeepsBlocking = 1, kHarmless = 0.15f;
/// Against painting most of the board in a few colours.
constexpr float kCrowdedColor = 0.04f;
/// Rounds of improving the colours one piece at a time.
constexpr int kPaintingRounds = 6;

std::vector<std::vector<Temptation>> TemptationsOf(const Draft& draft) {
    const int count = draft.Count();
    std::vector<int> groupOf(count, -1);
    for (int g = 0; g < std::ssize(draft.groups); ++g)
        for (const int i : draft.groups[g]) groupOf[i] = g;
    const Blocking blocking(draft);
    std::vector<PieceSet> blockers;
    for (int i = 0; i < count; ++i) blockers.push_back(draft.InTheWay(i));
    // Whether a piece stands free when another's turn comes.
    const auto freeOnTurnOf = [&](int piece, int turn) {
        PieceSet standing;
        for (int i = turn; i < count; ++i) standing.set(i);
        return blocking.Holding(piece, standing).none();
    };
    const auto paints = [&](int i) {
        const Piece& piece = draft.pieces[i];
        return piece.vehicles > 0 && piece.role != Piece::Role::Mission && piece.role != Piece::Role::Vip;
    };
    std::vector<std::vector<Temptation>> all(count);
    for (int wanted = 0; wanted < count; ++wanted) {
        if (!paints(wanted)) continue;
        for (int other = wanted + 1; other < count; ++other) {
            if (!paints(other) || groupOf[other] == groupOf[wanted] || !freeOnTurnOf(other, wanted)) continue;
            float harm = kHarmless;
            if (draft.pieces[other].seats != draft.pieces[wanted].seats) {
                harm = kOtherSize;
            } else {
                for (int between = wanted + 1; between < other && harm < kKeepsBlocking; ++between)
                    if (blockers[between][wanted] && groupOf[between] != groupOf[wanted]) harm = kKeepsBlocking;
            }
            all[wanted].push_back({other, harm});
            all[other].push_back({wanted, harm});
        }
    }
    return all;
}

}  // namespace

void MakeQueue(Draft& draft, int colors, float bite, bool fillLots, Rng& rng) {
    CutIntoGroups(draft, bite, fillLots, rng);
    const std::vector<int> palette = ChoosePalette(colors, rng);
    const std::vector<std::vector<Temptation>> temptations = TemptationsOf(draft);

    // With two doors, one may run ahead into the next group and must find no seat there.
    std::vector<std::vector<int>> neighbours(draft.Count());
    for (int g = 1; g < std::ssize(draft.groups) && draft.twoDoors; ++g)
        for (const int a : draft.groups[g - 1])
            for (const int b : draft.groups[g]) {
                neighbours[a].push_back(b);
                neighbours[b].push_back(a);
            }

    // Some are painted without care: the bite of the level.
    std::vector<bool> careless(draft.Count());
    std::vector<int> order;
    std::vector<int> place(draft.Count(), 0);
    for (int i = 0; i < draft.Count(); ++i) {
        careless[i] = rng.Chance(bite);
        place[i] = rng.Range(0, colors);
        order.push_back(i);
    }
    const auto barred = [&](int i, int color) {
        return std::ranges::any_of(neighbours[i], [&](int other) { return place[other] == color; });
    };
    for (int round = 0; round < kPaintingRounds; ++round) {
        rng.Shuffle(order);
        for (const int i : order) {
            const Piece& piece = draft.pieces[i];
            std::vector<std::tuple<bool, float, float>> costs;
            for (int color = 0; color < colors; ++color) {
                float cost = 0;
                if (!careless[i]) {
                    for (const auto& [other, harm] : temptations[i]) cost += place[other] == color ? harm : 0;
                    int seats = 0;
                    for (int other = 0; other < draft.Count(); ++other)
                        if (other != i && place[other] == color) seats += draft.pieces[other].seats;
                    cost += kCrowdedColor * seats * piece.seats / kCarSeats / kCarSeats;
                }
                costs.emplace_back(barred(i, color), cost, rng.Value());
            }
            place[i] = static_cast<int>(std::ranges::min_element(costs) - costs.begin());
        }
    }
    for (int i = 0; i < draft.Count(); ++i) draft.pieces[i].color = palette[place[i]];
    for (Group& group : draft.groups)
        if (rng.Chance(bite)) std::ranges::reverse(group);
}

}  // namespace lanehop::levelgen
