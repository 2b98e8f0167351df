// The furniture of the toy town. Each stands upright on the builder's origin and shows its front to -z.
#pragma once

#include "engine/render/mesh_builder.h"

namespace lanehop::Props {

inline constexpr Color kCoral = Rgb(0xFF6B5E), kSun = Rgb(0xFFCF3F), kTeal = Rgb(0x2CC5C0), kSky = Rgb(0x4FA8FF),
                       kLilac = Rgb(0xB08CF5), kRose = Rgb(0xFF9DC6), kLeaf = Rgb(0x58C24E), kIvory = Rgb(0xFFF4DE),
                       kWood = Rgb(0xB9783F), kSlate = Rgb(0x4A5578), kWater = Rgb(0x55CBF2), kSnow = Rgb(0xFBFDFF);

/// Walls face away from the sun; a little light of their own keeps them cheerful.
constexpr Surface Plaster(Color color) { return {color, Paint::None, 0.2f, 0.6f}; }

// ---- Plants ----

void Tree(MeshBuilder& mesh, Color leaves = kLeaf);
void Pine(MeshBuilder& mesh, bool snowy);
void Palm(MeshBuilder& mesh);
void Bush(MeshBuilder& mesh, Color flowers);

// ---- Street furniture ----

void Bench(MeshBuilder& mesh);
void Lamp(MeshBuilder& mesh);
void Fountain(MeshBuilder& mesh);

// ---- Buildings. `size` is (width, height, depth), and the front wall lies at z = 0. ----

struct Colors {
    Color wall, roof, trim;
};
/// Flat-roofed, with rows of windows over a shop front.
void Block(MeshBuilder& mesh, Vec3 size, const Colors& colors);
/// Gabled, with a door between two windows.
void House(MeshBuilder& mesh, Vec3 size, const Colors& colors);
/// A striped canopy that juts out from a wall; `top` is the middle of its upper edge.
void Awning(MeshBuilder& mesh, Vec3 top, float width, Color stripe);
/// A framed opening in a wall, as a door or a window.
void Opening(MeshBuilder& mesh, Vec3 center, Vec2 size, Color inside, Color frame = kWhite);

// ---- Days out ----

void Parasol(MeshBuilder& mesh, Color stripe);
void Sandcastle(MeshBuilder& mesh);
void Sailboat(MeshBuilder& mesh, Color hull);
void Pond(MeshBuilder& mesh);
void Snowman(MeshBuilder& mesh);
void Tent(MeshBuilder& mesh, Color stripe);
void Carousel(MeshBuilder& mesh);
void FerrisWheel(MeshBuilder& mesh);
void Balloons(MeshBuilder& mesh);

}  // namespace lanehop::Props
