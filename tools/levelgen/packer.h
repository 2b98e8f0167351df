// Collects vehicles inside an outline, refusing those that do not fit.
#pragma once

#include <vector>

#include "engine/base/random.h"
#include "levelgen/draft.h"

namespace lanehop::levelgen {

/// Whether a point of the square from (-1, -1) to (1, 1) belongs to a shape.
using Outline = bool (*)(Vec2);

class Packer {
public:
    /// The outline is stretched to `halfSize` around the origin. Nothing is put on the plots that are `taken`.
    Packer(Outline outline, Vec2 halfSize, std::vector<Plot> taken, Rng& rng)
        : rng(rng), outline_(outline), halfSize_(halfSize), taken_(std::move(taken)) {}

    /// These tell whether there was room.
    bool Add(Vec2 center, float degrees, int seats);
    /// With its mirror image, or not at all.
    bool AddPair(Vec2 center, float degrees, int seats);

    /// Cars are the most common, and buses the least; the more so if the outline is `crowded`.
    int RandomSeats();
    bool Contains(Vec2 point) const;
    /// Whether a vehicle here is within the outline, if maybe with a bumper over its edge.
    bool Encloses(const Plot& plot) const;
    /// No point of the outline is further from the origin.
    float Radius() const { return glm::length(halfSize_); }

    Rng& rng;
    std::vector<Piece> pieces;
    /// It cannot grow, but should hold more.
    bool crowded = false;

private:
    bool Fits(const Plot& plot) const;
    void Put(const Plot& plot, int seats);

    Outline outline_;
    Vec2 halfSize_;
    std::vector<Plot> taken_;
};

}  // namespace lanehop::levelgen
