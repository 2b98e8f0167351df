/*
 * Connects the shop to start-up, purchases, the hooks of other layers and the home screen. The
 * feature records are not made here but by a callback at start-up, so the hooks look them up when
 * called instead of holding on to them. A purchase finds its granter by the detail it carries, and
 * the shop page is built by a function stored for the home screen.
 */
#include "app/shop_wiring.h"

#include "app/start/start_behavior.h"
#include "common_ui/feature_hooks.h"
#include "home/bubbles/home_event_manager.h"
#include "home/screen/home_tab_manager.h"
#include "player/player_hooks.h"
#include "sdk/facade/vocabulary.h"
#include "sdk/facts/game_queries.h"
#include "shop/banners/banner_lists.h"
#include "shop/gold_offer.h"
#include "shop/packs/super_vip_pack/super_vip_pack.h"
#include "shop/popup_shop_in_game.h"
#include "shop/remove_ads/popup_remove_ads_pack.h"
#include "shop/remove_ads/remove_ads_pack.h"
#include "shop/super_vip/wrapper_super_vip.h"

namespace lanehop {
namespace {

// Null until the start-up callback in WireShop has created the record, so the hooks below test it
// and answer false until then.
WrapperSuperVIP* SuperVip() { return GameDataCenter::Get<WrapperSuperVIP>(); }

/// One for each kind of offer sold here, by the detail its purchases carry.
void WireGranters() {
    IAPManager::SetGranter(Why_SourceSink::PackGoldIAP, &ShopGrants::GoldPack);
    IAPManager::SetGranter(Why_SourceSink::PackRemoveAds, &ShopGrants::RemoveAds);
    // Tiers count from 1 up to and including kTiers. Each granter captures its own copy of the
    // tier, since the loop variable is gone by the time a purchase is paid.
    for (int tier = 1; tier <= WrapperSuperVipPack::kTiers; ++tier) {
        IAPManager::SetGranter(WrapperSuperVipPack::WhyOf(tier), GlobalHost().Bind([tier](const PurchaseRequest& paid) {
            WrapperSuperVipPack::Grant(tier, paid);
        }));
    }
}

void WireHooks() {
    FeatureHooks& features = FeatureHooks::Instance();
    features.offerGold = &GoldOffer::NotEnough;
    features.openShopInGame = [] { PopupShopInGame::Show(); };
    features.offerRemoveAds = [] { PopupRemoveAdsPack::Show(); };
    features.superVip = [] { return Handle<ISuperVipStreak>(SuperVip()); };
    // Looking may also change the record: the flag is passed on to it, so a caller that only wants
    // to know must pass false.
    features.isSuperVipNoticeDue = [](bool consume) {
        return SuperVip() && SuperVip()->GetAndChangeShowPopup(consume);
    };
    PlayerHooks::Instance().isSuperVIP = [] { return SuperVip() && SuperVip()->IsSuperVIP(); };
    // The attribution service counts a purchase at its share of the store's price.
    GameQueries::Instance().productPrice = [](std::string_view productId) {
        // Asked anew at each call, so that a price or currency that the store learns later is
        // used.
        const IAPManager& store = IAPManager::Instance();
        return ProductPrice{static_cast<float>(store.GetLocalizedPrice(productId)), store.GetCurrencyCode(productId)};
    };
}

void WireHomeScreen() {
    HomePages::Instance().builders[HomePage::Shop] = [](ui::Node& page) {
        ShopUI& shop = ui::AddWidget<ShopUI>(page, "ShopUI").Stretch();
        shop.PackBanners().Add<MyBannerController>(BannerFrom::Shop);
        // A pack bought on the page counts up on the page's own counter.
        ShopGoldCounter& counter = ShopGoldCounter::Instance();
        // Bound to the page just built. If the page is built again, these assignments point the
        // counter at the new one.
        counter.doImmediatelyGold = shop.Bind(&ShopUI::DoImmediatelyGold);
        counter.doCollectGold = shop.Bind(&ShopUI::DoCollectGold);
    };
    HomePages::Instance().opaque.insert(HomePage::Shop);
    HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperShop)] = {
        Prefab::Of<EBubbleRemoveAds, ui::Node>("EBubbleRemoveAds")};
}

}  // namespace

void WireShop() {
    // Only stored here and run at start-up, so nothing in the calls below may count on these
    // records existing yet.
    StartUpHooks::Instance().createFeatures.Add([] {
        GameDataCenter::GetOrCreate<WrapperShop>();
        GameDataCenter::GetOrCreate<WrapperSuperVIP>();
    });
    WireGranters();
    WireHooks();
    WireHomeScreen();
}

}  // namespace lanehop
