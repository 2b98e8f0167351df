/*
 * Checks how many particles an emitter bears, when they die and where they fly. Each test starts
 * emitters on one shared node, runs frames, moving the node where distance or space matters, and
 * then reads the emitter's count or the vertices it paints. Sixty frames stand for one second.
 */
#include "engine/particles/particle_emitter.h"
#include "engine/render/draw_list.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

class Particles : public EngineTest {
protected:
    ParticleEmitter& Playing(ParticleEffect effect) {
        ParticleEmitter& emitter = node.Add<ParticleEmitter>(std::move(effect));
        emitter.Play();
        return emitter;
    }

    Node& node = Root().AddChild();
};

TEST_F(Particles, AreBornByBurstTimeAndDistance) {
    const struct {
        ParticleEffect effect;
        int expected;
    } cases[] = {
        {{.bursts = {{5}, {3, 0.5f}}}, 8},
        {{.loop = true, .bursts = {{5}}}, 15},
        {{.rate = 10.5f}, 10},
        {{.loop = true, .rateOverDistance = 2}, 29},
        {{.loop = true, .rate = 1000, .maxParticles = 40}, 40},
    };
    // The 150 frames are 2.5 s, so a looping burst fires at 0, 1 and 2 s: 3 * 5 = 15. The node
    // covers 149 steps of 0.1, and 14.9 * 2 = 29.8 gives 29 whole particles. A life of 10 s keeps
    // deaths out of the count.
    for (auto [effect, expected] : cases) {
        effect.life = 10;
        const ParticleEmitter& emitter = Playing(effect);
        for (int frame = 0; frame < 150; ++frame) {
            node.SetPosition(kRight * (frame * 0.1f));
            RunFrames(1);
        }
        EXPECT_EQ(emitter.ParticleCount(), expected);
    }
}

TEST_F(Particles, OutliveAStopButNotThePool) {
    ParticleEmitter& emitter = Playing({.loop = true, .rate = 30, .life = 0.5f});
    RunSeconds(1);
    emitter.Stop();
    // Particles live 0.5 s, so the last ones are still there 0.3 s after the stop and gone after
    // 0.6 s.
    RunSeconds(0.3);
    EXPECT_TRUE(emitter.IsAlive());
    RunSeconds(0.3);
    EXPECT_FALSE(emitter.IsAlive());

    emitter.playOnEnable = true;
    emitter.Emit(5);
    // Switching the node off drops the five particles at once, and playOnEnable starts the emitter
    // afresh. No frame runs in between, so nothing new is born yet.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_TRUE(emitter.IsPlaying());
}

TEST_F(Particles, FlyAsSteppedMotionWouldAndStayBehindUnlessLocal) {
    Vec3 position(0), velocity(3, 0, 0);
    for (int step = 0; step < 1000; ++step) {
        // One second in steps of 1 ms gives the expected flight, independent of the emitter's own
        // formula.
        velocity += (-kUp * 5.f - velocity * 2.f) * 0.001f;
        position += velocity * 0.001f;
    }
    node.SetLocalScale(2);
    for (const bool local : {false, true}) {
        node.SetPosition({});
        ParticleEmitter& emitter = Playing({.direction = kRight,
                                            .spread = 0,
                                            .speed = 3,
                                            .life = 2,
                                            .gravity = 5,
                                            .drag = 2,
                                            .localSpace = local,
                                            .size = 0});
        // The particle is born at the origin before the node moves, so only one in local space is
        // carried along by kForward. The node's scale of 2 doubles the flight in both cases, and
        // size 0 puts each vertex at the particle's centre.
        emitter.Emit(1);
        node.SetPosition(kForward);
        RunFrames(60);

        DrawList list;
        emitter.Paint(list, nullptr);
        EXPECT_LT(glm::distance(list.Vertices().at(0).position, position * 2.f + (local ? kForward : Vec3(0))), 0.02f);
    }
}

}  // namespace
}  // namespace lanehop
