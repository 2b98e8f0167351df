// The starter pack: a pack the server defines for players who have never paid. For them its price drops to the
// cheapest product on the account's third and fourth day and from level 30, and on the fourth day and from level 40
// its purchase also doubles the gold of every level won that day. It offers itself by a bubble, a banner, a popup at
// login, on return home and at a level's start, and inside a level whenever the player is short of gold.
#pragma once

#include <string>

#include "common_ui/flow/flow_roles.h"
#include "player/home_roles.h"
#include "shop/banners/banner_base.h"
#include "shop/packs/pack_purchase.h"
#include "shop/packs/wrapper_pack.h"

namespace lanehop {

struct StarterPackData : PData {};
BOOST_DESCRIBE_STRUCT(StarterPackData, (PData), ())

struct CSStarterPackDataUpdate : CSEvent<StarterPackData> {};

class WrapperStarterPack : public WrapperPack<WrapperStarterPack, StarterPackData, CSStarterPackDataUpdate>,
                           public IPackBanner,
                           public IPackBubble,
                           public IShowPopupStartLevel,
                           public IShowPopupBackHome,
                           public IShowPopupLogin {
public:
    /// Sent on the messenger, with nothing in it, when the pack has been bought.
    struct EndStarterPack {};

    /// The cheapest product, and the one whose price the popup shows struck through.
    static constexpr char kFirstPurchaseProduct[] = "inapp_1_usd", kFullPriceProduct[] = "inapp_10_usd";

    /// The clock's days since the account was made: 0 on its first.
    static int AccountDay();
    /// A player with no VIP points has never paid.
    static bool IsFirstBuyer();

    /// The cheapest product on the account's third and fourth day and from level 30; the server's otherwise.
    std::string GetProductIDInFirstPurchase() const;
    /// The product every view shows and buys: bent for a first buyer only.
    std::string GetKeyPrice() const;
    /// Whether a purchase now also doubles the win gold for the day: for a first buyer on the account's fourth day
    /// and from level 40.
    static bool IsX2GoldPack();
    /// The saving the popup shows, in percent: from the dollars in the product's name against ten.
    static int SaleValue(const std::string& productId);

    bool ShowInGame() const override { return true; }
    bool ShowOutGame() const override { return true; }
    /// Its level reached, and not bought yet: it is sold once.
    bool Unlock() const override;

    bool ConditionStartLevelPopup() override;
    bool ConditionBackHomePopup() override { return Unlock(); }
    bool ConditionLoginPopup() override { return Unlock(); }
    /// The popup; its closing lets the queue go on.
    void ActionShowPopup() override;

    /// The granter: the rows, the purchase counted, and the day of doubled gold if the player was shown one. All in
    /// the frame the purchase completes, and saved.
    static void Grant(const PurchaseRequest& paid);
};

/// Its server message: makes the pack and hands it the server's copy.
struct SCStarterPack : SCPack<SCStarterPack, WrapperStarterPack, StarterPackData> {};
BOOST_DESCRIBE_STRUCT(SCStarterPack, (VMessage), (data))

/// Its banner's row: the bent product, and the mark of doubled gold.
BannerKind StarterPackBanner();

}  // namespace lanehop
