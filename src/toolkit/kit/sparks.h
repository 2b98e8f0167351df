// The sparks with which a screen celebrates.
#pragma once

#include "engine/particles/particle_effect.h"
#include "toolkit/kit/tone.h"

namespace lanehop::kit {

/// Stars that fly out in every direction, about `reach` canvas units far.
inline ParticleEffect StarBurst(int count, float reach) {
    return {.sprites = {Sprite("particles/star"), Sprite("particles/sparkle")},
            .colors = {kGold, kWhite, Rgb(0xFFB02E)},
            .bursts = {{.count = count}},
            .planar = true,
            .speed = {reach * 1.5f, reach * 4},
            .life = {0.5f, 1},
            .gravity = 300,
            .drag = 3.5f,
            .size = {30, 70},
            .sizeOverLife = {0.4f, 1, 0.8f, 0},
            .spin = {-200, 200}};
}

}  // namespace lanehop::kit
