/*
 * Shows the ad removal offer, starts its purchase and sends its rewards flying. The pack is read
 * from WrapperShop at each showing and again at the click, while the reward tiles are made once
 * and kept. After a purchase the success notice takes over, and the flight starts from copies of
 * those tiles.
 */
#include "shop/remove_ads/popup_remove_ads_pack.h"

#include "common_ui/store/iap_manager.h"
#include "player/rewards/reward_extensions.h"
#include "sdk/facade/vocabulary.h"
#include "shop/wrapper_shop.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kTileSize = 140;

}  // namespace

void PopupRemoveAdsPack::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "No Ads",
                             {.onClose = Bind(&PopupRemoveAdsPack::OnClickBack), .tone = kit::Purple, .spacing = 26});
    kit::Showcase(panel, Icon::NoAds, 380);
    kit::Body(panel, "No more ad breaks and no banners, for good. Rewarded ads stay.");
    kit::Caption(panel, "And to start you off:", 44);
    icons_ = &ui::AddRow(panel, 12);
    // The label stays empty until OnShowPopup fills in the price, which it does at each showing.
    tPrice_ = &kit::Button(panel, "", kit::Orange, Bind(&PopupRemoveAdsPack::OnClickBuy)).FontSize(72).Pulsing();
}

Routine PopupRemoveAdsPack::OnShowPopup() {
    const RemoveAdsPack& pack = GameDataCenter::GetOrCreate<WrapperShop>().RemoveAdsPack;
    tPrice_->SetText(IAPManager::Instance().GetPrice(pack.key).value_or(""));
    tPrice_->GetNode().SetName(tPrice_->Label().GetText());
    // Only the first showing builds the row; without this check each reopening would add the same
    // rewards again. Each entry pairs an icon with its reward for the flight.
    if (tiles_.empty()) {
        for (const auto& reward : pack.lsRewards) {
            kit::AmountView& tile = kit::RewardTile(*icons_, RewardExtensions::SpriteCommon(reward->Name()),
                                                    RewardExtensions::BannerText(*reward));
            tile.Size(kTileSize);
            tile.text->FontSize(40).At(0, 22);
            tiles_.push_back({tile.icon, reward});
        }
    }
    co_return;
}

void PopupRemoveAdsPack::OnClickBuy() {
    SoundManager::Play(SoundKey::TapButton);
    const RemoveAdsPack& pack = GameDataCenter::GetOrCreate<WrapperShop>().RemoveAdsPack;
    IAPManager::Instance().BuyProduct({pack.key, Where_SourceSink::ShopIAP, Why_SourceSink::PackRemoveAds, ""},
                                      Bind(&PopupRemoveAdsPack::ClaimReward));
}

void PopupRemoveAdsPack::ClaimReward() {
    // The notice replaces this popup, which is then closed without its back action: that runs after the flight.
    IAPManager::ShowSuccessReplace(Bind([tiles = tiles_, after = std::exchange(onBack, {})] {
        // Both captures are filled before ShowSuccessReplace is called, so `onBack` is already
        // empty when this popup closes, and the action runs once, as the flight's `after`.
        RewardFlight::Start(tiles, RewardFlight::Here(), after);
    }));
}

}  // namespace lanehop
