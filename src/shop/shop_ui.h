// The shop page: the removal of ads, the packs that the server defines, and six packs of gold, under a gold counter
// on which what is bought counts up. The home screen shows it as its first page, and a level inside PopupShopInGame.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/scroll_view.h"
#include "shop/reward_flight.h"
#include "shop/wrapper_shop.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

class ShopUI;

/// One pack of gold: its heap, the amount, how much more it gives than the smallest, and the price to pay.
class UIGoldPack : public ui::Widget<UIGoldPack> {
public:
    static constexpr Vec2 kSize{320, 480};

    UIGoldPack& SetPack(const GoldPack& data, ShopUI& shopUI);
    /// The ad pack's button: how many are left today.
    void UpdateUIAds();
    void OnClickAds();
    void OnClickBuyIAP();

private:
    void OnCreated() override;
    /// The ad was watched: granted here, since no store is involved.
    void ClaimRewardAds();
    /// The purchase is granted already: the notice, and the coins when it closes.
    void ClaimReward();
    void ShowBonus(int percent);

    Handle<ShopUI> shopUI_;
    std::string key_;
    int row_ = 0;  // in WrapperShop::ListGoldPack
    RewardList lsReward_;
    ui::Image* iconPack_ = nullptr;
    ui::Text *tAmount_ = nullptr, *tBonus_ = nullptr;
    kit::PushButton *bIap_ = nullptr, *bAds_ = nullptr;
    ui::Node* bonus_ = nullptr;
};

/// The removal of ads across the page, with its rewards and its price.
class UIBannerPack : public ui::Widget<UIBannerPack> {
public:
    /// Once.
    void SetPack(const RemoveAdsPack& data, ShopUI& shopUI);
    void OnClickBuy();

private:
    void OnCreated() override;
    /// The purchase is granted already, and the banner gone: the notice, and the rewards' flight when it closes.
    void ClaimReward();

    Handle<ShopUI> shopUI_;
    std::string key_;
    RewardList lsReward_;
    std::vector<Handle<ui::Image>> icons_;
    ui::Layout* tiles_ = nullptr;
    kit::PushButton* tPrice_ = nullptr;
};

class ShopUI : public ui::Widget<ShopUI> {
public:
    /// Gold bought here counts up on `gold`; left null, the page has a counter of its own along the top.
    explicit ShopUI(UIResource* gold = nullptr) : Gold(gold), ownsGold_(gold == nullptr) {}

    /// Shows the counter at once, at the amount it shows: gold granted since then counts up in DoCollectGold.
    void DoImmediatelyGold();
    /// Coins fly from `start` and the counter counts up to the player's gold. Input is off until it is there.
    void DoCollectGold(Vec3 start);
    /// Acts out a purchase of several rewards: the gold counts up here, and the rest flies to the home screen's tab,
    /// or in a level to the HUD.
    void FlyRewards(std::vector<RewardFlight::Tile> tiles);

    /// Under the removal of ads: where the list of the server's pack banners stands.
    ui::Node& PackBanners() const { return *packBanners_; }

    UIResource* Gold = nullptr;
    UIBannerPack* RemoveAdsBanner = nullptr;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void BuildHeader(Node& root);
    /// The banner shows from one level before the pack's level, until ads are removed.
    void OnRemoveAds();
    void OnGoldChanged();

    bool ownsGold_;
    /// From a purchase until its coins have landed.
    bool collecting_ = false;
    ui::ScrollView* content_ = nullptr;
    ui::Node* packBanners_ = nullptr;
    std::vector<UIGoldPack*> goldPacks_;
};

}  // namespace lanehop
