/*
 * Spawns an effect from the shared pool, places it and starts its emitters. Effects without a
 * looping emitter get a timer that returns them to the pool, while looping ones are left to the
 * caller.
 */
#include "core/feedback/manager_effect.h"

#include "engine/particles/particle_emitter.h"
#include "toolkit/extensions/transform_extension.h"

namespace lanehop {

Handle<Node> Manager_Effect::GetEffectAndPlay(EffectType type, Node* parent, Vec3 localPosition) {
    const auto entry = DictionaryEffect().find(type);
    if (entry == DictionaryEffect().end() || !entry->second) return nullptr;

    Pool& pool = Pool::Named(Pool::kEffect);
    Node& effect = pool.Spawn(entry->second, parent ? *parent : pool.GetNode());
    ResetTransform(effect);
    effect.SetLocalPosition(localPosition);

    bool endless = false;
    float seconds = 0;
    for (ParticleEmitter* emitter : effect.GetAllInChildren<ParticleEmitter>()) {
        emitter->Play();
        endless = endless || emitter->effect.loop;
        // The last particle may be born at the end of the duration and live its longest. BusFull
        // needs 0.05 + 0.75 = 0.8 seconds.
        seconds = std::max(seconds, emitter->effect.duration + emitter->effect.life.max);
    }
    if (!endless) {
        RoutineHandle& timer = burstTimers_[&effect];
        // Pooled nodes come round again, so a timer left from an earlier use must not despawn this
        // one.
        timer.Stop();
        timer = After(WaitSeconds(seconds), [burst = Handle(effect)] { Pool::Despawn(burst); });
    }
    return effect;
}

void Manager_Effect::DeSpawn(Handle<Node> effect) { Pool::Despawn(effect); }

}  // namespace lanehop
