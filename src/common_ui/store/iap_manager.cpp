/*
 * Carries a purchase from the tap to the saved grant. BuyProduct records one open purchase and
 * sends the store its request; OnStoreAnswer reads the request back from the purchase, has
 * Complete grant it and runs the caller's action. GrantPending feeds Complete with purchases that
 * the store still holds. Complete runs the granter registered for the offer, saves the grant
 * together with a mark in the ledger and only then finishes the purchase, and the mark keeps one
 * that comes up again from being granted twice. The rest answers questions about prices, with
 * fallbacks for a store without data, and shows the success notice.
 */
#include "common_ui/store/iap_manager.h"

#include <algorithm>
#include <charconv>

#include <boost/multiprecision/cpp_dec_float.hpp>

#include "ads/ads_manager.h"
#include "common_ui/store/popup_purchase_notify.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "platform/culture.h"
#include "player/config/game_context.h"
#include "player/records/client_data.h"
#include "player/records/stored_record.h"
#include "sdk/facade/log_apps_flyer.h"
#include "sdk/facade/log_lumetrix.h"
#include "toolkit/popup/popup_ui_manager.h"

namespace lanehop {
namespace {

/// No interstitial for this long after a purchase, in seconds.
constexpr float kNoInterstitialsAfterPurchase = 600;
/// The share of a price that the attribution service counts as revenue.
constexpr double kRevenueShare = 0.63;
constexpr std::string_view kLedgerKey = kRecordName<PurchaseLedger>;

// Kept outside the manager, so that granters can be registered before there is an instance. The
// key is the request's detail.
OrderedMap<std::string, IAPManager::Granter>& Granters() {
    return Immortal<OrderedMap<std::string, IAPManager::Granter>>();
}

PurchaseLedger LoadLedger() { return LoadRecord<PurchaseLedger>(kLedgerKey).value_or(PurchaseLedger{}); }

bool WasGranted(std::string_view transactionId) {
    const PurchaseLedger ledger = LoadLedger();
    return std::ranges::find(ledger.granted, transactionId) != ledger.granted.end();
}

/// The store's exact decimal, "1.99".
double PriceOf(const StoreProduct& product) {
    double price = 0;
    // Reads a point as the decimal sign whatever the locale, and leaves the 0 when the text is no
    // number.
    std::from_chars(product.price.data(), product.price.data() + product.price.size(), price);
    return price;
}

/// The ledger keeps only what the store still holds: what it has finished can never come again.
void ForgetFinished() {
    PurchaseLedger ledger = LoadLedger();
    const std::vector<StorePurchase> pending = IStore::Current().Pending();
    const auto finished = [&](const std::string& id) {
        return std::ranges::none_of(pending, [&](const StorePurchase& p) { return p.transactionId == id; });
    };
    if (std::erase_if(ledger.granted, finished) > 0) StoreRecord(kLedgerKey, ledger);
}

using Decimal = boost::multiprecision::cpp_dec_float_50;

Decimal RoundHalfToEven(const Decimal& value) {
    const Decimal whole = floor(value);
    const Decimal rest = value - whole;
    if (rest > Decimal("0.5")) return whole + 1;
    if (rest < Decimal("0.5")) return whole;
    return fmod(whole, Decimal(2)) == 0 ? whole : whole + 1;
}

/// The price before the saving, ending as prices do in a currency of that many decimals. Throws on a bad price.
std::string OriginPrice(const std::string& price, int savePercent, int digits) {
    // A saving of 100 would divide by zero below, and a greater one would turn the price negative.
    if (savePercent < 0 || savePercent >= 100) throw std::invalid_argument("no price before such a saving");
    const Decimal origin = Decimal(price) / (100 - savePercent) * 100;
    switch (digits) {
        // 1.99 after a saving of 50 comes from 3.98, which rounds to 4 and ends as 3.99.
        case 2: return (RoundHalfToEven(origin) - Decimal("0.01")).str(2, std::ios::fixed);
        // Goes to the nearest hundred: 1500 after a saving of 30 comes from about 2142.86 and ends
        // as 2100.
        case 0: return (RoundHalfToEven(origin / 100) * 100).str(0, std::ios::fixed);
        // Any other count is written with three decimals: 1.990 after a saving of 50 comes from
        // 3.980, which rounds to 4.0 and ends as 3.999.
        default: return (RoundHalfToEven(origin * 10) / 10 - Decimal("0.001")).str(3, std::ios::fixed);
    }
}

}  // namespace

void IAPManager::SetGranter(std::string detail, Granter granter) { Granters()[std::move(detail)] = std::move(granter); }

void IAPManager::OnInstanceCreated() {
    auto& ads = AdsManager::Instance();
    ads.ConditionsOpenInterstitial.push_back(Bind([this] { return !isBuying_; }));
    ads.ConditionsAppOpenAds.push_back(Bind([this] { return !isBuying_; }));
}

void IAPManager::BuyProduct(PurchaseRequest request, Action onBuySuccess, Action onBuyFail) {
    // There is room for one caller at a time. A call refused here gets neither of its actions run.
    if (open_) return Log::Warning("[IAPManager] {} was asked for while another purchase is open", request.productId);
    // Checked before the store is asked, so that nobody pays for what no granter can hand over.
    if (!IAPCatalog::Find(request.productId) || !Granters().contains(request.detail)) {
        Log::Error("[IAPManager] Nothing grants {} for {}", request.productId, request.detail);
        if (onBuyFail) onBuyFail();
        return;
    }
    isBuying_ = true;
    successShown_ = false;
    // Must be set before Purchase, because OnStoreAnswer drops an answer that finds open_ empty.
    open_ = Open{request, std::move(onBuySuccess), std::move(onBuyFail)};
    PopupPurchaseNotify::Get().SetLoading().ShowPopup();
    // The request travels as text and comes back with the purchase, which lets GrantPending learn
    // what was bought after a restart.
    IStore::Current().Purchase(request.productId, ToJson(request), Bind(&IAPManager::OnStoreAnswer));
}

void IAPManager::OnStoreAnswer(const StoreAnswer& answer) {
    if (!open_) return;
    // Emptied before any action runs, so that an action can start the next purchase.
    Open open = *std::exchange(open_, std::nullopt);
    isBuying_ = false;
    const bool paid = answer.outcome == StoreAnswer::Outcome::Paid;
    // Read from the purchase and not from open_, as the store may answer with an older one. If
    // inapp_10_usd comes back for a tap on inapp_2_usd, the former is granted and the caller gets
    // onBuyFail.
    const std::optional<PurchaseRequest> request = paid ? RequestOf(answer.purchase) : std::nullopt;
    // Whatever was paid for is granted; the success action belongs to its own product alone.
    if (request) Complete(answer.purchase, *request);
    // While a scene loads there is nothing to tell the player on, nor a screen to show what they got.
    const bool canTell = PopupUIManager::TryInstance() != nullptr;
    if (request && request->productId == open.request.productId) {
        if (!canTell) return;
        PopupPurchaseNotify& notice = PopupPurchaseNotify::Get();
        if (open.onBuySuccess) open.onBuySuccess();
        // A requester that shows no result leaves the waiting notice to be taken down here.
        if (!successShown_ && notice.IsShowing() && notice.IsLoading()) notice.HidePopup();
        return;
    }

    // A player who cancelled knows it, and one paid for an older purchase has just been given it: neither is told of a
    // failure. Any other end is.
    if (canTell && (request || answer.outcome == StoreAnswer::Outcome::Cancelled)) {
        if (PopupPurchaseNotify& notice = PopupPurchaseNotify::Get(); notice.IsShowing()) notice.HidePopup();
    } else if (canTell) {
        PopupPurchaseNotify& notice = PopupPurchaseNotify::Get().SetContent(PopupPurchaseNotify::State::Failed, {});
        if (!notice.IsShowing()) notice.ShowPopup();
    }
    // Unlike the success action, this one also runs while there is no popup manager.
    if (open.onBuyFail) open.onBuyFail();
}

// The same purchase may arrive twice. A stop before the flush saves neither grant nor mark, so it
// is granted afresh; a stop after it leaves the mark, so the next pass goes straight to Finish.
void IAPManager::Complete(const StorePurchase& purchase, const PurchaseRequest& request) {
    if (WasGranted(purchase.transactionId)) {
        Log::Warning("[IAPManager] {} was granted before", purchase.transactionId);
    } else {
        // Nothing of the grant is committed before all of it is, its mark included, whatever the steps below save.
        std::optional<Prefs::CommitHold> together(std::in_place);
        const std::optional<StoreProduct> product = GetProductLocalizedData(purchase.productId);
        ClientData::ChangeUserInfo(
            [&](UserInfo& user) { user.vipPoint += IAPCatalog::GetVipPoint(purchase.productId); });
        AdsManager::Instance().DoTimeAvailableInters(kNoInterstitialsAfterPurchase);
        const std::string logged =
            request.detail.empty() ? purchase.productId : purchase.productId + "_" + request.detail;
        // Logs the full price, or 0 without store data; the revenue share is applied only in
        // GetLocalizedPrice.
        LogLumetrix::LogInapp(logged, product ? PriceOf(*product) : 0.0, GetCurrencyCode(purchase.productId),
                              request.where, purchase.transactionId, std::nullopt, GameContext::LevelCurrent());
        LogAppsFlyer::LogInapp(purchase.productId, purchase.transactionId);

        Granters().at(request.detail)(request);
        PurchaseLedger ledger = LoadLedger();
        ledger.granted.push_back(purchase.transactionId);
        StoreRecord(kLedgerKey, ledger);
        GameContext::SaveLastPurchaseTime();
        CSUpdateUserInfo().Send();
        // The hold has to end before FlushSaves, which could not commit the grant while it lasts.
        together.reset();
        // The grant and its mark are committed together, and only then may the store forget the purchase.
        if (!Application::FlushSaves())
            return Log::Error("[IAPManager] {} is granted but not yet saved; the store keeps it",
                              purchase.transactionId);
    }
    IStore::Current().Finish(purchase.transactionId);
    // Has to follow Finish, since a mark may go only when the store no longer lists its purchase.
    ForgetFinished();
}

void IAPManager::GrantPending() {
    for (const StorePurchase& purchase : IStore::Current().Pending()) {
        const std::optional<PurchaseRequest> request = RequestOf(purchase);
        // A purchase skipped here is not finished, so it can come up again at a later call.
        if (!request || !Granters().contains(request->detail)) {
            Log::Error("[IAPManager] Nothing grants the purchase {} of {}; the store keeps it", purchase.transactionId,
                       purchase.productId);
            continue;
        }
        Log::Info("[IAPManager] Granting {} for {}, paid before the last stop", purchase.productId, request->detail);
        Complete(purchase, *request);
    }
    ForgetFinished();
}

std::optional<PurchaseRequest> IAPManager::RequestOf(const StorePurchase& purchase) {
    try {
        PurchaseRequest request = FromCheckedJson<PurchaseRequest>(Json::Parse(purchase.request), RecordRules());
        // What is granted follows the request, so it must name the product that was paid for.
        if (request.productId == purchase.productId) return request;
        Log::Error("[IAPManager] The purchase {} names another product", purchase.transactionId);
    } catch (const JsonError& failure) {
        Log::Error("[IAPManager] The purchase {} carries no request [{}]", purchase.transactionId, failure.what());
    }
    return std::nullopt;
}

std::optional<StoreProduct> IAPManager::GetProductLocalizedData(std::string_view productName) const {
    if (!GetIAPProductByName(productName)) {
        Log::Info("Couldn't get product localized data: not found product with name: {}", productName);
        return std::nullopt;
    }
    if (!IStore::Current().IsInitialized()) {
        Log::Info("Couldn't get product localized data: the store is not initialised");
        return std::nullopt;
    }
    return IStore::Current().Product(productName);
}

std::optional<IAPCatalog::Product> IAPManager::GetIAPProductByName(std::string_view productName) {
    const auto& products = IAPCatalog::ListProduct();
    const auto found = std::ranges::find(products, productName, &IAPCatalog::Product::name);
    return found == products.end() ? std::nullopt : std::optional(*found);
}

std::optional<std::string> IAPManager::GetPrice(std::string_view productId) const {
    const std::optional<IAPCatalog::Enum> product = IAPCatalog::Find(productId);
    if (!product) return std::nullopt;
    // An empty text counts as no data, so a known product still gets its default price.
    if (const auto data = GetProductLocalizedData(productId); data && !data->priceText.empty()) return data->priceText;
    return IAPCatalog::DefaultPrice(*product);
}

double IAPManager::GetLocalizedPrice(std::string_view sku) const {
    const std::optional<StoreProduct> data = GetProductLocalizedData(sku);
    // A store price of 9.99 gives about 6.29.
    return data ? PriceOf(*data) * kRevenueShare : 0.0;
}

std::string IAPManager::GetCurrencyCode(std::string_view productId) const {
    const std::optional<StoreProduct> data = GetProductLocalizedData(productId);
    return data ? data->currencyCode : "USD";
}

std::string IAPManager::GetIapOriginPrice(std::string_view productId, int savePercent) const {
    // The saving is part of the key, which ends in "inapp_2_usd30" for a saving of 30, so each
    // saving keeps its own text.
    const std::string key = fmt::format("{}{}{}", KEY_CACHE_ORIGIN_PRICE_IAP, productId, savePercent);
    const std::optional<StoreProduct> data = GetProductLocalizedData(productId);
    const std::string fallback = GetPrice(productId).value_or("");
    if (!data) {
        // Without store data the text from the last successful call is used, and before there is
        // one, the plain price.
        const std::string cached = Prefs::GetString(key);
        return cached.empty() ? fallback : cached;
    }
    // An unknown currency, an unreadable price or a saving out of range throws, and each ends in
    // the fallback with nothing cached.
    try {
        const std::string& culture = Culture::ByCurrency().at(data->currencyCode);
        const std::string origin =
            OriginPrice(data->price, savePercent, Culture::CurrencyDigits(data->currencyCode).value());
        const std::string text = Culture::FormatCurrency(origin, data->currencyCode, culture).value();
        Prefs::SetString(key, text);
        return text;
    } catch (const std::exception& failure) {
        Log::Error("[IAPManager] No price before the saving for {} [{}]", productId, failure.what());
        return fallback;
    }
}

void IAPManager::ShowSuccess(Action continueCallback) {
    if (!PopupUIManager::TryInstance()) return;
    // TryInstance avoids creating the manager just for a notice. The flag tells OnStoreAnswer not
    // to take the notice down.
    if (IAPManager* manager = TryInstance()) manager->successShown_ = true;
    PopupPurchaseNotify& notice =
        PopupPurchaseNotify::Get().SetContent(PopupPurchaseNotify::State::Success, std::move(continueCallback));
    if (!notice.IsShowing()) notice.ShowPopup();
}

void IAPManager::ShowSuccessReplace(Action continueCallback) {
    IAPManager& manager = Instance();
    // Set at once and not in the routine, because OnStoreAnswer reads it as soon as the success
    // action returns, before the next frame.
    manager.successShown_ = true;
    // The action is a parameter and not a capture: a coroutine keeps its parameters in its own
    // frame, while captures would die with the temporary lambda at the end of this statement.
    manager.StartRoutine([](Action next) -> Routine {
        co_await NextFrame();
        // The scene may have gone, and its popups with it.
        if (!PopupUIManager::TryInstance()) co_return;
        // Hidden without its hook: the waiting state has nothing to run.
        if (PopupPurchaseNotify& notice = PopupPurchaseNotify::Get(); notice.IsShowing()) notice.HidePopup();
        co_await NextFrame();
        // The scene may also go during the second wait, so the check is repeated.
        if (!PopupUIManager::TryInstance()) co_return;
        PopupPurchaseNotify::Get().SetContent(PopupPurchaseNotify::State::Success, std::move(next));
        PopupPurchaseNotify::ShowReplace(false);
    }(std::move(continueCallback)));
}

}  // namespace lanehop
