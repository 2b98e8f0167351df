/*
 * Turns real time into a position in a repeating cycle and hands it on each update to a pose
 * function, which writes the node's scale, position or rotation. One component does the timing for
 * all the motions; they differ in the pose and period they give it.
 */
#include "toolkit/kit/idle.h"

#include <numbers>

#include "engine/base/time.h"

namespace lanehop::kit {
namespace {

float Wave(float cycles) { return std::sin(cycles * 2 * std::numbers::pi_v<float>); }

class Idle : public Component {
public:
    /// Poses the node for a moment of its cycle, 0..1.
    using Pose = std::function<void(Node&, float cycle)>;

    Idle(float period, Pose pose) : period_(period), pose_(std::move(pose)) {}

private:
    void OnUpdate() override {
        // The remainder keeps the cycle below 1 and carries the excess over: 0.95 plus a step of
        // 0.1 goes on from 0.05. The period must not be 0.
        cycle_ = std::fmod(cycle_ + Time::RealDelta() / period_, 1.f);
        pose_(GetNode(), cycle_);
    }

    float period_;
    Pose pose_;
    float cycle_ = 0;
};

}  // namespace

Component& Pulse(Node& node, float amount, float period) {
    // The scale is read once, here, so set it before this call; a later change is overwritten by
    // the next pose. An amount of 0.04 swings between 0.96 and 1.04 of it.
    return node.Add<Idle>(period, [amount, rest = node.LocalScale()](Node& self, float cycle) {
        self.SetLocalScale(rest * (1 + amount * Wave(cycle)));
    });
}

Component& Bob(Node& node, float height, float period) {
    // Moves by the change alone, so the node can still be placed or laid out.
    return node.Add<Idle>(period, [height, lift = 0.f](Node& self, float cycle) mutable {
        // Stores the new lift and yields the old one: going from 4 to 7 raises the node by 3.
        const float before = std::exchange(lift, height * Wave(cycle));
        self.SetLocalPosition(self.LocalPosition() + kUp * (lift - before));
    });
}

Component& Sway(Node& node, float degrees, float period) {
    return node.Add<Idle>(period, [degrees](Node& self, float cycle) {
        self.SetLocalEuler({0, 0, degrees * Wave(cycle)});
    });
}

Component& Spin(Node& node, float secondsPerTurn) {
    return node.Add<Idle>(secondsPerTurn, [](Node& self, float cycle) { self.SetLocalEuler({0, 0, -360 * cycle}); });
}

Component& Twinkle(Node& node, float phase, float period) {
    // The negative half of the wave is cut to 0, so the node is invisible for half of each period.
    return node.Add<Idle>(period,
                          [phase](Node& self, float cycle) { self.SetLocalScale(std::max(0.f, Wave(cycle + phase))); });
}

}  // namespace lanehop::kit
