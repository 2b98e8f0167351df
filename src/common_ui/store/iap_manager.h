// The one way to buy. Every buy button asks here; the purchase is granted in the frame it completes, and exactly once,
// also when the app dies between the payment and the grant.
//
//     IAPManager::SetGranter(Why_SourceSink::PackGoldIAP, [](const PurchaseRequest& paid) { ...grant, saved... });
//     IAPManager::Instance().BuyProduct({"inapp_2_usd", Where_SourceSink::ShopIAP, Why_SourceSink::PackGoldIAP, "0"},
//                                       Bind(&UIGoldPack::ClaimReward));
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "common_ui/store/iap_catalog.h"
#include "platform/store.h"
#include "toolkit/context/singleton.h"

namespace lanehop {

/// What a purchase is for. It is kept with the purchase by the store, so that it can be granted after a restart.
struct PurchaseRequest {
    std::string productId;  // "inapp_2_usd"
    std::string where;      // a Where_SourceSink: "ShopIAP"
    std::string detail;     // a Why_SourceSink, the kind of offer: "PackGoldIAP"
    std::string offer;      // which offer of its kind, in its granter's own terms: a row, a tier, a pack's id
};
BOOST_DESCRIBE_STRUCT(PurchaseRequest, (), (productId, where, detail, offer))

/// The purchases that were granted, by transaction, until the store is seen to have finished them.
struct PurchaseLedger {
    std::vector<std::string> granted;
};
BOOST_DESCRIBE_STRUCT(PurchaseLedger, (), (granted))

class IAPManager : public PersistentSingleton<IAPManager> {
public:
    /// Grants what an offer sells. It saves what it changes in the same frame (no debounced save is left open).
    using Granter = Callback<void(const PurchaseRequest&)>;
    /// One for each kind of offer, by its detail. A request for a kind with none is refused before anything is paid.
    static void SetGranter(std::string detail, Granter granter);

    /// From BuyProduct until its purchase has completed, failed or been cancelled.
    bool IsBuying() const { return isBuying_; }
    /// The kind of offer of the purchase that is open ("PackGoldIAP"), or nothing.
    std::string OpenOffer() const { return open_ ? open_->request.detail : std::string(); }
    /// Opens a purchase, with the waiting notice. On completion the grant runs, and then `onBuySuccess`, once, to
    /// show the player what they got; otherwise `onBuyFail`. Refused while another purchase is open, so a double
    /// tap pays once.
    void BuyProduct(PurchaseRequest request, Action onBuySuccess, Action onBuyFail = {});

    /// The price as the store shows it, or the catalogue's while it has none; nothing for a text that names no
    /// product.
    std::optional<std::string> GetPrice(std::string_view productId) const;
    std::optional<std::string> GetPrice(IAPCatalog::Enum product) const { return GetPrice(IAPCatalog::Name(product)); }
    /// The store's price times 0.63, as the attribution service counts revenue; 0 without the store's data.
    double GetLocalizedPrice(std::string_view sku) const;
    /// "USD" without the store's data.
    std::string GetCurrencyCode(std::string_view productId) const;
    std::optional<StoreProduct> GetProductLocalizedData(std::string_view productName) const;
    /// The price before a saving of `savePercent` %, written as the currency's culture writes it and ending as
    /// prices do (4.99, 1200). Without the store's data, the text from the last time, or else GetPrice.
    std::string GetIapOriginPrice(std::string_view productId, int savePercent) const;
    static std::optional<IAPCatalog::Product> GetIAPProductByName(std::string_view productName);

    /// The success notice over the current popups; `continueCallback` runs when it is closed.
    static void ShowSuccess(Action continueCallback);
    /// The success notice in place of the top popup, which does not come back.
    static void ShowSuccessReplace(Action continueCallback);

    /// Grants, once, what was paid for and not granted when the app last stopped; finishes what was. Call it when
    /// every record is loaded.
    void GrantPending();

    static constexpr char KEY_CACHE_ORIGIN_PRICE_IAP[] = "cache_origin_price_iap_";

private:
    struct Open {
        PurchaseRequest request;
        Action onBuySuccess, onBuyFail;
    };

    void OnInstanceCreated() override;
    void OnStoreAnswer(const StoreAnswer& answer);
    /// The grant, the game's own steps and the mark that it was granted, saved in this frame.
    void Complete(const StorePurchase& purchase, const PurchaseRequest& request);
    static std::optional<PurchaseRequest> RequestOf(const StorePurchase& purchase);

    std::optional<Open> open_;
    bool isBuying_ = false;
    bool successShown_ = false;
};

}  // namespace lanehop
