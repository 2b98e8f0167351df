/*
 * Builds the two widgets through which a booster is seen, from nodes that OnCreated and AddToScene
 * make and later calls show, hide or animate. The button's face is shared by the icon and the
 * lock, and one corner of it by three badges. The mask starts hidden and transparent; FadeIn and
 * FadeOut animate its group, and Prompt decides whether its banner is seen.
 */
#include "mechanics/boosters/booster_button.h"

#include "core/board/dimensions.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/particles.h"
#include "toolkit/kit/sparks.h"
#include "toolkit/notify/notify_manager.h"

namespace lanehop {
namespace {

constexpr float kButtonSize = 186;
constexpr Vec2 kBadgePlace{66, -62};
/// In the world: over the lots, clear of both the queue and the vehicles at any screen shape.
constexpr Vec3 kBannerPlace{0, 0, Board::kLotY - 0.2f};

}  // namespace

void BoosterButton::OnCreated() {
    Element::OnCreated();
    Size(kButtonSize);
    button_ = &kit::Button(GetNode(), "", kit::Blue, onClick_).Named(GetNode().Name()).Size(kButtonSize);
    ui::Node& face = button_->Face();
    icon_ = &kit::Picture(face, sprite_, 134).At(0, 12);
    lock_ = &kit::Picture(face, Icon::Lock, 92).At(0, 36).Shown(false);

    badges_ = &ui::AddNode(face, "Badges").At(kBadgePlace);
    freeBadge_ = &ui::AddImage(*badges_, kit::Toned("bar", kit::Orange)).Size(116, 54).At(-14, 0).GetNode();
    kit::Label(*freeBadge_, "Free", 36, kit::EdgeOf(kit::Orange)).Stretch({6, 0, 6, 4});
    plusBadge_ = &kit::Picture(*badges_, kit::Toned("round", kit::Green), 76).GetNode();
    kit::Picture(*plusBadge_, Icon::Plus, 50).At(0, 3);
    kit::AmountView& count = kit::RedDot(*badges_, "").Anchor(ui::Center).At(0, 0).Size(76);
    count.text->FontSize(44);
    countBadge_ = &count.GetNode();
    counter_ = &GetNode().Add<UIResource>(*icon_, *count.text);
}

void BoosterButton::Lock(std::string caption) {
    button_->SetTone(kit::Grey);
    // The caption hangs under the lock picture, so that Unlock hides both at once.
    kit::Label(*lock_, std::move(caption), 38, kit::EdgeOf(kit::Grey)).Size(160, 50).At(0, -72);
    lock_->Shown(true);
    icon_->Shown(false);
    badges_->SetActive(false);
}

void BoosterButton::Unlock() {
    button_->SetTone(kit::Blue);
    lock_->Shown(false);
    icon_->Shown(true);
    badges_->SetActive(true);
    ui::AddParticles(GetNode(), kit::StarBurst(14, 180)).Play();
}

// Exactly one badge is left on: free with a count of 5 gives "Free", not free with 3 gives the
// count, and not free with 0 gives the plus. The counter takes the value even while its badge is
// hidden.
void BoosterButton::ShowStock(bool free, int count) {
    freeBadge_->SetActive(free);
    countBadge_->SetActive(!free && count > 0);
    plusBadge_->SetActive(!free && count <= 0);
    counter_->ReplaceValue(count).DoImmediately();
}

void BoosterButton::Nudge() {
    ui::Node& node = button_->GetNode();
    if (!node.IsActiveInScene()) return;
    // A nudge that still runs is finished first, so that the new punch starts from the button at
    // rest.
    Tween::CompleteAll(node);
    Tween::PunchScale(node, Vec3(0.18f), 0.9f, 3);
    Tween::PunchRotation(node, {0, 0, 12}, 0.9f, 7);
}

void BoosterButton::SetRaised(bool raised) {
    raised ? ui::Lift(GetNode(), LayerOrder::kOverlayCanvas) : ui::Lower(GetNode());
}

BoosterMask& BoosterMask::AddToScene(std::string boosterName, Sprite icon, Action onTap) {
    auto& mask = ui::AddWidget<BoosterMask>(NotifyManager::Instance().GetNode(), "BoosterMask").Stretch().Shown(false);
    mask.group_ = &mask.GetNode().Add<ui::Group>();
    mask.group_->SetAlpha(0);
    ui::AddImage(mask, Rgb(0x4A5680, 0.92f)).Named("Mask").GetNode().Add<ui::Button>(std::move(onTap));

    mask.banner_ = &ui::AddImage(mask, Sprite("kit/panel")).BorderScale(0.6f).Size(940, 220);
    kit::Picture(*mask.banner_, icon, 150).Anchor(ui::Left).At(140, 10);
    kit::Label(*mask.banner_, std::move(boosterName), 68).Size(620, 84).At(100, 44);
    mask.prompt_ = &kit::Caption(*mask.banner_, "", 52).Size(620, 70).At(100, -28);
    return mask;
}

void BoosterMask::FadeIn(float seconds) {
    Shown(true);
    banner_->GetNode().SetPosition(ui::BoardToCanvas(kBannerPlace));
    // A fade-out that still runs must go, or its completion would hide the mask just shown.
    Tween::KillAll(group_);
    Tween::Fade(group_, 1, seconds);
}

void BoosterMask::FadeOut(float seconds) {
    // The banner goes at once, while the mask itself stays shown until its alpha reaches 0.
    Prompt("");
    Tween::KillAll(group_);
    Tween::Fade(group_, 0, seconds).OnComplete(Bind([this] { Shown(false); }));
}

void BoosterMask::Prompt(std::string text) {
    // Emptiness has to be read before the next line moves the text away.
    banner_->Shown(!text.empty());
    prompt_->SetText(std::move(text));
}

}  // namespace lanehop
