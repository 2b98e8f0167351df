/*
 * Plays the collect animation of a bubble as one coroutine: the item and its label appear beside
 * the bubble, the amount is doubled if asked, the item hops in and the bubble bounces. The parts
 * are made on the first call and used again, so each run has to undo what the last one left
 * behind.
 */
#include "home/bubbles/e_bubble_anim_collect.h"

#include "engine/anim/animator.h"
#include "home/screen/home_tab_manager.h"
#include "player/home_roles.h"
#include "toolkit/collect/ui_collect_effect.h"
#include "toolkit/kit/kit.h"

namespace lanehop {
namespace {

constexpr Vec3 kInside{0, 30, 0};
constexpr Color kDoubledColor = Rgb(0xA2DE49);

// Resets scale, place and alpha, because HopIn leaves the item squashed and invisible.
void Appear(auto& graphic, Vec2 at) {
    graphic.Scaled(1).At(at);
    Tween::Fade(graphic, 1, 0.1f).From(0.f);
}

void Bounce(Node& node) { Tween::PunchScale(node, Vec3(0.1f), 0.2f, 4); }

}  // namespace

Routine EBubbleAnimCollect::CoCollect(int quantity, bool isDouble, const Object& feature) {
    // A left-hand bubble gets its item at x = 180, any other at -180.
    const float side = dynamic_cast<const IBubbleLeft*>(&feature) ? 1 : -1;
    const bool labelled = quantity > 1 || isDouble;
    if (!imageCollect_) CreateParts();
    Appear(*imageCollect_, {side * 180, kInside.y});
    if (labelled) {
        // The label's fade in HopIn outlasts the coroutine, so a quick second collect would
        // otherwise have its new label faded out.
        Tween::KillWithin(*textQuantity_);
        // HopIn moved the label to the home page; its position below is relative to the bubble
        // again.
        textQuantity_->GetNode().SetParent(GetNode());
        textQuantity_->Tint(kWhite).SetText(fmt::format("+{}", quantity));
        Appear(*textQuantity_, {side * 280, kInside.y});
    }
    co_await WaitSeconds(0.05f);

    Tween::PunchScale(imageCollect_->GetNode(), {-0.15f, 0.15f, 0}, 0.2f, 2);
    if (isDouble) {
        co_await Double(quantity, side);
    } else {
        co_await WaitSeconds(0.4f);
    }
    co_await HopIn(labelled);

    UICollectEffect::Instance().DoEffectCollect(GetNode(), kInside, 25);
    auto* animator = GetNode().Get<Animator>();
    if (animator) animator->SetEnabled(false);
    Bounce(GetNode());
    co_await WaitSeconds(0.2f);
    if (animator) animator->SetEnabled(true);
}

void EBubbleAnimCollect::CreateParts() {
    imageCollect_ = &ui::AddImage(GetNode(), spriteCollect_).Size(sizeImage_).KeepAspect();
    // Clear at first, so an unlabelled collect shows no text.
    textQuantity_ = &kit::Label(GetNode(), "", 60).FitWidth().Tint(kClear);
    imageDouble_ = &kit::Picture(GetNode(), Icon::Double, 100);
    imageDouble_->SetAlpha(0);
}

Routine EBubbleAnimCollect::Double(int quantity, float side) {
    Node &badge = *imageDouble_, &label = *textQuantity_;
    Appear(*imageDouble_, {side * 350, 100});
    Tween::PunchScale(badge, {-0.05f, 0.05f, 0}, 0.3f, 2);
    co_await WaitSeconds(0.3f);
    Tween::PunchScale(badge, {0.2f, -0.2f, 0}, 0.6f, 2);
    co_await WaitSeconds(0.3f);
    Tween::LocalJump(badge, label.LocalPosition(), 70, 1, 0.3f);
    co_await WaitSeconds(0.3f);

    // The badge vanishes as its jump lands on the label, where the text changes from, say, +5 to
    // +10.
    imageDouble_->SetAlpha(0);
    UICollectEffect::Instance().DoEffectCollect(label);
    Bounce(label);
    textQuantity_->Tint(kDoubledColor).SetText(fmt::format("+{}", 2 * quantity));
}

Routine EBubbleAnimCollect::HopIn(bool labelled) {
    Node &item = *imageCollect_, &label = *textQuantity_;
    Tween::Scale(item, {1.2f, 0.8f, 1}, 0.4f);
    co_await WaitSeconds(0.4f);
    Tween::Scale(item, {0.9f, 1.1f, 1}, 0.1f);
    Tween::LocalJump(item, kInside, 140, 1, 0.4f);
    // This wait and the two after it add up to 0.4 seconds, the length of the jump, so the item is
    // hidden just as it lands.
    co_await WaitSeconds(0.1f);
    Tween::Scale(item, 1.f, 0.2f);
    co_await WaitSeconds(0.1f);
    if (labelled) {
        // Out of the bubble, so that it does not bounce along.
        label.SetParent(HomeTabManager::Instance().Home->GetNode());
        Tween::LocalMoveY(label, 15, 0.5f).Relative();
        Tween::Fade(textQuantity_, 0, 0.5f);
    }
    co_await WaitSeconds(0.2f);
    imageCollect_->SetAlpha(0);
}

}  // namespace lanehop
