/*
 * Builds up a set of vehicles by trying one spot at a time: a candidate is kept only if it lies
 * within the outline and crowds no plot taken before. What is kept becomes an obstacle for the
 * rest, while `pieces` leaves out the plots that were taken from the start.
 */
#include "levelgen/packer.h"

#include "core/board/dimensions.h"

namespace lanehop::levelgen {

bool Packer::Add(Vec2 center, float degrees, int seats) {
    const Plot plot = Plot::OfVehicle(center, degrees, seats);
    if (!Fits(plot)) return false;
    Put(plot, seats);
    return true;
}

bool Packer::AddPair(Vec2 center, float degrees, int seats) {
    const Plot plot = Plot::OfVehicle(center, degrees, seats), twin = plot.Mirrored();
    // Fits knows only the plots already taken, so the two are compared with each other separately.
    // Both are tested before either is put, so a refusal changes nothing.
    if (Crowds(plot, twin) || !Fits(plot) || !Fits(twin)) return false;
    Put(plot, seats);
    Put(twin, seats);
    return true;
}

int Packer::RandomSeats() {
    constexpr int kMix[] = {kCarSeats, kCarSeats, kCarSeats, kVanSeats, kVanSeats, kVanSeats, kBusSeats, kBusSeats};
    constexpr int kCrowdedMix[] = {kCarSeats, kCarSeats, kCarSeats, kCarSeats,
                                   kCarSeats, kVanSeats, kVanSeats, kBusSeats};
    return crowded ? rng.Pick(kCrowdedMix) : rng.Pick(kMix);
}

bool Packer::Contains(Vec2 point) const {
    const Vec2 unit = point / halfSize_;
    return std::abs(unit.x) <= 1 && std::abs(unit.y) <= 1 && outline_(unit);
}

bool Packer::Encloses(const Plot& plot) const {
    // A bumper may overhang the outline, which keeps the edge of the shape full.
    const Vec2 axle = plot.Ahead() * plot.Size().x / 4.f;
    // A vehicle 2 units long is tested 0.5 ahead of its centre and 0.5 behind it, so the last 0.5
    // at either end may stick out.
    return Contains(plot.Center() + axle) && Contains(plot.Center() - axle);
}

bool Packer::Fits(const Plot& plot) const {
    return Encloses(plot) &&
           std::none_of(taken_.rbegin(), taken_.rend(), [&](const Plot& other) { return Crowds(plot, other); });
}

void Packer::Put(const Plot& plot, int seats) {
    taken_.push_back(plot);
    pieces.push_back({.plot = plot, .seats = seats});
}

}  // namespace lanehop::levelgen
