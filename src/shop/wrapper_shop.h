// The shop's own offers, which never change: packs of gold, one of them paid for by an ad, and the removal of ads;
// and the count of ad packs left today, which is the shop's one saved record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common_ui/store/iap_manager.h"
#include "player/home_roles.h"
#include "player/rewards/rewards.h"
#include "toolkit/context/game_data_center.h"

namespace lanehop {

struct ShopPackDataBase {
    std::string key;  // a product id, or "ads" for the pack that an ad pays for
    RewardList lsRewards;
};

struct GoldPack : ShopPackDataBase {};

struct RemoveAdsPack : ShopPackDataBase {
    int levelShow = 0;  // the level from which it is offered
};

/// Stored under "ShopData". The server never sees it.
struct ShopData {
    int goldAdsTime = 0;  // ad gold packs left today
    int day = 0;          // of the last reset
};
BOOST_DESCRIBE_STRUCT(ShopData, (), (goldAdsTime, day))

/// Made at start-up. Its home bubble offers the removal of ads.
class WrapperShop : public Object, public IInitialize, public IBubbleLeft {
public:
    static constexpr std::string_view kAdsKey = "ads";
    static constexpr int kAdsPacksPerDay = 3;

    WrapperShop();
    /// A new day gives three ad packs again, but only here: a day that changes while the game runs counts from the
    /// next start.
    void OnInitialize() override;

    const ShopData& Data() const { return data_; }
    /// One ad pack used; never below 0.
    void BuyGoldPackAds();
    /// Debounced.
    void SaveOnClient();

    /// Null for a product that no gold pack sells.
    const GoldPack* FindGoldPack(std::string_view key) const;
    /// Whether the removal of ads is on offer at this level: one level before the popups offer it.
    bool IsRemoveAdsShown() const;

    /// The ad pack first, then the six bought ones, from the smallest.
    std::vector<GoldPack> ListGoldPack;
    lanehop::RemoveAdsPack RemoveAdsPack;

private:
    ShopData data_;
};

/// What a purchase of the shop grants, in the frame it completes. The app registers them with IAPManager.
namespace ShopGrants {

/// The gold pack of the request's product.
void GoldPack(const PurchaseRequest& paid);
/// The pack's rewards, and no more ads from then on.
void RemoveAds(const PurchaseRequest& paid);

}  // namespace ShopGrants

}  // namespace lanehop
