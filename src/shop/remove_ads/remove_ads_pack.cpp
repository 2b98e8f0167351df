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

bool WrapperRemoveAdsPack::IsDue() {
    const auto* shop = GameDataCenter::Get<WrapperShop>();
    return shop && GameContext::LevelCurrent() >= shop->RemoveAdsPack.levelShow && !AdsManager::IsRemoveAds();
}

void WrapperRemoveAdsPack::ActionShowPopup() {
    PopupRemoveAdsPack::Get().SetOnBack(&QueueActionShow::HandOver).ShowPopup();
}

void EBubbleRemoveAds::OnCreated() {
    Element::OnCreated();
    Size(kSize);
    auto& button =
        kit::SquareButton(GetNode(), "NoAdsBubble", Icon::NoAds, kit::Purple, Bind(&EBubbleRemoveAds::OnClickRemoveAds))
            .Size(kSize - 20);
    kit::Label(button.Face(), "No Ads", 40, kit::EdgeOf(kit::Purple)).Size(kSize, 52).Anchor(ui::Bottom).At(0, 4);
    kit::Sway(button.Face(), 6, 2.4f);
}

void EBubbleRemoveAds::OnEnabled() {
    Messenger::Subscribe<AdsRemoved>(Bind(&EBubbleRemoveAds::OnUpdateRemoveAds));
    const auto* shop = GameDataCenter::Get<WrapperShop>();
    GetNode().SetActive(shop && shop->IsRemoveAdsShown());
}

void EBubbleRemoveAds::OnDisabled() { Messenger::UnSubscribe<AdsRemoved>(Bind(&EBubbleRemoveAds::OnUpdateRemoveAds)); }

void EBubbleRemoveAds::OnUpdateRemoveAds() { GetNode().SetActive(false); }

void EBubbleRemoveAds::OnClickRemoveAds() {
    SoundManager::Play(SoundKey::TapButton);
    PopupRemoveAdsPack::Show();
}

}  // namespace lanehop
