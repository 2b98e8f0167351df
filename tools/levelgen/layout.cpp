#include "levelgen/layout.h"

#include "core/board/dimensions.h"
#include "mechanics/obstacle/dimensions.h"

namespace lanehop::levelgen {
namespace {

using Kind = Piece::Kind;

/// The outline's limits. Bumpers overhang them by up to half a unit.
constexpr float kWidestHalf = 4.3f, kTallestHalf = 4.45f;
constexpr float kTopY = 2.3f;
/// Across and along, with its two hoods.
constexpr Vec2 kBeltSize{1.4f, 8.3f};
constexpr int kLargeBoard = 44;
constexpr int kPinLength = 28;
/// Beyond this a vehicle that is free from the start would be too likely to be chosen over one that had to wait.
constexpr float kFreeAtStartWeight = 0.2f;

// ---- What the vehicles are packed around ----

void AddGarage(Draft& draft, Vec2 center, int vehicles, Rng& rng) {
    const int source = static_cast<int>(draft.fixtures.size());
    draft.fixtures.push_back({Fixture::Kind::Garage, Plot(center, 90, Board::kGarageSize)});
    for (int i = 0; i < vehicles; ++i) {
        const int seats = rng.Pick(kSeatCounts);
        const Plot stand = Plot::OfVehicle(center + Vec2(0, Board::GarageExitFor(seats).slide), 90, seats);
        draft.pieces.push_back({.kind = Kind::Garaged, .plot = stand, .seats = seats, .source = source});
    }
}

/// The ground in front of a garage, which has to stay empty for it to release a vehicle.
Plot ApronOf(const Plot& garage) {
    const float length = Board::GarageExitFor(kBusSeats).lookAhead + Board::kGarageProbeHalfSide;
    return {garage.Center() + garage.Ahead() * length / 2.f,
            static_cast<float>(garage.Degrees()),
            {length, garage.Size().y}};
}

Draft Furnish(const Recipe& recipe, Vec2 half, Rng& rng) {
    Draft draft;
    const bool large = recipe.vehicles > kLargeBoard;
    const std::vector<float> sides = large ? std::vector{-1.f, 1.f} : std::vector{0.f};
    const float degrees = recipe.family->degrees;

    for (const float side : sides) {
        if (recipe.Has(Feature::Garage))
            AddGarage(draft, {side * half.x * 0.55f, -half.y - 0.8f}, rng.Range(3, 6), rng);
        if (recipe.Has(Feature::Convoy)) {
            const int vehicles = rng.Range(2, 4), seats = rng.Chance(0.7f) ? kCarSeats : kVanSeats;
            const float length = vehicles * (Board::VehicleSize(seats).x + kCouplingLength) - kCouplingLength;
            const Plot plot({side * half.x * 0.55f, half.y * 0.1f}, 90, {length, Board::kVehicleWidth});
            draft.pieces.push_back({.kind = Kind::Convoy, .plot = plot, .seats = seats, .vehicles = vehicles});
        }
    }
    if (recipe.Has(Feature::Pins)) {
        for (const float side : {-1.f, 1.f}) {
            const Vec2 size{Board::PinSize(kPinLength).x, Board::PinSize(kPinLength).y + 2 * kPinSightline};
            const Plot plot(half * Vec2(side * 0.45f, 0.4f), 90 + side * (90 - degrees), size);
            draft.pieces.push_back({.kind = Kind::Pin, .plot = plot, .vehicles = 0});
        }
    }
    if (recipe.Has(Feature::Barricade)) {
        const Vec2 size{5 * Board::kBarricadeSegmentSize.x, Board::kBarricadeSegmentSize.y};
        draft.fixtures.push_back({Fixture::Kind::Barricade, Plot({0, half.y * 0.5f}, 0, size), 6});
    }
    // Its vehicles face away from the board, so any of them can be had.
    if (recipe.Has(Feature::Belt))
        draft.fixtures.push_back({Fixture::Kind::Belt, Plot({0, -half.y - 1.3f}, 270, kBeltSize)});
    return draft;
}

// ---- Packing ----

Draft Pack(const Recipe& recipe, Vec2 half, bool crowded, Rng& rng) {
    Draft draft = Furnish(recipe, half, rng);
    std::vector<Plot> taken;
    for (const Piece& piece : draft.pieces) taken.push_back(piece.plot);
    for (const Fixture& fixture : draft.fixtures) {
        taken.push_back(fixture.plot);
        if (fixture.kind == Fixture::Kind::Garage) taken.push_back(ApronOf(fixture.plot));
    }
    Packer packer(recipe.family->outline, half, std::move(taken), rng);
    packer.crowded = crowded;
    recipe.family->weave(packer, recipe.family->degrees);
    std::ranges::copy(packer.pieces, std::back_inserter(draft.pieces));
    return draft;
}

/// Grows and shrinks the outline until it holds about as many vehicles as it should.
Draft PackToSize(const Recipe& recipe, Rng& rng) {
    constexpr int kTries = 10;
    const float roomBelow = recipe.Has(Feature::Belt) ? 0.85f : recipe.Has(Feature::Garage) ? 0.5f : 0;
    // A board that is tall for its width would push the station off the screen.
    const float aspect = roomBelow > 0 && recipe.family->aspect > 1 ? 0.88f : recipe.family->aspect;
    const float widest = std::min(kWidestHalf, (kTallestHalf - roomBelow) / aspect);

    std::optional<Draft> best;
    const auto miss = [&](const Draft& draft) { return std::abs(draft.Count() - recipe.vehicles); };
    float half = std::sqrt(recipe.vehicles * 0.21f) * rng.Range(0.95f, 1.05f);
    // A slender outline that has grown as large as it may takes more of the smaller vehicles.
    bool crowded = false;
    for (int i = 0; i < kTries && (!best || miss(*best) > 1); ++i) {
        half = std::min(half, widest);
        Draft draft = Pack(recipe, {half, half * aspect}, crowded, rng);
        crowded = crowded || (half == widest && draft.Count() < recipe.vehicles);
        half *= std::pow(static_cast<float>(recipe.vehicles) / std::max(draft.Count(), 1), 0.4f);
        if (!best || miss(draft) < miss(*best)) best = std::move(draft);
    }
    return *best;
}

// ---- Headings and the order of leaving ----

struct Way {
    int piece;
    Plot plot;
    PieceSet blockers;
    int opensAfter;
};

std::vector<Way> WaysOut(const Draft& draft) {
    std::vector<Way> ways;
    for (int i = 0; i < draft.Count(); ++i) {
        const Piece& piece = draft.pieces[i];
        for (const Plot& plot : {piece.plot, piece.plot.Reversed()}) {
            const int opensAfter = draft.OpensAfter(plot.Lane());
            if (opensAfter != Fixture::kForever) ways.push_back({i, plot, draft.InTheWay(i, plot.Lane()), opensAfter});
            if (piece.kind == Kind::Garaged) break;
        }
    }
    return ways;
}

const Way* ChooseOpenWay(const std::vector<Way>& ways, const PieceSet& standing, int moves, Rng& rng) {
    const Way* chosen = nullptr;
    float total = 0;
    for (const Way& way : ways) {
        if (!standing[way.piece] || way.opensAfter > moves || (way.blockers & standing).any()) continue;
        const float weight = way.blockers.none() && way.opensAfter == 0 ? kFreeAtStartWeight : 1;
        total += weight;
        if (!chosen || rng.Chance(weight / total)) chosen = &way;
    }
    return chosen;
}

/// Takes pieces off one at a time, each facing the way it got out. What cannot get out at all is left out.
void Peel(Draft& draft, Rng& rng) {
    const std::vector<Way> ways = WaysOut(draft);
    PieceSet standing;
    for (const Way& way : ways) standing.set(way.piece);

    std::vector<Piece> order;
    for (int moves = 0; standing.any();) {
        if (const Way* way = ChooseOpenWay(ways, standing, moves, rng)) {
            standing.reset(way->piece);
            order.push_back(draft.pieces[way->piece]);
            order.back().plot = way->plot;
            moves += order.back().vehicles;
        } else {
            const auto heldBy = [&](const Way& stuck) {
                return standing[stuck.piece] ? (stuck.blockers & standing).count() : standing.size();
            };
            standing.reset(std::ranges::min(ways, {}, heldBy).piece);
        }
    }
    draft.pieces = std::move(order);
}

/// Reorders the solution from the outside in, so that a vehicle which is free is also wanted soon.
void SortIntoLayers(Draft& draft, Rng& rng) {
    std::vector<float> depths;
    std::multimap<float, Piece> byDepth;
    for (int i = 0; i < draft.Count(); ++i) {
        const PieceSet blockers = draft.InTheWay(i);
        float depth = 0;
        for (int before = 0; before < i; ++before)
            if (blockers[before]) depth = std::max(depth, depths[before]);
        depths.push_back(depth + rng.Range(0.8f, 1.2f));
        byDepth.emplace(depths.back(), draft.pieces[i]);
    }
    draft.pieces.clear();
    for (const auto& [depth, piece] : byDepth) draft.pieces.push_back(piece);
}

// ---- Taking out the hairs ----

/// Whether two pieces can share a board on which `sooner` leaves first.
bool Agree(const Plot& sooner, const Plot& later) {
    return !Crowds(sooner, later) && CrossingOf(sooner.Lane(), later) == Crossing::Clear &&
           CrossingOf(later.Lane(), sooner) != Crossing::ByAHair;
}

/// Judges a plot for a piece against all that will not move again: the fixtures, garaged vehicles and later pieces.
bool IsSound(const Draft& draft, int index, const Plot& plot) {
    for (const Fixture& fixture : draft.fixtures) {
        const Crossing crossing = CrossingOf(plot.Lane(), fixture.plot);
        if (crossing != Crossing::Clear && (crossing == Crossing::ByAHair || fixture.turns == Fixture::kForever))
            return false;
        if (Crowds(plot, fixture.kind == Fixture::Kind::Garage ? ApronOf(fixture.plot) : fixture.plot)) return false;
    }
    for (int i = 0; i < draft.Count(); ++i) {
        const Piece& other = draft.pieces[i];
        if (i > index && !Agree(plot, other.plot)) return false;
        if (i < index && (other.kind == Kind::Garaged ? !Agree(other.plot, plot) : Crowds(other.plot, plot)))
            return false;
    }
    return true;
}

/// Nudges the piece, or swaps it for a car, until it is sound.
bool Settle(Draft& draft, int index) {
    Piece& piece = draft.pieces[index];
    if (piece.kind == Kind::Garaged) return true;
    for (const bool shrink : {false, true}) {
        if (shrink) {
            if (piece.kind != Kind::Vehicle) break;
            piece.seats = kCarSeats;
            piece.plot = Plot::OfVehicle(piece.plot.Center(), piece.plot.Degrees(), kCarSeats);
        }
        for (const float aside : {0.f, 0.025f, -0.025f, 0.05f, -0.05f, 0.09f, -0.09f}) {
            for (const float ahead : {0.f, 0.04f, -0.04f, 0.08f, -0.08f, 0.13f, -0.13f, 0.19f, -0.19f}) {
                const Plot nudged = piece.plot.Moved(piece.plot.Ahead() * ahead + piece.plot.Left() * aside);
                if (!IsSound(draft, index, nudged)) continue;
                piece.plot = nudged;
                return true;
            }
        }
    }
    return false;
}

// ---- Finishing ----

void LoadBelt(Draft& draft, int source, Rng& rng) {
    constexpr int kRiders = 8;
    const Plot& belt = draft.fixtures[source].plot;
    for (int i = 0; i < kRiders; ++i) {
        const int seats = rng.Pick(kSeatCounts);
        const Plot plot = Plot::OfVehicle(belt.Center(), belt.Degrees(), seats);
        draft.pieces.insert(draft.pieces.begin() + rng.Range(0, draft.Count()),
                            {.kind = Kind::OnBelt, .plot = plot, .seats = seats, .source = source});
    }
}

/// A barricade must be gone when the solution first needs its lanes, even if vehicles were taken out since.
void ShortenBarricade(const Draft& draft, Fixture& barricade) {
    for (int i = 0; i < draft.Count(); ++i)
        if (CrossingOf(draft.pieces[i].plot.Lane(), barricade.plot) != Crossing::Clear)
            barricade.turns = std::min(barricade.turns, draft.MovesBefore(i));
}

void MoveUpToRoad(Draft& draft) {
    float top = 0;
    for (const Piece& piece : draft.pieces) top = std::max(top, piece.plot.Center().y + piece.plot.Reach({0, 1}));
    for (Piece& piece : draft.pieces) piece.plot = piece.plot.Moved({0, kTopY - top});
    for (Fixture& fixture : draft.fixtures) fixture.plot = fixture.plot.Moved({0, kTopY - top});
}

}  // namespace

std::optional<Layout> LayOut(const Recipe& recipe, Rng& rng) {
    Draft draft = PackToSize(recipe, rng);
    const auto countSpecial = [&] {
        return draft.Count() - std::ranges::count(draft.pieces, Kind::Vehicle, &Piece::kind);
    };
    const int packed = draft.Count(), special = countSpecial();

    Peel(draft, rng);
    // Layers would undo a barricade's wait, and part a chaos vehicle from its blocker.
    if (!recipe.Has(Feature::Barricade) && !recipe.Has(Feature::Chaos)) SortIntoLayers(draft, rng);
    for (int i = draft.Count() - 1; i >= 0; --i)
        if (!Settle(draft, i)) draft.pieces.erase(draft.pieces.begin() + i);
    if (countSpecial() < special) return std::nullopt;
    const int holes = packed - draft.Count();

    for (int i = 0; i < std::ssize(draft.fixtures); ++i) {
        if (draft.fixtures[i].kind == Fixture::Kind::Belt) LoadBelt(draft, i, rng);
        if (draft.fixtures[i].kind == Fixture::Kind::Barricade) ShortenBarricade(draft, draft.fixtures[i]);
    }
    MoveUpToRoad(draft);
    return Layout{std::move(draft), holes};
}

}  // namespace lanehop::levelgen
