#include "levelgen/queue.h"

#include "core/board/colors.h"

namespace lanehop::levelgen {
namespace {

using enum ColorEnum;

/// The brightest come first, and those most like another last.
constexpr ColorEnum kColors[] = {Blue, Red, Yellow, Green, Pink, Purple, Orange, MalGreen, Brown};
constexpr int kFewestInPlay = 3;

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
            for (int lot = 1; lot < draft.LotsAfter(draft.MovesBefore(i)); ++lot) room += rng.Chance(Lerp(0.2f, 1.f, bite));
        }
        draft.groups.back().push_back(i);
        room = alone ? 0 : room - piece.vehicles;
    }
}

}  // namespace

void MakeQueue(Draft& draft, int colors, float bite, Rng& rng) {
    CutIntoGroups(draft, bite, rng);

    // The colours in play are a window that slides over the palette as the level goes on.
    const std::vector<int> palette = ChoosePalette(colors, rng);
    const int inPlay = RoundToInt(Lerp<float>(kFewestInPlay, colors, Clamp01(1.5f * bite)));
    std::vector<bool> used(kPalette.size());
    std::vector<int> previous;
    for (Group& group : draft.groups) {
        std::vector<int> painted;
        for (const int i : group) {
            const int first = i * (colors - inPlay + 1) / draft.Count();
            const auto cost = [&](int place) {
                const int color = palette[place];
                // With two doors, one may run ahead into the next group and must find no seat there.
                const bool barred = draft.twoDoors && std::ranges::count(previous, color) > 0;
                const bool outside = place < first || place >= first + inPlay;
                return std::tuple(barred, outside, bool(used[color]), std::ranges::count(painted, color), rng.Value());
            };
            std::vector<decltype(cost(0))> costs;
            for (int place = 0; place < colors; ++place) costs.push_back(cost(place));
            const int color = palette[std::ranges::min_element(costs) - costs.begin()];
            draft.pieces[i].color = color;
            painted.push_back(color);
            used[color] = true;
        }
        previous = std::move(painted);
        if (rng.Chance(bite)) std::ranges::reverse(group);
    }
}

}  // namespace lanehop::levelgen
