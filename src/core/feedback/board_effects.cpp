/*
 * Describes seven board effects as data and turns them into spawnable templates. Puffs, Sparks and
 * Shockwave give one-burst recipes, and Trailing rewrites such a recipe into an endless one fed by
 * movement. Layered wraps one or more recipes in a Prefab that builds the nodes and emitters when
 * it is run. The finished prefabs sit in one shared table, which DictionaryEffect hands out by
 * reference.
 */
#include "core/feedback/board_effects.h"

#include "engine/base/immortal.h"
#include "engine/particles/particle_emitter.h"

namespace lanehop {

namespace {

constexpr float kInstant = 0.05f;  // the duration of an effect that is one burst
constexpr Vec3 kTailpipe{-0.42f, 0, -0.1f};
constexpr Vec3 kOverRoof{0, 0, -0.4f};

// BusShuffle and SlotOpen pick single colours from this list by index, so a new order would change
// their tint.
const std::vector<Color> kGolds = {Rgb(0xFFD21F), Rgb(0xFFF3A0), Rgb(0xFFA81E)};
const std::vector<Color> kCandy = {Rgb(0xFF5C8A), Rgb(0xFFD21F), Rgb(0x44E379), Rgb(0x3FB4FF), Rgb(0xB96BFF)};

/// A ring of soft clouds that slows as it spreads.
ParticleEffect Puffs(int count, float size, float speed) {
    // The given size and speed are upper limits. Puffs(7, 0.36f, 2.2f) throws seven clouds at
    // speeds from 1.32 to 2.2, sized from 0.252 to 0.36.
    return {.sprites = {Sprite("particles/puff")},
            .colors = {kWhite, Rgb(0xF1F4FB)},
            .duration = kInstant,
            .bursts = {{count}},
            .speed = {speed * 0.6f, speed},
            .life = {0.35f, 0.55f},
            .drag = 6,
            .size = {size * 0.7f, size},
            .sizeOverLife = {0.5f, 1, 1, 0.6f},
            .rotation = {0, 360},
            .spin = {-90, 90}};
}

ParticleEffect Sparks(const char* sprite, std::vector<Color> colors, int count, float size, float speed) {
    // Lower drag and a longer life than Puffs let these fly clear of the clouds when both are
    // layered.
    return {.sprites = {Sprite(sprite)},
            .colors = std::move(colors),
            .duration = kInstant,
            .bursts = {{count}},
            .speed = {speed * 0.5f, speed},
            .life = {0.45f, 0.75f},
            .drag = 4,
            .size = {size * 0.6f, size},
            .sizeOverLife = {0.4f, 1, 0.9f, 0.2f},
            .rotation = {-30, 30},
            .spin = {-180, 180}};
}

ParticleEffect Shockwave(Color color, float size) {
    // A single particle that stays put and grows instead of moving. With size 1.7 it opens at 0.34
    // and reaches 1.7 as its alpha gets to 0.
    return {.sprites = {Sprite("particles/ring")},
            .colors = {color},
            .duration = kInstant,
            .bursts = {{1}},
            .speed = 0,
            .life = 0.35f,
            .size = size,
            .sizeOverLife = {0.2f, 0.7f, 0.9f, 1},
            .alphaOverLife = {1, 0.9f, 0.5f, 0}};
}

/// The same particles, left behind by whatever carries them.
ParticleEffect Trailing(ParticleEffect effect, float perUnit) {
    // Without bursts the count passed to Puffs or Sparks no longer matters, which is why the
    // trails pass 0.
    effect.bursts.clear();
    effect.duration = 1;
    // Manager_Effect reads this flag to tell a trail, which it leaves running, from a burst, which
    // it times.
    effect.loop = true;
    effect.rateOverDistance = perUnit;
    effect.sizeOverLife = {0.7f, 1, 0.7f, 0.2f};
    return effect;
}

/// `offset` is in the frame of the vehicle or passenger that carries the effect.
Prefab Layered(std::string name, std::vector<ParticleEffect> layers, LayerSpace space, Vec3 offset = Vec3(0)) {
    // The lambda captures by copy because the prefab is run long after this call has returned.
    return {name, [=](Node& parent) -> Node& {
                Node& effect = parent.AddChild(name);
                Node& source = effect.AddChild("Source");
                // The offset goes on a child, since Manager_Effect resets and repositions the root
                // at each spawn and would wipe it there.
                source.SetLocalPosition(offset);
                for (const ParticleEffect& layer : layers) source.Add<ParticleEmitter>(layer).space = space;
                return effect;
            }};
}

struct EffectTable {
    using enum EffectType;
    using enum LayerSpace;
    static constexpr char kStar[] = "particles/star", kSparkle[] = "particles/sparkle";

    // Only the two entries built with Trailing loop, so they are the ones a caller has to despawn.
    std::map<EffectType, Prefab> prefabs = {
        {BusMove, Layered("BusMove", {Trailing(Puffs(0, 0.36f, 0.7f), 6)}, World, kTailpipe)},
        {BusVIPMove,
         Layered("BusVIPMove", {Trailing(Sparks(kSparkle, kGolds, 0, 0.4f, 1), 10)}, WorldOnTop, kTailpipe)},
        {BusImpact, Layered("BusImpact", {Puffs(7, 0.36f, 2.2f), Sparks(kStar, kGolds, 5, 0.26f, 3.2f)}, WorldOnTop)},
        {BusFull, Layered("BusFull",
                          {Shockwave(kWhite, 1.7f), Sparks(kStar, kCandy, 14, 0.3f, 5),
                           Sparks(kSparkle, kGolds, 8, 0.42f, 3.4f)},
                          WorldOnTop)},
        {BusShuffle,
         Layered("BusShuffle", {Sparks(kSparkle, {kWhite, kGolds[1]}, 4, 0.32f, 1.8f)}, WorldOnTop, kOverRoof)},
        {BusShowColor,
         Layered("BusShowColor", {Puffs(9, 0.42f, 3.4f), Sparks(kSparkle, kGolds, 7, 0.36f, 3.4f)}, WorldOnTop)},
        {SlotOpen,
         Layered("SlotOpen", {Shockwave(kGolds[0], 2.2f), Puffs(10, 0.45f, 3.6f), Sparks(kStar, kGolds, 12, 0.32f, 5)},
                 WorldOnTop)},
    };
};

}  // namespace

std::map<EffectType, Prefab>& DictionaryEffect() { return Immortal<EffectTable>().prefabs; }

}  // namespace lanehop
