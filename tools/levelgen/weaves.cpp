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
        for (int i = 0; i < count; ++i) {
            const float angle = 90 + 360.f * i / count;
            const int seats = i % 2 == 1 && longest == kBusSeats ? kVanSeats : longest;
            packer.Add(Heading(angle) * radius, angle + lean, seats);
        }
        rim = radius - halfDepth - kBetweenRings;
    }
    packer.Add({0, 0}, 90, kCarSeats);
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
    ForEachCell(packer, degrees, kHalfBrick, [&](int column, int row, auto at) {
        const int phase = (column - row) & 3;
        if (phase == 0) packer.Add(at(column + 0.5f, row), degrees, packer.RandomSeats());
        if (phase == 3) packer.Add(at(column, row + 0.5f), degrees + 90, packer.RandomSeats());
    });
}

void Basket(Packer& packer, float degrees) {
    ForEachCell(packer, degrees, 2 * kHalfBrick, [&](int column, int row, auto at) {
        const bool upright = (column + row) & 1;
        const int seats = packer.RandomSeats();
        for (const float aside : {-0.25f, 0.25f})
            packer.Add(upright ? at(column + aside, row) : at(column, row + aside), degrees + upright * 90, seats);
    });
}

void Rings(Packer& packer, float degrees) { Concentric(packer, degrees, degrees + 90); }

void Pinwheel(Packer& packer, float degrees) { Concentric(packer, degrees, -degrees); }

void Spiral(Packer& packer, float degrees) {
    constexpr float kFirstRadius = 0.35f, kPerTurn = 1.28f, kStep = 0.03f;
    int seats = kCarSeats;
    for (float angle = 0, radius = kFirstRadius; radius < packer.Radius();) {
        if (packer.Add(Heading(angle) * radius, angle + degrees, seats)) seats = packer.RandomSeats();
        angle += glm::degrees(kStep / radius);
        radius = kFirstRadius + kPerTurn * angle / 360;
    }
}

}  // namespace lanehop::levelgen
