/*
 * Offers the removal of ads in two ways: through the popup queue, when IsDue holds, and through a
 * home bubble the player taps. Both open the same popup, but only the queue's way sets a back
 * action. The bubble checks WrapperShop each time it is enabled and hides itself when the removal
 * message arrives.
 */
#include "shop/remove_ads/remove_ads_pack.h"

#include "ads/ads_manager.h"
#include "common_ui/flow/queue_action_show.h"
#include "player/config/game_context.h"
#include "shop/remove_ads/popup_remove_ads_pack.h"
#include "shop/wrapper_shop.h"
#include "toolkit/context/messenger.h"
#include "toolkit/kit/kit.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

// Names the button and is also the target of both clips, so they move the button and the label on
// its face, not the bubble's own node.
constexpr char kButton[] = "NoAdsBubble";
/// Between one hop and the next, while it sways.
constexpr float kIdleSeconds = 6;

/// A hop with a squash, played once at the start of each idle cycle.
std::shared_ptr<const Clip> HopClip() {
    // Built once and shared by each bubble. The hop peaks at 0.22 s and lands at 0.45 s, the
    // moment the squash is deepest.
    static const auto clip = std::make_shared<const Clip>(
        Clip("idle2", 0.9f)
            .Offset(kButton, {{0, Vec3(0)}, {0.22f, {0, 22, 0}, Ease::OutQuad}, {0.45f, Vec3(0), Ease::InQuad}})
            .Stretch(kButton, {{0, Vec3(1)},
                               {0.18f, {0.93f, 1.07f, 1}},
                               {0.45f, {1.08f, 0.92f, 1}},
                               {0.65f, {0.98f, 1.02f, 1}},
                               {0.9f, Vec3(1)}}));
    return clip;
}

std::shared_ptr<const Clip> SwayClip() {
    static const auto clip = std::make_shared<const Clip>(
        Clip("idle", 2.4f).Looping().RotationZ(kButton, {{0, 0}, {0.6f, 6}, {1.8f, -6}, {2.4f, 0}}));
    return clip;
}

}  // namespace

bool WrapperRemoveAdsPack::IsDue() {
    const auto* shop = GameDataCenter::Get<WrapperShop>();
    // Without a shop record nothing is due. If `levelShow` were 10, level 9 would give false and
    // level 10 true, until ads are removed.
    return shop && GameContext::LevelCurrent() >= shop->RemoveAdsPack.levelShow && !AdsManager::IsRemoveAds();
}

void WrapperRemoveAdsPack::ActionShowPopup() {
    // Closing the popup calls HandOver, which lets the queue go on to its next action.
    PopupRemoveAdsPack::Get().SetOnBack(&QueueActionShow::HandOver).ShowPopup();
}

void EBubbleRemoveAds::OnCreated() {
    Element::OnCreated();
    Size(kSize);
    auto& button =
        kit::SquareButton(GetNode(), kButton, Icon::NoAds, kit::Purple, Bind(&EBubbleRemoveAds::OnClickRemoveAds))
            .Size(kSize - 20);
    kit::Label(button.Face(), "No Ads", 40, kit::EdgeOf(kit::Purple)).Size(kSize, 52).Anchor(ui::Bottom).At(0, 4);
    animator_ = &GetNode().Add<Animator>();
    animator_->Add(HopClip()).Add(SwayClip());
}

void EBubbleRemoveAds::OnEnabled() {
    // Subscribed before the check below, so OnDisabled has a subscription to remove even when the
    // bubble hides at once.
    Messenger::Subscribe<AdsManager::RemoveAdsPack>(Bind(&EBubbleRemoveAds::OnUpdateRemoveAds));
    const auto* shop = GameDataCenter::Get<WrapperShop>();
    if (!shop || !shop->IsRemoveAdsShown()) return GetNode().SetActive(false);
    idle_ = StartRoutine(IdleCycle(*animator_, "idle2", "idle", kIdleSeconds));
}

void EBubbleRemoveAds::OnDisabled() {
    Messenger::UnSubscribe<AdsManager::RemoveAdsPack>(Bind(&EBubbleRemoveAds::OnUpdateRemoveAds));
}

void EBubbleRemoveAds::OnUpdateRemoveAds() { GetNode().SetActive(false); }

void EBubbleRemoveAds::OnClickRemoveAds() {
    SoundManager::Play(SoundKey::TapButton);
    PopupRemoveAdsPack::Show();
}

}  // namespace lanehop
