/*
 * Spawns particles and draws them without stepping them: each keeps only a seed, its times of
 * birth and death, and the emitter's pose at birth. `OnLateUpdate` runs the effect's clock and
 * spawns from bursts, rate and distance; `Paint` has `LookOf` draw the same random values from the
 * seed again and work out the look at the particle's age. Dead particles can stay in the list for
 * a while, so counting and painting test `dies` themselves.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace lanehop {
namespace {

constexpr float kTurn = glm::two_pi<float>();
// Keeps `std::fmod` in `OnLateUpdate` from dividing by a duration of 0, which would leave
// `elapsed_` NaN.
constexpr float kShortestRun = 0.01f;

float Draw(Rng& rng, Between range) { return Lerp(range.min, range.max, rng.Value()); }

template <class T>
T PickOrDefault(Rng& rng, const std::vector<T>& choices) {
    return choices.empty() ? T() : rng.Pick(choices);
}

/// Between keys spread evenly over 0..1.
template <class T>
T Sample(const std::vector<T>& keys, float progress, T withoutKeys) {
    if (keys.empty()) return withoutKeys;
    // With keys 1, 1, 1, 0 and progress 0.75, the place is 2.25: a quarter of the way from the
    // third key to the last, so 0.75. At progress 1 `before` is the last key, and the `std::min`
    // below keeps its neighbour in range.
    const float place = Clamp01(progress) * (keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - before);
}

/// Evenly over the effect's fan or cone.
Vec3 DrawHeading(Rng& rng, const ParticleEffect& effect) {
    const Vec3 axis = glm::length(effect.direction) > 0 ? glm::normalize(effect.direction) : kUp;
    const float spread = glm::radians(effect.spread);
    if (effect.planar) return glm::angleAxis(rng.Range(-spread, spread), kForward) * axis;
    // The cosine of the angle off the axis is drawn evenly, not the angle, which would crowd
    // headings around the axis. A spread of 180 gives -1 to 1, the whole sphere; 0 gives 1,
    // straight along it.
    const float rise = Lerp(std::cos(spread), 1.f, rng.Value());
    const float turn = rng.Value() * kTurn;
    const float out = std::sqrt(std::max(1 - rise * rise, 0.f));
    return Quat(kUp, axis) * Vec3(out * std::cos(turn), rise, out * std::sin(turn));
}

struct Flight {
    Vec3 offset, velocity;
};

/// Motion under gravity and drag in closed form, so that no frame has to step it.
Flight Fly(Vec3 launch, const ParticleEffect& effect, float age) {
    const Vec3 pull = -kUp * effect.gravity;
    if (effect.drag <= 0) return {launch * age + pull * (age * age / 2), launch + pull * age};
    // Drag pulls the velocity towards this one. Without gravity it is zero: a launch at 6 with a
    // drag of 2 never gets further than 3 units.
    const Vec3 terminal = pull / effect.drag;
    const float left = std::exp(-effect.drag * age);
    return {terminal * age + (launch - terminal) * ((1 - left) / effect.drag), terminal + (launch - terminal) * left};
}

/// One particle at one moment, in the effect's own units.
struct Look {
    Sprite sprite;
    Color color;
    Flight flight;
    Vec2 size;
    float angle;  // radians
};

// The draws must come in the same order at every age, or a particle would change its looks in
// flight. `progress` and `age` therefore only shape values already drawn.
Look LookOf(const ParticleEffect& effect, std::uint64_t seed, Quat emitterRotation, float age, float progress) {
    Rng rng(seed);
    Look look;
    look.sprite = PickOrDefault(rng, effect.sprites);
    look.color = PickOrDefault(rng, effect.colors) * Sample(effect.colorOverLife, progress, kWhite);
    look.color.a *= Sample(effect.alphaOverLife, progress, 1.f);

    const Vec3 heading = DrawHeading(rng, effect);
    Vec3 start = effect.box * (Vec3{rng.Value(), rng.Value(), rng.Value()} - 0.5f);
    // The square root evens out the starts over the area of a planar disc: half lie beyond 0.71 of
    // the radius.
    start += heading * (effect.radius * std::sqrt(rng.Value()));
    // Turned by the emitter before `Fly` adds gravity, so the pull stays along the world's y
    // however the emitter is tilted.
    look.flight = Fly(emitterRotation * heading * Draw(rng, effect.speed), effect, age);
    look.flight.offset += emitterRotation * start;

    look.size = Vec2(1, effect.aspect) * Draw(rng, effect.size) * Sample(effect.sizeOverLife, progress, 1.f);
    look.angle = glm::radians(Draw(rng, effect.rotation));
    look.angle += glm::radians(Draw(rng, effect.spin)) * age;
    // The cosine squashes and flips the height as if the sprite turned over. The phase is drawn
    // only with flutter, and last, so it shifts no other draw.
    if (const float flutter = Draw(rng, effect.flutter); flutter != 0)
        look.size.y *= std::cos((rng.Value() + flutter * age) * kTurn);
    return look;
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleEffect effect) : effect(std::move(effect)) { space = LayerSpace::World; }

void ParticleEmitter::Play() {
    playing_ = true;
    elapsed_ = owed_ = 0;
    // Otherwise a move made between two runs would count as distance and leave a trail.
    lastPosition_.reset();
}

void ParticleEmitter::Emit(int count) {
    while (count-- > 0) Spawn(GetNode().Position());
}

bool ParticleEmitter::IsAlive() const { return playing_ || ParticleCount() > 0; }

int ParticleEmitter::ParticleCount() const {
    return std::ranges::count_if(particles_, [now = Now()](const Particle& particle) { return particle.dies > now; });
}

void ParticleEmitter::OnEnabled() {
    FlatLayer::OnEnabled();
    if (playOnEnable) Play();
}

void ParticleEmitter::OnStarted() {
    // Catches a `playOnEnable` set after `OnEnabled` had looked at it, without restarting a run
    // already begun.
    if (playOnEnable && !playing_) Play();
}

void ParticleEmitter::OnDisabled() {
    FlatLayer::OnDisabled();
    Stop();
    Clear();
}

void ParticleEmitter::OnLateUpdate() {
    if (!playing_) return;
    // The list is in order of birth, so the front is a cheap hint for when to purge. Shorter-lived
    // particles behind it may wait, dead, until then.
    if (!particles_.empty() && particles_.front().dies <= Now())
        std::erase_if(particles_, [now = Now()](const Particle& particle) { return particle.dies <= now; });

    const float delta = effect.realTime ? Time::RealDelta() : Time::Delta();
    const float run = std::max(effect.duration, kShortestRun);
    const float before = std::exchange(elapsed_, elapsed_ + delta);
    EmitBursts(before, elapsed_);

    const Vec3 here = GetNode().Position(), last = lastPosition_.value_or(here);
    lastPosition_ = here;
    // In the emitter's own units: 3 world units at a `Unit()` of 0.5 count as 6. A node scaled to
    // nothing emits none for distance.
    const float moved = effect.rateOverDistance > 0 && Unit() > 0 ? glm::distance(last, here) / Unit() : 0;
    // A single run emits only for the time it has left: at 0.95 of 1 second, a frame of 0.1 counts
    // as 0.05.
    EmitAlong(effect.rate * (effect.loop ? delta : std::min(delta, run - before)) + effect.rateOverDistance * moved,
              last, here);

    if (elapsed_ < run) return;
    playing_ = effect.loop;
    elapsed_ = std::fmod(elapsed_, run);
    // The part of this frame that lies in the next run: its bursts from 0 on would otherwise be
    // passed over.
    if (playing_) EmitBursts(0, elapsed_);
}

double ParticleEmitter::Now() const { return effect.realTime ? Time::RealNow() : Time::Now(); }
float ParticleEmitter::Unit() const { return scale * glm::length(Vec3(GetNode().WorldMatrix()[0])); }

void ParticleEmitter::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : effect.bursts)
        if (burst.time >= from && burst.time < to) Emit(burst.count);
}

void ParticleEmitter::EmitAlong(float count, Vec3 from, Vec3 to) {
    // Fractions carry over: 0.5 a frame makes one particle every second frame. The clamp bounds
    // what a long frame or a jump can add.
    owed_ += std::clamp<float>(count, 0, effect.maxParticles);
    const int whole = static_cast<int>(owed_);
    owed_ -= whole;
    for (int i = 1; i <= whole; ++i) Spawn(Lerp(from, to, static_cast<float>(i) / whole));
}

void ParticleEmitter::Spawn(Vec3 position) {
    const double now = Now();
    if (std::ssize(particles_) >= effect.maxParticles)
        std::erase_if(particles_, [&](const Particle& particle) { return particle.dies <= now; });
    // When the living fill the list, the new particle is dropped and no old one gives way.
    if (std::ssize(particles_) >= effect.maxParticles) return;
    particles_.push_back({.seed = CosmeticRandom().Next(),
                          .born = now,
                          .dies = now + Draw(CosmeticRandom(), effect.life),
                          .origin = position,
                          .rotation = GetNode().Rotation(),
                          .scale = Unit()});
}

void ParticleEmitter::Paint(DrawList& list, const Camera* camera) {
    if (particles_.empty() || (camera && !seenByCameras)) return;
    const DrawList::State outer = list.state;
    list.state.additive |= effect.additive;
    const double now = Now();
    const Quat facing = camera ? camera->GetNode().Rotation() : kNoRotation;
    // Lends only its present pose to particles in local space; their seeds and times remain their
    // own.
    const Particle emitter{.origin = GetNode().Position(), .rotation = GetNode().Rotation(), .scale = Unit()};

    for (const Particle& particle : particles_) {
        // A particle with no life ends here too, before its lifetime of 0 is divided by.
        if (particle.dies <= now) continue;
        const Particle& frame = effect.localSpace ? emitter : particle;
        const float age = now - particle.born;
        Look look = LookOf(effect, particle.seed, frame.rotation, age, age / (particle.dies - particle.born));

        const Quat plane = effect.facesCamera ? facing : frame.rotation;
        if (effect.alignToMotion) {
            const Vec3 motion = glm::inverse(plane) * look.flight.velocity;
            // The angle from the plane's y axis: flight along y gives 0, along negative x 90
            // degrees.
            look.angle += std::atan2(-motion.x, motion.y);
        }
        Mat4 pose = glm::mat3_cast(plane * glm::angleAxis(look.angle, kForward)) * frame.scale;
        pose[3] = Vec4(frame.origin + look.flight.offset * frame.scale, 1);
        // From `outer`, as the list's own transform still holds the previous particle's pose.
        list.state.transform = outer.transform * pose;
        list.AddSprite(look.sprite, {look.size * -0.5f, look.size * 0.5f}, look.color * tint);
    }
    list.state = outer;
}

}  // namespace lanehop
