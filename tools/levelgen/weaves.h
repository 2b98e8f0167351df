// Ways to fill an outline with vehicles. A weave settles the line each stands on, not which way along it it faces.
#pragma once

#include "levelgen/packer.h"

namespace lanehop::levelgen {

// On a grid that is turned by `degrees`.

/// Small clusters that lie this way and that, as tightly as they go.
void Patchwork(Packer& packer, float degrees);
void MirroredPatchwork(Packer& packer, float degrees);
void Herringbone(Packer& packer, float degrees);
/// Pairs, each across its neighbours.
void Basket(Packer& packer, float degrees);
/// Four blades of rows around a hub, each turned a quarter from the last.
void Pinwheel(Packer& packer, float degrees);
/// Strips wound around a hub, their vehicles facing outwards; the edge stays straight.
void Spiral(Packer& packer, float degrees);

// Around the middle, `degrees` off the radius.

/// Every other ring lies across the radius.
void Rings(Packer& packer, float degrees);

}  // namespace lanehop::levelgen
