// Decoration that a screen adds to a node and then forgets: a slide in, a recurring gleam or wiggle, a card's sparkle.
#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "engine/ui/particles.h"

namespace lanehop {

/// Each time its node is switched on, slides in from a screen away to the place it had the first time.
/// With a ui::Group on the node, it is unseen until it sets off.
class Slide : public ui::Element {
public:
    /// `MoveUp` comes from below and `MoveDown` from above; `MoveLeft` comes from the left.
    enum class Type { MoveUp, MoveDown, MoveLeft, MoveRight };

    explicit Slide(Type type, float delay = 0) : effectType(type), delayTime(delay) {}

    Type effectType;
    float delayTime;
    /// Seconds, or with IsSpeedBase units a second.
    float actionTime = 0.5f;
    bool IsSpeedBase = false;
    Curve curve{{0, 0}, {0.35f, 0.85f}, {0.65f, 1.01f}, {1, 1}};

private:
    void OnEnabled() override { StartRoutine(Enter()); }
    void OnDisabled() override { motion_.Kill(); }
    Routine Enter();
    void SetAlpha(float alpha);

    std::optional<Vec2> originalLocation_;
    Tween motion_;
};

/// Sweeps a gleam over the images on and below its node, every three seconds.
class UIGroupSkinyEffect : public Component {
public:
    /// Starts one more such loop.
    void Play() { StartRoutine(Gleam()); }

private:
    void OnEnabled() override { Play(); }
    Routine Gleam();
};

/// Wiggles a button now and every seven seconds, to say that it can be pressed. Give it a node that nothing else
/// scales.
Routine HintLoop(Node& node);

/// For the Super VIP card, which is its node.
class VIPCardAnimator : public ui::Element {
public:
    void ShowFX();
    /// The card rocks and settles, once.
    void ShowSkeleton();

private:
    void OnCreated() override;

    ui::Particles* fx_ = nullptr;
};

}  // namespace lanehop
