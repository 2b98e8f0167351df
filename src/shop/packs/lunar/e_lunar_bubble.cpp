/*
 * Drives the lantern bubbles of the two lunar packs through one template that takes the wrapper
 * type and the popup number. Enabling subscribes to the pack's end message, asks the base whether
 * the pack is on sale, and if so starts Cycle, which alternates a swaying idle with a burst. A tap
 * hands the pack and its number to PopupLunar. The prefabs at the end supply the node and clip
 * names that Cycle looks up, so both sides must agree.
 */
#include "shop/packs/lunar/e_lunar_bubble.h"

#include "shop/packs/lunar/lunar.h"
#include "shop/packs/lunar/popup_lunar.h"
#include "toolkit/context/messenger.h"
#include "toolkit/kit/kit.h"
#include "toolkit/kit/sparks.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

// One round of Cycle lasts 8 + 1.6 + 1.933 = 11.533 seconds.
constexpr float kIdleSeconds = 8, kAppearSeconds = 1.6f, kSparksSeconds = 1.933f;

// The swing starts and ends at 0 degrees, so the loop joins without a jump.
std::shared_ptr<const Clip> SwingClip(const char* button) {
    return std::make_shared<const Clip>(
        Clip("idle", 2.f).Looping().RotationZ(button, {{0, 0}, {0.5f, 6}, {1.5f, -6}, {2.f, 0}}));
}

// Scale and offset both end where they began, which leaves the button at rest while the sparks
// play out. The length is the same constant that Cycle waits for.
std::shared_ptr<const Clip> AppearClip(const char* button) {
    return std::make_shared<const Clip>(
        Clip("Appear", kAppearSeconds)
            .Stretch(button, {{0, Vec3(1)},
                              {0.25f, {1.18f, 0.86f, 1}},
                              {0.55f, {0.9f, 1.14f, 1}},
                              {0.9f, {1.05f, 0.96f, 1}},
                              {kAppearSeconds, Vec3(1)}})
            .Offset(button, {{0, Vec3(0)}, {0.5f, {0, 22, 0}, Ease::OutQuad}, {0.9f, Vec3(0), Ease::InQuad}}));
}

/// A warm glow that drifts up from the lantern while it sways.
ParticleEffect Glow(Color color) {
    // At 7 particles a second, each living 1 to 1.6 seconds, about 7 to 11 are in the air at once.
    return {.sprites = {Sprite("particles/glow"), Sprite("particles/dot")},
            .colors = {color, kit::kGold},
            .additive = true,
            .duration = 1,
            .loop = true,
            .rate = 7,
            .box = {110, 80, 0},
            .direction = kUp,
            .spread = 25,
            .planar = true,
            .speed = {30, 70},
            .life = {1, 1.6f},
            .realTime = true,
            .size = {26, 48},
            .alphaOverLife = {0, 0.8f, 0.6f, 0}};
}

/// Sparks thrown out as the lantern bursts open.
ParticleEffect Sparks(Color color) {
    ParticleEffect sparks = kit::StarBurst(18, 80);
    sparks.colors = {color, kit::kGold, kWhite};
    sparks.realTime = true;
    return sparks;
}

}  // namespace

template <class W, int kIndex>
void LunarBubble<W, kIndex>::OnEnabled() {
    // Subscribing comes before the early return, so the UnSubscribe in OnDisabled has its
    // counterpart even when the pack is not on sale.
    Messenger::Subscribe<typename W::EndMessage>(Bind(&LunarBubble::OnEndEvent));
    if (!ShowWhileOnSale(GameDataCenter::Get<W>(), W::Key())) return;
    // A cycle left from an earlier enabling is stopped first; two of them would fight over the
    // same animator.
    idle_.Stop();
    idle_ = StartRoutine(Cycle());
}

template <class W, int kIndex>
void LunarBubble<W, kIndex>::OnDisabled() {
    DetachCountdown();
    Messenger::UnSubscribe<typename W::EndMessage>(Bind(&LunarBubble::OnEndEvent));
}

template <class W, int kIndex>
void LunarBubble<W, kIndex>::OnEndEvent() {
    GetNode().SetActive(false);
}

template <class W, int kIndex>
Routine LunarBubble<W, kIndex>::Cycle() {
    if (!skeletonGraphic_) co_return;
    // The effects join the bubble after its component does.
    co_await NextFrame();
    // A pointer found on an earlier enabling is kept. If the node is missing it stays null, and
    // the cycle runs without that effect.
    if (Node* idle = GetNode().Find("FxIdle"); idle && !fxIdle) fxIdle = idle->Get<ui::Particles>();
    if (Node* appear = GetNode().Find("FxAppear"); appear && !fxAppear) fxAppear = appear->Get<ui::Particles>();
    // With the bonus bubble's 8 seconds, its first idle begins just as the main lantern, enabled
    // in the same frame, goes over to "Appear".
    if (StartDelay() > 0) co_await WaitSeconds(StartDelay());
    // Nothing inside ends this loop; idle_ is the handle by which OnEnabled stops it.
    while (true) {
        skeletonGraphic_->Play("idle", {.loop = true});
        if (fxIdle) fxIdle->Play();
        co_await WaitSeconds(kIdleSeconds);
        if (fxIdle) fxIdle->Emitter().Stop();
        skeletonGraphic_->Play("Appear", {.loop = false});
        co_await WaitSeconds(kAppearSeconds);
        if (fxAppear) fxAppear->Play();
        co_await WaitSeconds(kSparksSeconds);
        if (fxAppear) fxAppear->Emitter().Stop();
    }
}

template <class W, int kIndex>
void LunarBubble<W, kIndex>::OnClick() {
    SoundManager::Play(SoundKey::TapButton);
    const W* pack = GameDataCenter::Get<W>();
    // PopupLunar removes the wrapper after a purchase, so there may be no pack to show.
    if (!pack) return;
    // The number must match the pack: the popup uses it to pick the picture, the purchase reason
    // and the wrapper it removes.
    PopupLunar::Get().SetData(pack->GetPack(), kIndex).SetOnBack({}).ShowPopup();
}

// The member bodies live in this .cpp, so each pairing of wrapper and number used elsewhere has to
// be instantiated here.
template class LunarBubble<WrapperLunar, 1>;
template class LunarBubble<WrapperLunarBonus, 2>;

namespace {

/// The bubble B: its button and caption, the clips, and the two effects over the button.
template <class B>
Node& BuildLantern(Node& area, const char* button, const char* picture, kit::Tone tone, Color glow) {
    // The button's name goes to both clips as well, since they find the node they move by it. The
    // caption starts empty and is filled by the countdown.
    Node& bubble =
        PackBubble::Build<B>(area, {button, Sprite(picture), tone, "", {SwingClip(button), AppearClip(button)}});
    ui::AddParticles(bubble, Glow(glow)).Named("FxIdle").At(0, 10);
    ui::AddParticles(bubble, Sparks(glow)).Named("FxAppear").At(0, 30);
    return bubble;
}

}  // namespace

Prefab ELunarBubble::Template() {
    return {"ELunarBubble", [](Node& area) -> Node& {
                return BuildLantern<ELunarBubble>(area, "Lunar", "packs/lunar", kit::Red, Rgb(0xFF5A3C));
            }};
}

Prefab ELunarBonusBubble::Template() {
    return {"ELunarBonusBubble", [](Node& area) -> Node& {
                return BuildLantern<ELunarBonusBubble>(area, "LunarBonus", "packs/lunar_bonus", kit::Orange,
                                                       Rgb(0xFFC83C));
            }};
}

}  // namespace lanehop
