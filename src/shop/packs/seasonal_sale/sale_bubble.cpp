#include "shop/packs/seasonal_sale/sale_bubble.h"

#include "engine/base/log.h"
#include "toolkit/kit/kit.h"

namespace lanehop {
namespace {

/// The idle clip loops this long between two playings of the first one.
constexpr float kIdleSeconds = 6;

/// A hop with a squash, over the button of that name.
std::shared_ptr<const Clip> IntroClip(const std::string& name, const std::string& button) {
    return std::make_shared<const Clip>(
        Clip(name, 1.f)
            .Offset(button, {{0, Vec3(0)}, {0.25f, {0, 24, 0}, Ease::OutQuad}, {0.5f, Vec3(0), Ease::InQuad}})
            .Stretch(button, {{0, Vec3(1)},
                              {0.2f, {0.92f, 1.08f, 1}},
                              {0.5f, {1.1f, 0.9f, 1}},
                              {0.7f, {0.97f, 1.03f, 1}},
                              {1.f, Vec3(1)}}));
}

/// A gentle rock, over the button of that name.
std::shared_ptr<const Clip> IdleClip(const std::string& name, const std::string& button) {
    return std::make_shared<const Clip>(
        Clip(name, 1.6f).Looping().RotationZ(button, {{0, 0}, {0.4f, 4}, {1.2f, -4}, {1.6f, 0}}));
}

}  // namespace

PackBubbleLook SaleBubbleBase::LookOf(const SaleLook& look, int index) {
    const std::string& button = look.buttons[index];
    return {button.c_str(),
            look.icons[index],
            look.bubbleTone,
            look.caption.c_str(),
            {IntroClip(look.introClip, button), IdleClip(look.idleClip, button)}};
}

void SaleBubbleBase::OnCreated() {
    PackBubble::OnCreated();
    if (!skeletonGraphic_) return;
    for (int index = 0; index < kSalePacks; ++index)
        if (!look_.skins[index].empty())
            skeletonGraphic_->AddSkin(look_.skins[index], Bind([this, index] { DressAs(index); }));
}

void SaleBubbleBase::DressAs(int index) {
    auto* button = GetNode().GetInChildren<kit::PushButton>();
    if (button && button->IconImage()) button->IconImage()->SetSprite(look_.icons[index]);
}

void SaleBubbleBase::Begin(const std::optional<std::array<int, kSalePacks>>& buyNum, const std::string& countdown) {
    if (!buyNum || (*buyNum)[indexPack] > 0 || !AttachCountdown(countdown)) {
        GetNode().SetActive(false);
        return;
    }
    if (!look_.skins[indexPack].empty()) SetSkin(look_.skins[indexPack]);
    idle_.Stop();
    idle_ = StartRoutine(LoopIdle());
}

void SaleBubbleBase::OnDisabled() {
    DetachCountdown();
    idle_.Stop();
}

void SaleBubbleBase::SetSkin(std::string_view skin) {
    if (!skeletonGraphic_) return;
    // The animator logs a skin it has not, and leaves the bubble dressed as it was.
    skeletonGraphic_->SetSkin(skin);
}

Routine SaleBubbleBase::LoopIdle() {
    if (!skeletonGraphic_) co_return;
    while (true) {
        co_await skeletonGraphic_->Play(look_.introClip, {.loop = false});
        skeletonGraphic_->Play(look_.idleClip, {.loop = true});
        co_await WaitSeconds(kIdleSeconds);
    }
}

}  // namespace lanehop
