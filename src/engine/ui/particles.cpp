/*
 * Hands a particle effect to an emitter on the same node, and has that emitter paint into the
 * canvas's draw list when the widget is drawn.
 */
#include "engine/ui/particles.h"

#include "engine/ui/context.h"

namespace lanehop::ui {

void Particles::OnCreated() {
    Element::OnCreated();
    effect_.planar = true;
    effect_.realTime = true;
    // The effect is moved away here, so both flags have to be set beforehand.
    emitter_ = &GetNode().Add<ParticleEmitter>(std::move(effect_));
    emitter_->seenByCameras = false;
}

Particles& Particles::Play() {
    emitter_->Play();
    return *this;
}

Particles& Particles::PlayWhenShown() {
    emitter_->playOnEnable = true;
    return emitter_->IsLive() ? Play() : *this;
}

void Particles::Draw(Painter& painter) {
    painter.list.state.transform = painter.view;
    emitter_->Paint(painter.list, nullptr);
}

}  // namespace lanehop::ui
