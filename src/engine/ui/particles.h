// A particle effect drawn in its place among the other nodes of a canvas, faded and masked with them.
#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/ui/element.h"

namespace lanehop::ui {

/// The effect's lengths are canvas units. It keeps to the canvas's plane and runs on real time.
class Particles : public Widget<Particles> {
public:
    explicit Particles(ParticleEffect effect) : effect_(std::move(effect)) {}

    ParticleEmitter& Emitter() const { return *emitter_; }
    Particles& Play();
    /// Plays now, and again whenever its node is switched on.
    Particles& PlayWhenShown();

private:
    void OnCreated() override;
    void Draw(Painter& painter) override;

    ParticleEffect effect_;  // until the emitter takes it
    ParticleEmitter* emitter_ = nullptr;
};

inline Particles& AddParticles(lanehop::Node& parent, ParticleEffect effect) {
    return AddWidget<Particles>(parent, "Particles", std::move(effect)).OutsideLayout();
}

}  // namespace lanehop::ui
