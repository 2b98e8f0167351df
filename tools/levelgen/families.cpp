/*
 * Decides which look a level's board gets. The predicates tell whether a point lies inside a
 * shape, and the table pairs one of them with an aspect, a weave and an angle. FamilyFor steps
 * through the table level by level, so its answer rests only on the level number and the rows.
 */
#include "levelgen/families.h"

#include "levelgen/weaves.h"

namespace lanehop::levelgen {
namespace {

using std::abs;

bool Block(Vec2) { return true; }
bool Diamond(Vec2 p) { return abs(p.x) + abs(p.y) <= 1.15f; }
bool Disc(Vec2 p) { return glm::length(p) <= 1; }
bool Ring(Vec2 p) { return Disc(p) && glm::length(p) >= 0.2f; }
bool Hexagon(Vec2 p) { return abs(p.y) + abs(p.x) / 2 <= 1.05f; }
bool Octagon(Vec2 p) { return abs(p.x) + abs(p.y) <= 1.5f; }
bool Cross(Vec2 p) { return std::min(abs(p.x), abs(p.y)) <= 0.48f; }
bool Frame(Vec2 p) { return std::max(abs(p.x), abs(p.y)) >= 0.36f; }
bool Hourglass(Vec2 p) { return abs(p.x) <= 0.38f + 0.75f * abs(p.y); }
bool Butterfly(Vec2 p) { return Hourglass({p.y, p.x}) && abs(p.x) + abs(p.y) <= 1.75f; }
bool Shield(Vec2 p) { return p.y >= p.x * p.x - 1; }
bool House(Vec2 p) { return p.y > 0.1f ? abs(p.x) + p.y <= 1.15f : abs(p.x) <= 0.8f; }
bool Heart(Vec2 p) {
    const bool inLobe = glm::distance(Vec2(abs(p.x), p.y), Vec2(0.5f, 0.44f)) <= 0.55f;
    return inLobe || (p.y <= 0.3f && p.y >= 1.12f * abs(p.x) - 1.05f);
}

// The order of the rows is part of the result: adding or moving one, or changing its first level,
// can change the family of many levels. At least one row must open at level 1, or the search in
// FamilyFor would never end there.
constexpr Family kFamilies[] = {
    {"blocks", 1, Block, 1.15f, Patchwork, 0},
    {"diamond", 1, Diamond, 1.05f, Patchwork, 45},
    {"basket", 1, Block, 1.15f, Basket, 0},
    {"chevrons", 1, Hexagon, 1.15f, MirroredPatchwork, 45},
    {"pinwheel", 12, Disc, 1, Pinwheel, 20},
    {"herringbone", 1, Octagon, 1.05f, Herringbone, 45},
    {"cross", 1, Cross, 1.05f, MirroredPatchwork, 0},
    {"heart", 18, Heart, 1, MirroredPatchwork, 45},
    {"frame", 18, Frame, 1.1f, MirroredPatchwork, 0},
    {"spiral", 18, Block, 1.15f, Spiral, 0},
    {"shield", 18, Shield, 1.05f, Herringbone, 0},
    {"butterfly", 40, Butterfly, 1, MirroredPatchwork, 30},
    {"ring", 18, Ring, 1, Rings, 0},
    {"house", 40, House, 1.1f, MirroredPatchwork, 0},
    {"lattice", 18, Octagon, 1.05f, Basket, 45},
    {"hourglass", 40, Hourglass, 1.15f, MirroredPatchwork, 60},
    {"slant", 40, Block, 1.15f, Patchwork, 25},
};

}  // namespace

const Family& FamilyFor(int level) {
    // They take turns. Seventeen shares no factor with the rhythm of the hard levels.
    int turn = std::size(kFamilies) - 1;
    for (int each = 1; each <= level; ++each) {
        // Level 1 steps from the last row round to the first. Level 5 skips pinwheel, which opens
        // at 12, and gets herringbone; level 7 finds nothing open after cross and wraps round to
        // blocks.
        do turn = (turn + 1) % std::size(kFamilies);
        while (kFamilies[turn].fromLevel > each);
    }
    return kFamilies[turn];
}

}  // namespace lanehop::levelgen
