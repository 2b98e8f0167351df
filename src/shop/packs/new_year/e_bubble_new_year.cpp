/*
 * Runs the new year bubble: while the pack is on sale it follows the countdown and loops through a
 * squash, a spell of fireworks and a gentle bob. The end message or a countdown at zero hides it.
 * Cycle depends on the clip names and on the effect's node name given in Template.
 */
#include "shop/packs/new_year/e_bubble_new_year.h"

#include "shop/packs/new_year/new_year.h"
#include "shop/packs/new_year/popup_new_year.h"
#include "toolkit/context/messenger.h"
#include "toolkit/kit/kit.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

// A round of Cycle takes 0.4 + 2.867 + 3 = 6.267 seconds.
constexpr float kAppearSeconds = 0.4f, kFireworkSeconds = 2.867f, kIdleSeconds = 3;

std::shared_ptr<const Clip> AppearClip() {
    // The button's name is fixed, so one clip is built on first use and shared by later bubbles.
    static const auto clip = std::make_shared<const Clip>(
        Clip("appear", kAppearSeconds)
            .Stretch("NewYear",
                     {{0, Vec3(1)}, {0.15f, {1.16f, 0.88f, 1}}, {0.3f, {0.94f, 1.08f, 1}}, {kAppearSeconds, Vec3(1)}}));
    return clip;
}

std::shared_ptr<const Clip> IdleClip() {
    // The bob ends at the height where it began, so it repeats without a jerk.
    static const auto clip = std::make_shared<const Clip>(
        Clip("idle", 1.5f)
            .Looping()
            .Offset("NewYear", {{0, Vec3(0)}, {0.75f, {0, 8, 0}, Ease::InOutQuad}, {1.5f, Vec3(0), Ease::InOutQuad}}));
    return clip;
}

/// Rockets that burst in gold, pink and blue over the gift.
ParticleEffect Fireworks() {
    // Each 0.9 second loop has one burst of 14. The 2.867 seconds before Cycle stops the emitter
    // hold three full loops and the start of a fourth.
    return {.sprites = {Sprite("particles/star"), Sprite("particles/sparkle"), Sprite("particles/dot")},
            .colors = {kit::kGold, Rgb(0xFF6FB5), Rgb(0x5CC8FF), kWhite},
            .additive = true,
            .duration = 0.9f,
            .loop = true,
            .bursts = {{.count = 14}},
            .planar = true,
            .speed = {60, 180},
            .life = {0.5f, 0.9f},
            .gravity = 160,
            .drag = 2.5f,
            .realTime = true,
            .size = {22, 44},
            .sizeOverLife = {0.5f, 1, 0.7f, 0},
            .spin = {-180, 180}};
}

}  // namespace

Prefab EBubbleNewYear::Template() {
    return {"EBubbleNewYear", [](Node& area) -> Node& {
                Node& bubble = PackBubble::Build<EBubbleNewYear>(
                    area, {"NewYear", Sprite("packs/new_year"), kit::Blue, "", {AppearClip(), IdleClip()}});
                // Cycle finds the effect by this name; under another one the bubble would run
                // without fireworks.
                ui::AddParticles(bubble, Fireworks()).Named("FxFireWork").At(0, 60);
                return bubble;
            }};
}

void EBubbleNewYear::OnEnabled() {
    Messenger::Subscribe<EndEventNewYear>(Bind(&EBubbleNewYear::OnEndEvent));
    // When the pack is missing, already bought or has no countdown, the base has hidden the bubble
    // and no cycle is started.
    if (!ShowWhileOnSale(GameDataCenter::Get<WrapperNewYear>(), WrapperNewYear::Key())) return;
    // Stopping the previous cycle keeps a second enabling from running two at once.
    idle_.Stop();
    idle_ = StartRoutine(Cycle());
}

void EBubbleNewYear::OnDisabled() {
    DetachCountdown();
    Messenger::UnSubscribe<EndEventNewYear>(Bind(&EBubbleNewYear::OnEndEvent));
}

Routine EBubbleNewYear::Cycle() {
    if (!skeletonGraphic_) co_return;
    // The effect joins the bubble after its component does.
    co_await NextFrame();
    if (Node* fx = GetNode().Find("FxFireWork"); fx && !fxFireWork) fxFireWork = fx->Get<ui::Particles>();
    while (true) {
        skeletonGraphic_->Play("appear", {.loop = false});
        co_await WaitSeconds(kAppearSeconds);
        if (fxFireWork) fxFireWork->Play();
        co_await WaitSeconds(kFireworkSeconds);
        skeletonGraphic_->Play("idle", {.loop = true});
        // The fireworks keep going through the whole wait above and are stopped only as the bob
        // begins.
        if (fxFireWork) fxFireWork->Emitter().Stop();
        co_await WaitSeconds(kIdleSeconds);
    }
}

void EBubbleNewYear::OnClick() {
    SoundManager::Play(SoundKey::TapButton);
    // No pack is handed over here, because PopupNewYear reads it from the registry itself when it
    // opens.
    PopupNewYear::Get().SetOnBack({}).ShowPopup();
}

}  // namespace lanehop
