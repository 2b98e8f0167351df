/*
 * Shows the starter pack as a bouncing bubble and takes it away when the pack is missing or
 * bought. On enabling it subscribes to the end message, checks the registry, and either hides or
 * starts an endless loop of two clips. The message that WrapperStarterPack::Grant() sends hides a
 * bubble already on screen.
 */
#include "shop/packs/starter_pack/e_bubble_starter_pack.h"

#include "shop/packs/starter_pack/popup_starter_pack.h"
#include "shop/packs/starter_pack/starter_pack.h"
#include "toolkit/context/messenger.h"
#include "toolkit/kit/kit.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kAppearSeconds = 3, kIdleSeconds = 8;

std::shared_ptr<const Clip> AppearClip() {
    // Width and height move against each other, so the area stays about the same: 1.15 * 0.88 and
    // 0.9 * 1.12 both give 1.01.
    static const auto clip = std::make_shared<const Clip>(
        Clip("Appear2", 0.9f)
            .Stretch("StarterPack", {{0, Vec3(1)},
                                     {0.15f, {1.15f, 0.88f, 1}},
                                     {0.35f, {0.9f, 1.12f, 1}},
                                     {0.55f, {1.05f, 0.96f, 1}},
                                     {0.9f, Vec3(1)}})
            .RotationZ("StarterPack", {{0, 0}, {0.2f, -8}, {0.4f, 8}, {0.6f, -4}, {0.9f, 0}}));
    return clip;
}

std::shared_ptr<const Clip> IdleClip() {
    static const auto clip = std::make_shared<const Clip>(
        Clip("idle3", 2.f)
            .Looping()
            .Offset("StarterPack",
                    {{0, Vec3(0)}, {1.f, {0, 10, 0}, Ease::InOutQuad}, {2.f, Vec3(0), Ease::InOutQuad}}));
    return clip;
}

}  // namespace

Prefab EBubbleStarterPack::Template() {
    return {"EBubbleStarterPack", [](Node& area) -> Node& {
                return PackBubble::Build<EBubbleStarterPack>(
                    area,
                    {"StarterPack", Sprite("banners/starter"), kit::Green, "Starter", {AppearClip(), IdleClip()}});
            }};
}

void EBubbleStarterPack::OnEnabled() {
    // Comes before the early return, so that the unsubscribe in OnDisabled() has its match even
    // when the bubble hides at once.
    Messenger::Subscribe<WrapperStarterPack::EndStarterPack>(Bind(&EBubbleStarterPack::OnEndStarterPack));
    const WrapperStarterPack* pack = GameDataCenter::Get<WrapperStarterPack>();
    if (!pack || !pack->data || pack->data->buy > 0) {
        GetNode().SetActive(false);
        return;
    }
    // An earlier loop has to end first, or two would play clips on the same graphic.
    idle_.Stop();
    idle_ = StartRoutine(LoopIdle());
}

void EBubbleStarterPack::OnDisabled() {
    Messenger::UnSubscribe<WrapperStarterPack::EndStarterPack>(Bind(&EBubbleStarterPack::OnEndStarterPack));
}

// One round takes about 11 s: "Appear2" moves for 0.9 s and rests until 3 s, then the 2 s "idle3"
// fits four times into 8 s and is back at its starting height for the next round.
Routine EBubbleStarterPack::LoopIdle() {
    if (!skeletonGraphic_) co_return;
    while (true) {
        skeletonGraphic_->Play("Appear2", {.loop = false});
        co_await WaitSeconds(kAppearSeconds);
        skeletonGraphic_->Play("idle3", {.loop = true});
        co_await WaitSeconds(kIdleSeconds);
    }
}

void EBubbleStarterPack::OnEndStarterPack() { GetNode().SetActive(false); }

void EBubbleStarterPack::OnClick() {
    SoundManager::Play(SoundKey::TapButton);
    // Clears the hand-over that WrapperStarterPack::ActionShowPopup() sets on this popup: opened
    // by a tap, it has no queue to let go on.
    PopupStarterPack::Get().SetOnBack({}).ShowPopup();
}

}  // namespace lanehop
