/*
 * Draws one reward as a picture with its amount, in a widget that is built once and filled again
 * by each Set. Set stores the reward and clears what the last one left, and SetText then places
 * and writes the amount. The two free routines at the end move an icon that floats up and fades.
 */
#include "common_ui/rewards/ui_reward.h"

#include "engine/tween/tween.h"
#include "toolkit/extensions/color_extension.h"
#include "toolkit/kit/icons.h"
#include "toolkit/kit/labels.h"

namespace lanehop {
namespace {

constexpr Vec2 kTextSize{UIReward::kSize + 20, 70};
constexpr Vec2 kTextAtFoot{0, -UIReward::kSize / 2 - 10};

}  // namespace

void UIReward::OnCreated() {
    Element::OnCreated();
    Size(kSize);
    canvasGroup = &GetNode().Add<ui::Group>();
    ImageReward = &kit::Picture(*this, {}, kSize).Shown(false);
    TextAmount = &kit::Label(*this, "").Size(kTextSize).At(kTextAtFoot).Align(ui::Right);
}

void UIReward::OnStarted() {
    // Only the first start counts, so later moves to another parent do not change where
    // ResetPosition leads.
    if (cacheParent_) return;
    cacheParent_ = GetNode().Parent();
    cachePosition_ = GetNode().LocalPosition();
}

void UIReward::OnDisabled() {
    // The node's own flag stays on when only a parent was switched off.
    if (GetNode().IsActive()) return;  // only hidden along with its screen
    ImageReward->Anchor(ui::Center).Size(kSize);
    // The text stays: this may be a widget that is only hidden, and Set places it anew for the next reward.
    canvasGroup->SetAlpha(1);
}

UIReward& UIReward::Set(std::shared_ptr<IReward> reward) {
    RewardData = std::move(reward);
    ImageReward->Shown(RewardData != nullptr);
    if (RewardData) ImageReward->SetSprite(RewardExtensions::SpriteCommon(RewardData->Name()));
    // White undoes a tint left by MultiText. The text is emptied here because SetText returns
    // early when there is no reward.
    TextAmount->Tint(kWhite).SetText({});
    SetText();
    return *this;
}

void UIReward::SetAsBox(std::string_view box) {
    ImageReward->Shown(true).SetSprite(RewardExtensions::SpriteBox(box));
    TextAmount->SetText({});
}

void UIReward::SetText() {
    if (!RewardData) return;
    const bool onHeart = dynamic_cast<LiveReward*>(RewardData.get());
    const bool inCorner = dynamic_cast<BoosterReward*>(RewardData.get());
    // Lives carry their amount in the middle of the icon, the others at its foot, 100 below the
    // centre; boosters have it at the right.
    TextAmount->At(onHeart ? Vec2(0) : kTextAtFoot).Align(inCorner ? ui::Right : ui::Center);
    TextAmount->SetText(RewardExtensions::AmountText(*RewardData));
}

void UIReward::SetBannerText() {
    if (RewardData) TextAmount->SetText(RewardExtensions::BannerText(*RewardData));
}

void UIReward::MultiText(float multiplier, std::string_view hexColor) {
    if (!RewardData) return;
    TextAmount->Tint(FromHex(hexColor)).SetText(RewardExtensions::MultipliedText(*RewardData, multiplier));
}

void UIReward::ResetPosition() {
    if (!cacheParent_) return;
    GetNode().SetParent(*cacheParent_);
    GetNode().SetLocalPosition(cachePosition_);
}

void RewardExtensions::SetPositionFloat(Node& icon, const Node& start, Vec3 offset) {
    icon.SetPosition(start.Position());
    icon.SetLocalPosition(icon.LocalPosition() + offset);
}

// The icon pops up in 0.2 seconds and starts to rise at 0.4. The fade starts at 0.9, so rise and
// fade both end at 1.4, when the routine returns.
Routine RewardExtensions::DoFloat(Node& icon, ui::Group& group) {
    Tween::Scale(icon, 1.f, 0.2f).From(0.f).Ease(Ease::OutBack);
    group.SetAlpha(1);
    co_await WaitSeconds(0.4f);
    Tween::LocalMoveY(icon, 100, 1).Relative();
    co_await WaitSeconds(0.5f);
    Tween::Fade(group, 0, 0.5f);
    co_await WaitSeconds(0.5f);
}

}  // namespace lanehop
