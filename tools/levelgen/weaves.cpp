#include "levelgen/weaves.h"

#include "core/board/dimensions.h"

namespace lanehop::levelgen {
namespace {

/// A vehicle is two of these wide, and three, four or five long. On such a grid no lane is blocked by a hair.
constexpr float kStitch = 0.29f;
/// Half of a brick that holds a vehicle of any size.
constexpr float kHalfBrick = 0.635f;

constexpr int StitchesOf(int seats) { return seats == kCarSeats ? 3 : seats == kVanSeats ? 4 : 5; }

/// Calls `visit(column, row, at)` for each cell that the outline may touch; `at` turns grid places into points.
void ForEachCell(const Packer& packer, float degrees, float pitch, auto visit) {
    const Vec2 across = Heading(degrees) * pitch, up = Heading(degrees + 90) * pitch;
    const auto at = [&](float column, float row) { return across * column + up * row; };
    const int reach = static_cast<int>(packer.Radius() / pitch) + 2;
    for (int row = -reach; row <= reach; ++row)
        for (int column = -reach; column <= reach; ++column) visit(column, row, at);
}

using Adder = bool (Packer::*)(Vec2, float, int);

void Stitch(Packer& packer, float degrees, Adder add) {
    ForEachCell(packer, degrees, kStitch, [&](int column, int row, auto at) {
        if (!packer.Contains(at(column + 1, row + 1))) return;
        // The vehicle's corner is in this cell; `abreast` counts those already standing beside it.
        const auto place = [&](bool upright, int seats, int abreast) {
            const float along = StitchesOf(seats) / 2.f, aside = 1 + 2.f * abreast;
            const Vec2 center = upright ? at(column + aside, row + along) : at(column + along, row + aside);
            return (packer.*add)(center, degrees + (upright ? 90 : 0), seats);
        };
        const bool uprightFirst = packer.rng.Chance(0.5f);
        for (const int seats : {packer.RandomSeats(), kCarSeats}) {
            for (const bool upright : {uprightFirst, !uprightFirst}) {
                if (!place(upright, seats, 0)) continue;
                if (packer.rng.Chance(0.6f)) place(upright, seats, 1);
                return;
            }
        }
    });
}

/// The most vehicles that stand evenly around a circle.
int RingCapacity(float radius, float lean, int seats) {
    const Plot first = Plot::OfVehicle({radius, 0}, lean, seats);
    const auto fits = [&](int count) {
        const float step = 360.f / count;
        return Gap(first, Plot::OfVehicle(Heading(step) * radius, step + lean, seats)) > kElbowRoom + 0.03f;
    };
    int count = 0;
    while (fits(count + 2)) count += 2;
    return count;
}

/// From the rim inwards, with the two leans in turn.
void Concentric(Packer& packer, float outerLean, float innerLean) {
    constexpr float kOverhang = 0.2f, kBetweenRings = 0.05f;
    float rim = packer.Radius() / std::sqrt(2.f) + kOverhang;
    std::array sizes = kSeatCounts;
    packer.rng.Shuffle(sizes);
    for (int ring = 0; rim > 0.8f; ++ring) {
        const float lean = ring % 2 == 0 ? outerLean : innerLean;
        const int longest = rim > 1.6f ? sizes[ring % sizes.size()] : kCarSeats;
        const float halfDepth = Plot::OfVehicle({}, lean, longest).Reach({1, 0}), radius = rim - halfDepth;
        const int count = RingCapacity(radius, lean, longest);
        // Each ring is turned its own way, or rings of one size would put their vehicles on the same spots.
        const float turn = packer.rng.Range(0.f, 360.f / count);
        for (int i = 0; i < count; ++i) {
            const float angle = 90 + turn + 360.f * i / count;
            const int seats = i % 2 == 1 && longest == kBusSeats ? kVanSeats : longest;
            packer.Add(Heading(angle) * radius, angle + lean, seats);
        }
        rim = radius - halfDepth - kBetweenRings;
    }
    packer.Add({0, 0}, 90, kCarSeats);
}

/// Stitches from the middle to the furthest point of the outline.
int StitchesIn(const Packer& packer) { return static_cast<int>(std::ceil(packer.Radius() / kStitch)); }

/// A grid of stitches around the middle, turned by `degrees`.
struct StitchGrid {
    Vec2 At(float column, float row) const {
        return middle + (Heading(degrees) * column + Heading(degrees + 90) * row) * kStitch;
    }
    /// A vehicle whose corner is at this place; `upright` ones run along the rows' normal.
    Plot PlotAt(int column, int row, bool upright, int seats) const {
        const float along = StitchesOf(seats) / 2.f;
        const Vec2 center = upright ? At(column + 1, row + along) : At(column + along, row + 1);
        return Plot::OfVehicle(center, degrees + (upright ? 90 : 0), seats);
    }
    bool Put(Packer& packer, int column, int row, bool upright, int seats) const {
        const Plot plot = PlotAt(column, row, upright, seats);
        return packer.Add(plot.Center(), static_cast<float>(plot.Degrees()), seats);
    }
    float degrees;
    Vec2 middle{};
};

/// The square in the middle that two vans fill.
constexpr int kHubStitches = 4;

void LayHub(Packer& packer, const StitchGrid& grid) {
    for (const int row : {-2, 0}) grid.Put(packer, -2, row, false, kVanSeats);
}

/// Nose to tail from `column` until `end`, with a smaller vehicle wherever a larger one does not fit.
void LayRow(Packer& packer, const StitchGrid& grid, int column, int row, int end) {
    while (column + StitchesOf(kCarSeats) <= end) {
        int laid = 1;
        for (const int seats : {packer.RandomSeats(), kCarSeats}) {
            if (column + StitchesOf(seats) > end || !grid.Put(packer, column, row, false, seats)) continue;
            laid = StitchesOf(seats);
            break;
        }
        column += laid;
    }
}

/// Strips are laid around the hub, each along the side that the last one lengthened, and its vehicles face outwards
/// across it. So the sides grow one after another, and the corners wind out from the middle. The first strip that
/// would reach over the outline ends it, so that the edge stays straight; what stands in the way is left out. Gives the
/// middle of what it covers, or would cover unless it is to `lay` them; `sizes` are the strips' vehicles, drawn as they
/// are needed.
Vec2 WindSpiral(Packer& packer, float degrees, Vec2 hub, std::vector<int>& sizes, bool lay) {
    constexpr int kHalfHub = kHubStitches / 2;
    if (lay) LayHub(packer, {degrees, hub});
    int near = -kHalfHub, far = kHalfHub, left = -kHalfHub, right = kHalfHub;
    for (int strip = 0;; ++strip) {
        const StitchGrid grid{degrees + 90.f * (strip % 4), hub};
        if (strip == std::ssize(sizes)) sizes.push_back(packer.RandomSeats());
        const int seats = sizes[strip];
        // In the turned grid this side is the top: it runs from `left` to `right`, and the strip starts at `far`.
        std::vector<int> columns;
        for (int column = left; column + 2 <= right; column += 2) columns.push_back(column);
        const auto isInside = [&](int column) { return packer.Encloses(grid.PlotAt(column, far, true, seats)); };
        if (!std::ranges::all_of(columns, isInside)) return grid.At((left + right) / 2.f, (near + far) / 2.f);
        if (lay)
            for (const int column : columns) grid.Put(packer, column, far, true, seats);
        far += StitchesOf(seats);
        // A quarter turn on, the old sides are seen from the next corner.
        std::tie(near, far, left, right) = std::tuple(-right, -left, near, far);
    }
}

}  // namespace

void Patchwork(Packer& packer, float degrees) { Stitch(packer, degrees, &Packer::Add); }

void MirroredPatchwork(Packer& packer, float degrees) {
    // Slanted halves would leave a ragged seam, so a spine is laid along it.
    for (float y = -packer.Radius(); degrees != 0 && y < packer.Radius();) {
        const int seats = packer.RandomSeats();
        const float length = StitchesOf(seats) * kStitch;
        y += packer.Add({0, y + length / 2}, 90, seats) ? length : kStitch;
    }
    Stitch(packer, degrees, &Packer::AddPair);
}

void Herringbone(Packer& packer, float degrees) {
    // A brick holds one vehicle of any size, so smaller ones would only leave gaps.
    packer.crowded = false;
    ForEachCell(packer, degrees, kHalfBrick, [&](int column, int row, auto at) {
        const int phase = (column - row) & 3;
        if (phase == 0) packer.Add(at(column + 0.5f, row), degrees, packer.RandomSeats());
        if (phase == 3) packer.Add(at(column, row + 0.5f), degrees + 90, packer.RandomSeats());
    });
}

void Basket(Packer& packer, float degrees) {
    packer.crowded = false;
    ForEachCell(packer, degrees, 2 * kHalfBrick, [&](int column, int row, auto at) {
        const bool upright = (column + row) & 1;
        const int seats = packer.RandomSeats();
        for (const float aside : {-0.25f, 0.25f})
            packer.Add(upright ? at(column + aside, row) : at(column, row + aside), degrees + upright * 90, seats);
    });
}

void Rings(Packer& packer, float degrees) { Concentric(packer, degrees, degrees + 90); }

void Pinwheel(Packer& packer, float degrees) {
    const int reach = StitchesIn(packer), hub = kHubStitches / 2;
    LayHub(packer, {degrees});
    // Four blades around the hub, each a quarter turn on from the last, in rows that run out to the rim.
    for (int blade = 0; blade < 4; ++blade) {
        const StitchGrid grid{degrees + 90.f * blade};
        for (int row = hub; row + 2 <= reach; row += 2) LayRow(packer, grid, -hub, row, reach);
    }
}

void Spiral(Packer& packer, float degrees) {
    // It winds out further on some sides than on others, so it is tried once to find its middle.
    std::vector<int> sizes;
    const Vec2 middle = WindSpiral(packer, degrees, {}, sizes, false);
    WindSpiral(packer, degrees, -middle, sizes, true);
}

}  // namespace lanehop::levelgen
