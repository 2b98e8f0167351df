/*
 * Fills one shared bubble, places it at a tapped control and unfolds it over two frames: contents
 * are laid out first, then the tail is aimed and the bubble grows. Opacity and cacheTarget_ carry
 * the state between taps. A press clears the bubble to zero opacity, and the release hides it
 * unless Open has made it visible again for another target.
 */
#include "common_ui/rewards/ui_tool_tip.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "toolkit/kit/kit.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {
namespace {

constexpr float kWidestText = 600;
constexpr float kTailInset = 92;  // from the bubble's nearer side
/// By the number of icons; more than these get the last.
constexpr std::array<float, 8> kRowWidths{0, 100, 280, 455, 650, 650, 455, 650};
constexpr float kIconPitch = 175, kIconScale = 0.8f;

}  // namespace

UIToolTip& UIToolTip::Instance() {
    ui::Node& overlay = SceneUi::Instance().OverlayCanvas();
    if (auto* made = overlay.GetInChildren<UIToolTip>()) return *made;
    return ui::AddWidget<UIToolTip>(overlay, "ToolTip").Size(0).Shown(false);
}

void UIToolTip::OnCreated() {
    Element::OnCreated();
    canvasGroup_ = &GetNode().Add<ui::Group>();
    body_ = &kit::Tooltip(GetNode(), Vec2(0));
    body_->GetNode().Add<ui::Layout>(ui::Layout::Kind::Column, Vec2(10)).Padding({60, 30, 60, 40}).FitContent();
    textDescription_ = &kit::Caption(*body_, "", 40).Wrap().FitHeight();
    rewardContainer_ = &ui::AddNode(*body_, "Rewards");
}

// Leaves cacheTarget_ alone, so that Open can still recognise a second tap on the same control.
UIToolTip& UIToolTip::Clear() {
    canvasGroup_->SetAlpha(0);
    for (const auto& icon : std::exchange(rewards_, {}))
        if (icon) Pool::Despawn(icon->GetNode());
    return SetDescription("");
}

UIToolTip& UIToolTip::SetDescription(std::string description) {
    textDescription_->Shown(!description.empty()).SetText(std::move(description));
    return *this;
}

// Adds to the icons already there, so Clear has to come first. A null entry still takes a place,
// with its picture hidden.
UIToolTip& UIToolTip::SetRewards(const RewardList& rewards) {
    for (const auto& reward : rewards)
        rewards_.push_back(
            Pool::Named(Pool::kGeneral).Spawn<UIReward>(UIReward::Template(), *rewardContainer_).Set(reward));
    return *this;
}

void UIToolTip::Open(Node& target) {
    Tween::CompleteAll(body_->GetNode());
    // The press has already cleared the bubble. Returning here keeps its opacity at zero, and
    // OnLateUpdate then hides it.
    if (cacheTarget_.Get() == &target) return ClearCacheTarget();
    cacheTarget_ = target;
    openedInFrame_ = Time::Frame();
    Shown(true).GetNode().SetPosition(target.Position());
    StartRoutine(Unfold());
}

Routine UIToolTip::Unfold() {
    canvasGroup_->SetAlpha(1);
    body_->Scaled(0);
    co_await NextFrame();

    const int count = static_cast<int>(rewards_.size());
    const float width = kRowWidths[std::min<std::size_t>(count, kRowWidths.size() - 1)];
    // Five icons have a width of 650, so 650 / 175 gives 3 and there are 4 columns and 2 rows. Six
    // have 455, which gives 3 columns and two full rows.
    const int columns = static_cast<int>(width / kIconPitch) + 1, rows = (count + columns - 1) / columns;
    rewardContainer_->Size(width, rows * kIconPitch).Shown(count > 0);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, inRow = std::min(columns, count - row * columns);
        // Rows are centred one by one: the fifth of five icons sits alone at x 0, 87.5 below the
        // middle.
        rewards_[i]->Scaled(kIconScale).At(Vec2(i % columns - (inRow - 1) / 2.f, (rows - 1) / 2.f - row) * kIconPitch);
    }
    ui::Node& text = textDescription_->GetNode();
    text.SetWidth(kWidestText);
    // Short text narrows the bubble: a preferred width of 320 gives 321, while 900 stays at 600
    // and wraps.
    text.SetWidth(std::min(kWidestText, textDescription_->PreferredSize().x + 1));
    co_await NextFrame();

    PointAtTarget();
    Tween::Scale(body_->GetNode(), 1.f, 0.2f).Ease(Ease::OutBack);
}

// It opens towards the middle of the screen.
void UIToolTip::PointAtTarget() {
    const Vec3 place = GetNode().LocalPosition();
    // As a share of the width: in a bubble 460 wide the tail sits at 0.2, or at 0.8 for a target
    // right of the centre.
    const float inset = kTailInset / body_->GetNode().Width();
    kit::AimTooltip(*body_, place.y <= 0, place.x > 0 ? 1 - inset : inset);
}

void UIToolTip::OnLateUpdate() {
    // A tap whose press and release share a frame has only just opened it.
    if (Input::PointerPressed() && openedInFrame_ != Time::Frame()) Clear();
    if (Input::PointerReleased() && canvasGroup_->Alpha() == 0) {
        ClearCacheTarget();
        Shown(false);
    }
}

}  // namespace lanehop
