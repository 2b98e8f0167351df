#include "levelgen/generator.h"

#include "core/board/dimensions.h"
#include "levelgen/game_board.h"
#include "levelgen/layout.h"
#include "levelgen/opening.h"
#include "levelgen/players.h"
#include "levelgen/queue.h"
#include "levelgen/roles.h"

namespace lanehop::levelgen {
namespace {

constexpr int kBoardsToCompare = 6, kMostLayouts = 2000;
/// Counting those in garages and on belts.
constexpr int kMostVehicles = 90;
constexpr int kQueuesToTry = 150, kGamesPerQueue = 60;
/// The best of many tries is also the luckiest, so a queue that looks near on its first games is judged only by these
/// further games, on other shuffles.
constexpr int kGamesToConfirm = 120;
constexpr float kCloseEnough = 0.04f;
/// The queue kept for a board is measured once more, on shuffles that played no part in choosing it. While that misses
/// by more than this, another board is tried.
constexpr int kGamesToCheck = 200;
constexpr float kFarOff = 0.05f;
constexpr int kBoardsToTune = 16;
/// Some boards are too hard whatever their queue, even at the easiest. After this many of them, each next board is
/// laid with fewer vehicles than the last while they stay too hard, and with more again once one is too easy.
constexpr int kBoardsAtFullSize = 4;
constexpr float kResize = 0.95f;
/// From here on a careless player should nearly always lose.
constexpr int kFirstThinkingLevel = 20;

/// It has every size, is not too large, stays on the field, and starts with a free car and van for the merge booster.
bool IsPresentable(const Draft& draft) {
    std::set<int> sizes, freeSizes;
    for (int i = 0; i < draft.Count(); ++i) {
        const Piece& piece = draft.pieces[i];
        const Vec2 center = piece.plot.Center(), reach{piece.plot.Reach({1, 0}), piece.plot.Reach({0, 1})};
        if (!Board::kField.Contains(center - reach) || !Board::kField.Contains(center + reach)) return false;
        if (piece.kind != Piece::Kind::Vehicle || piece.role == Piece::Role::Mission) continue;
        sizes.insert(piece.seats);
        if (draft.InTheWay(i).none()) freeSizes.insert(piece.seats);
    }
    return sizes.size() == kSeatCounts.size() && freeSizes.contains(kCarSeats) && freeSizes.contains(kVanSeats) &&
           draft.MovesBefore(draft.Count()) <= kMostVehicles;
}

/// Whether each piece is free when its turn comes, as the game sees the board.
bool KeepsItsSolution(const Draft& draft) {
    const Blocking blocking(draft);
    for (int i = 0; i < draft.Count(); ++i)
        if (blocking.HoldingOnItsTurn(i).any()) return false;
    return true;
}

/// Asks the game who stands in whose way.
Draft WithLanesOfTheGame(Draft draft) {
    draft.lanes = LanesInTheGame(draft);
    return draft;
}

/// Of several boards, the one whose pattern is the most whole, and whose solution the game agrees with.
Draft ChooseBoard(const Recipe& recipe, Rng& rng) {
    const auto flaws = [&](const Layout& layout) {
        return 2 * layout.holes + std::abs(layout.draft.Count() - recipe.vehicles);
    };
    for (int tries = 0; tries < kMostLayouts;) {
        std::vector<Layout> layouts;
        for (; tries < kMostLayouts && std::ssize(layouts) < kBoardsToCompare; ++tries) {
            std::optional<Layout> layout = LayOut(recipe, rng);
            if (layout && CastRoles(layout->draft, recipe, rng) && IsPresentable(layout->draft))
                layouts.push_back(std::move(*layout));
        }
        std::ranges::stable_sort(layouts, {}, flaws);
        for (const Layout& layout : layouts)
            if (Draft draft = WithLanesOfTheGame(layout.draft); KeepsItsSolution(draft)) return draft;
    }
    throw std::runtime_error(fmt::format("no board fits the recipe of level {}", recipe.level));
}

float Miss(const Odds& odds, const Recipe& recipe) {
    const float careless = recipe.level >= kFirstThinkingLevel ? odds.carelessWins
                           : recipe.greedyWins == 1            ? 1 - odds.carelessWins
                                                               : 0;
    return std::abs(odds.greedyWins - recipe.greedyWins) + careless / 2 + 4 * odds.jams;
}

/// Tries queues, each with more or less bite than the last, until the simulated players fare as they should. Gives the
/// best.
Draft TuneQueue(Draft draft, const Recipe& recipe, Rng& rng) {
    Draft best;
    float bestMiss = std::numeric_limits<float>::max(), bite = 1 - recipe.greedyWins;
    for (int i = 0; i < kQueuesToTry && bestMiss > kCloseEnough; ++i) {
        // Where a careless player should win, groups that fill the lots are tried as well.
        MakeQueue(draft, recipe.colors, bite, recipe.forgiving && i % 2 == 1, rng);
        // The game would not notice such a board, so nobody could finish it.
        if (CanJamAtTheGates(draft)) continue;
        const Odds odds = MeasureOdds(draft, recipe.level, kGamesPerQueue, rng.Next());
        if (Miss(odds, recipe) < bestMiss) {
            const float miss = Miss(MeasureOdds(draft, recipe.level, kGamesToConfirm, rng.Next()), recipe);
            if (miss < bestMiss) std::tie(best, bestMiss) = std::pair(draft, miss);
        }
        bite = Clamp01(bite + 0.4f * (odds.greedyWins - recipe.greedyWins));
    }
    if (best.groups.empty()) throw std::runtime_error(fmt::format("no queue suits level {}", recipe.level));
    return best;
}

}  // namespace

Draft Generate(const Recipe& recipe) {
    Rng rng(recipe.level);
    if (const std::optional<Draft> handMade = OpeningLevel(recipe.level)) {
        const Draft board = WithLanesOfTheGame(*handMade);
        return board.groups.empty() ? TuneQueue(board, recipe, rng) : board;
    }
    // Some boards are too hard, or too easy, whatever their queue; then another is tried.
    Draft best;
    float bestMiss = std::numeric_limits<float>::max();
    Recipe board = recipe;
    float size = 1;
    for (int i = 0; i < kBoardsToTune && bestMiss > kFarOff; ++i) {
        board.vehicles = RoundToInt(recipe.vehicles * size);
        Draft tuned = TuneQueue(ChooseBoard(board, rng), recipe, rng);
        const Odds odds = MeasureOdds(tuned, recipe.level, kGamesToCheck, rng.Next());
        if (const float miss = Miss(odds, recipe); miss < bestMiss) std::tie(best, bestMiss) = std::pair(tuned, miss);
        if (i + 1 >= kBoardsAtFullSize)
            size = odds.greedyWins < recipe.greedyWins ? size * kResize : std::min(1.f, size / kResize);
    }
    return best;
}

SupriseMissionSheet SurpriseMissionFor(const Recipe& recipe) {
    constexpr struct {
        int cooldown, sizes, colors, amount;
    } kMissions[] = {{45, 0, 0, 30}, {45, 1, 0, 2}, {60, 0, 1, 12}, {60, 2, 0, 4}, {30, 0, 0, 36}, {60, 0, 2, 20}};
    Rng rng(recipe.level);
    const auto& [cooldown, sizes, colors, amount] = rng.Pick(kMissions);
    return {.level = recipe.level,
            .cooldown = cooldown,
            .vehicleTypeAmount = sizes,
            .colorAmount = colors,
            .requireAmount = amount};
}

}  // namespace lanehop::levelgen
