/*
 * Builds the home bubble for the great pack and keeps it in step with purchases. While enabled it
 * listens for BuyPack on the messenger and cycles its two clips. Each purchase makes it ask again
 * whether any class is still unbought, and a tap opens the popup.
 */
#include "shop/packs/class_packs/e_bubble_great_pack.h"

#include "shop/packs/class_packs/class_packs.h"
#include "shop/packs/class_packs/popup_great_pack.h"
#include "toolkit/context/messenger.h"
#include "toolkit/kit/kit.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kIdleSeconds = 6;

// The hop lands at 0.5 s, just when the stretch is at its flattest (1.1 wide, 0.9 high), so the
// tickets squash as they touch down. The stretch then runs on to 1 s to settle.
std::shared_ptr<const Clip> HopClip() {
    static const auto clip = std::make_shared<const Clip>(
        Clip("idle2", 1.f)
            .Offset("GreatPack", {{0, Vec3(0)}, {0.25f, {0, 26, 0}, Ease::OutQuad}, {0.5f, Vec3(0), Ease::InQuad}})
            .Stretch("GreatPack", {{0, Vec3(1)},
                                   {0.2f, {0.92f, 1.08f, 1}},
                                   {0.5f, {1.1f, 0.9f, 1}},
                                   {0.7f, {0.97f, 1.03f, 1}},
                                   {1.f, Vec3(1)}}));
    return clip;
}

// A loop starts and ends at 0 degrees, with 4 and -4 between, so the repeat shows no jump.
std::shared_ptr<const Clip> SwayClip() {
    static const auto clip = std::make_shared<const Clip>(
        Clip("idle", 1.6f).Looping().RotationZ("GreatPack", {{0, 0}, {0.4f, 4}, {1.2f, -4}, {1.6f, 0}}));
    return clip;
}

}  // namespace

Prefab EBubbleGreatPack::Template() {
    return {"EBubbleGreatPack", [](Node& area) -> Node& {
                return PackBubble::Build<EBubbleGreatPack>(
                    area, {"GreatPack", Sprite("banners/great_pack"), kit::Orange, "Classes", {HopClip(), SwayClip()}});
            }};
}

void EBubbleGreatPack::OnEnabled() {
    Messenger::Subscribe<PackClassExtension::BuyPack>(Bind(&EBubbleGreatPack::OnBuyPack));
    if (skeletonGraphic_) idle_ = StartRoutine(IdleCycle(*skeletonGraphic_, "idle2", "idle", kIdleSeconds));
}

// Mirrors the subscription in OnEnabled, so that hiding and showing the bubble does not leave a
// second one behind.
void EBubbleGreatPack::OnDisabled() {
    Messenger::UnSubscribe<PackClassExtension::BuyPack>(Bind(&EBubbleGreatPack::OnBuyPack));
}

void EBubbleGreatPack::OnBuyPack() {
    if (PackClassExtension::AllPackBought()) GetNode().SetActive(false);
}

void EBubbleGreatPack::OnClick() {
    SoundManager::Play(SoundKey::TapButton);
    PopupGreatPack::Get().SetOnBack({}).ShowPopup();
}

}  // namespace lanehop
