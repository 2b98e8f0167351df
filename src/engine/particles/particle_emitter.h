// Plays a particle effect at its node. Particles are worked out only when they are drawn.
//
//     node.Add<ParticleEmitter>(kPuff).Play();
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/particles/particle_effect.h"
#include "engine/render/layer.h"

namespace lanehop {

/// Seen through the cameras; set `space` to WorldOnTop for an effect that nothing may hide.
/// Switching its node off stops it and clears its particles.
class ParticleEmitter : public FlatLayer {
public:
    explicit ParticleEmitter(ParticleEffect effect = {});

    ParticleEffect effect;
    /// Multiplies every length, as the node's own scale does.
    float scale = 1;
    Color tint;
    /// Plays whenever it becomes live, as an effect from a pool should.
    bool playOnEnable = false;
    /// False where a canvas calls Paint itself, so that the cameras leave it alone.
    bool seenByCameras = true;

    /// Starts from the beginning; particles in flight stay.
    void Play();
    /// No more are born; those in flight live on.
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    /// That many at once, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return playing_; }
    /// Playing, or some particle is still in flight.
    bool IsAlive() const;
    int ParticleCount() const;

    /// With no camera, particles face along the world's z, and the list's transform must lead from the world to it.
    void Paint(DrawList& list, const Camera* camera) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// All else about a particle follows from its seed and age.
    struct Particle {
        std::uint64_t seed;
        double born, dies;
        Vec3 origin;
        Quat rotation;
        float scale;
    };

    void OnStarted() override;
    void OnLateUpdate() override;
    double Now() const;
    float Unit() const;
    void EmitBursts(float from, float to);
    void EmitAlong(float count, Vec3 from, Vec3 to);
    void Spawn(Vec3 position);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;  // in this run
    float owed_ = 0;     // the fraction of a particle left over from earlier frames
    std::optional<Vec3> lastPosition_;
};

}  // namespace lanehop
