// The description of a particle effect: plain data, written with designated initialisers.
//
//     const ParticleEffect kPuff{.sprites = {Sprite("particles/puff")}, .bursts = {{.count = 8}}, .speed = {1, 2}};
//
// Lengths are in the units of the emitter's node (board units, or canvas units inside the UI); times are seconds.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace lanehop {

/// Each particle draws its own value from the range. One number is a range too.
struct Between {
    constexpr Between(float value = 0) : min(value), max(value) {}
    constexpr Between(float min, float max) : min(min), max(max) {}

    float min, max;
};

struct ParticleBurst {
    int count = 0;
    float time = 0;  // into each run of the effect
};

struct ParticleEffect {
    /// Each particle takes one at random. assets/art/particles has dot, glow, puff, ring, sparkle and star.
    /// With none, particles are plain rectangles.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;  // likewise; white with none
    bool additive = false;

    // ---- When they are born ----
    float duration = 1;
    bool loop = false;
    std::vector<ParticleBurst> bursts;
    float rate = 0;              // a second
    float rateOverDistance = 0;  // for each unit that the emitter moves
    int maxParticles = 300;

    // ---- Where, and how they set off, in the emitter's axes ----
    Vec3 box{0};       // the size of a box to start in
    float radius = 0;  // and how far along their way they may start
    Vec3 direction = kUp;
    float spread = 180;   // degrees off `direction`: 0 a jet, 180 every way
    bool planar = false;  // keep to the emitter's xy plane, as suits the UI
    Between speed = 1;

    // ---- How they live ----
    Between life = 1;
    float gravity = 0;        // down the world's y; negative rises
    float drag = 0;           // the rate at which speed dies away
    bool localSpace = false;  // move with the emitter instead of staying behind
    bool realTime = false;    // go on while game time stands still

    // ---- How they look ----
    Between size = 0.2f;  // width
    float aspect = 1;     // height over width
    /// Keys spread evenly over a particle's life, which multiply its size, colour and alpha.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;
    std::vector<float> alphaOverLife = {1, 1, 1, 0};
    Between rotation = 0;        // degrees
    Between spin = 0;            // degrees a second
    Between flutter = 0;         // turns a second about its own axis, as confetti does
    bool alignToMotion = false;  // the sprite's top points the way it flies
    bool facesCamera = true;     // otherwise it lies in the emitter's xy plane
};

}  // namespace lanehop
