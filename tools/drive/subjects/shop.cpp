#include "ads/ads_manager.h"
#include "drive/subjects/subjects.h"
#include "drive/watched_store.h"
#include "events/progress/trip_wallet/wrapper_trip_wallet.h"
#include "player/progress/wrapper_level.h"
#include "player/records/client_data.h"
#include "player/records/stored_record.h"
#include "sdk/facade/vocabulary.h"
#include "shop/packs/booster_packs/booster_packs.h"
#include "shop/packs/class_packs/class_packs.h"
#include "shop/packs/pack_purchase.h"
#include "shop/packs/revival/revival_packs.h"
#include "shop/packs/starter_pack/starter_pack.h"
#include "shop/packs/super_vip_pack/super_vip_pack.h"
#include "shop/super_vip/wrapper_super_vip.h"
#include "shop/wrapper_shop.h"
#include "toolkit/context/type_name.h"

namespace lanehop::drive {
namespace {

void StoreAnswer(Driver& driver, const Words& arguments) {
    using enum StoreScript::Answer;
    // "random" stands in the table so that it passes as a valid word; it is stored as Buy, and the
    // randomAnswers flag below is what sets it apart.
    static const std::map<std::string, StoreScript::Answer, std::less<>> kAnswers = {
        {"ask", Ask}, {"buy", Buy}, {"cancel", Cancel}, {"fail", Fail}, {"random", Buy}};
    const auto answer = kAnswers.find(arguments[0]);
    // The using enum above brings in an enumerator called Fail, which hides the function, so the
    // call has to be qualified.
    if (answer == kAnswers.end())
        drive::Fail("the store answers ask, buy, cancel, fail or random, not {}", arguments[0]);
    driver.phone.storeScript.answer = answer->second;
    // Assigned on each call, so that a later fixed answer also ends the random ones.
    WatchedStore::Current().randomAnswers = arguments[0] == "random";
    // Without a second word the earlier delay stays: after "ask 3", a plain "buy" still takes 3
    // seconds.
    if (arguments.size() > 1) driver.phone.storeScript.delaySeconds = static_cast<float>(ToNumber(arguments[1]));
}

/// Null until start-up has made the feature.
Json SuperVip() {
    const auto* status = GameDataCenter::Get<WrapperSuperVIP>();
    return status ? Json(status->IsSuperVIP()) : Json();
}

Json SuperVipWins() {
    const auto* status = GameDataCenter::Get<WrapperSuperVIP>();
    return status ? Json(status->WinStreak()) : Json();
}

Json PendingPurchases() {
    Json products = Json::Array();
    for (const StorePurchase& purchase : IStore::Current().Pending()) products.Add(purchase.productId);
    return products;
}

// Lists the whole book, including purchases paid before count-purchases, which ExpectGrantedOnce
// skips.
Json PaidPurchases() {
    Json products = Json::Array();
    for (const StorePurchase& purchase : WatchedStore::Current().Book().paid) products.Add(purchase.productId);
    return products;
}

/// A pack whose purchases are counted on its saved record, and the reason they are granted with.
struct CountedPack {
    // The wrapper's type name, and the key of the pack's count in Stock::packPurchases, so it must
    // differ between packs.
    std::string name;
    // Compared with the detail of a purchase request to find the pack it belongs to.
    std::string reason;
    /// Its saved `buy`, also once it has been withdrawn; 0 before it has a record.
    int (*purchases)();
};

template <class W>
CountedPack Counted(std::string_view reason) {
    // The record's type is taken from W's data through declval, so no wrapper has to exist: the
    // count comes from the saved record under W::Key(). The lambda captures nothing, which is what
    // lets it become a plain function pointer.
    return {TypeName(typeid(W)), std::string(reason), [] {
                using Record = std::remove_cvref_t<decltype(*std::declval<W&>().data)>;
                const auto record = LoadRecord<Record>(W::Key());
                return record ? record->buy : 0;
            }};
}

// Both the noted and the later stock are filled from this list, so a pack that is not in it is
// left out of the comparison without any message. A new pack with a counted record needs a row
// here, with the same reason its purchase requests carry.
const std::vector<CountedPack>& CountedPacks() {
    using namespace Why_SourceSink;
    static const std::vector<CountedPack> packs = {
        Counted<WrapperEconomyClass>(EconomyClassPack),
        Counted<WrapperReclinerClass>(ReclinerClassPack),
        Counted<WrapperSleeperClass>(SleeperClassPack),
        Counted<WrapperDeluxeClass>(DeluxeClassPack),
        Counted<WrapperVipClass>(VipClassPack),
        Counted<WrapperPresidentClass>(PresidentClassPack),
        Counted<WrapperStarterPack>(StarterPack),
        Counted<WrapperRevival>(WrapperRevival::kWhy),
        Counted<WrapperRevival_2>(WrapperRevival_2::kWhy),
        Counted<WrapperRevival_3>(WrapperRevival_3::kWhy),
        Counted<WrapperBoosterPack1>(WrapperBoosterPack1::kWhy),
        Counted<WrapperBoosterPack2>(WrapperBoosterPack2::kWhy),
    };
    return packs;
}

// Fails when the player is not loaded, where a reading would give null, since a stock of zeros
// would make a later comparison meaningless.
Stock StockNow() {
    const auto* player = GameDataCenter::Get<WrapperLevel>();
    if (!player) Fail("start-up has not loaded the player yet");
    Stock stock{.gold = player->Data().gold, .vipPoints = ClientData::UserInfo().vipPoint};
    for (const auto& [name, count] : player->Data().boosterFreeUsageTimeByName) stock.boosters[name] = count;
    for (const CountedPack& pack : CountedPacks()) stock.packPurchases[pack.name] = pack.purchases();
    return stock;
}

/// What the player was shown they would get for that purchase.
RewardList Carried(const PurchaseRequest& request) {
    const auto* shop = GameDataCenter::Get<WrapperShop>();
    if (!shop) Fail("start-up has not made the shop yet");
    // Gold packs share one reason, so the product id has to pick the pack. An id that the shop
    // does not know carries no rewards, and then only its VIP points are expected.
    if (request.detail == Why_SourceSink::PackGoldIAP) {
        const GoldPack* pack = shop->FindGoldPack(request.productId);
        return pack ? pack->lsRewards : RewardList{};
    }
    if (request.detail == Why_SourceSink::PackRemoveAds) return shop->RemoveAdsPack.lsRewards;
    if (request.detail == Why_SourceSink::PiggyBank) return WrapperTripWallet::PaidFor(request);
    RewardList rows;
    std::vector<RewardInfo> shown = PackPurchase::OfferOf(request).rewards;
    // The offer found above stands unless the reason is that of a super VIP tier, whose items then
    // replace it. Tiers count from 1 up to and including kTiers.
    for (int tier = 1; tier <= WrapperSuperVipPack::kTiers; ++tier)
        if (request.detail == WrapperSuperVipPack::WhyOf(tier)) shown = WrapperSuperVipPack::ItemsOf(tier);
    // A row that does not cast to a reward is dropped, so the list holds no null pointers and
    // Expected can dereference each entry.
    for (const RewardInfo& row : shown)
        if (auto reward = RewardExtensions::CastToReward(row)) rows.push_back(std::move(reward));
    return rows;
}

/// The noted stock with one grant of each of those purchases.
Stock Expected(Stock stock, const std::vector<PurchaseRequest>& paid) {
    // Works on its own copy of the note, so the check can be repeated. With 500 gold noted and two
    // purchases of 100 gold each, it arrives at 700.
    for (const PurchaseRequest& request : paid) {
        stock.vipPoints += IAPCatalog::GetVipPoint(request.productId);
        for (const auto& reward : Carried(request)) {
            // Stock holds gold and boosters, so rewards of other kinds are passed over here and a
            // fault in granting them does not show in the comparison.
            if (dynamic_cast<const GoldReward*>(reward.get())) stock.gold += reward->Amount();
            if (const auto* booster = dynamic_cast<const BoosterReward*>(reward.get()))
                stock.boosters[BoosterReward::StockName(booster->Booster())] += reward->Amount();
        }
        // Adds one to the pack whose reason matches the request. A purchase of something without a
        // counted record, such as gold, matches none.
        for (const CountedPack& pack : CountedPacks())
            if (pack.reason == request.detail) ++stock.packPurchases[pack.name];
    }
    return stock;
}

void CountPurchases(Driver&, const Words&) {
    // A purchase still pending could be granted after the note was taken and would then look like
    // stock that nobody paid for.
    if (!IStore::Current().Pending().empty()) Fail("a purchase is still pending: {}", PendingPurchases().Dump());
    WatchedStore::Current().NoteStock(StockNow());
}

void ExpectGrantedOnce(Driver&, const Words&) {
    WatchedStore& store = WatchedStore::Current();
    // Goes before the book is read, so that the checks below see it as CheckGrants leaves it.
    store.CheckGrants();
    const PurchaseBook& book = store.Book();
    // The note is optional and is dereferenced further down, so a script that never took one has
    // to stop here.
    if (!book.counted) Fail("count-purchases has not noted the stock");
    if (!store.Pending().empty()) Fail("pendingPurchases is {}", PendingPurchases().Dump());

    std::vector<std::string> faults;
    std::vector<PurchaseRequest> paid;
    // Skips what was paid before the note: with 5 purchases in the book and paidBeforeCount at 3,
    // only the last two are looked at.
    for (auto purchase = book.paid.begin() + book.paidBeforeCount; purchase != book.paid.end(); ++purchase) {
        if (std::ranges::count(book.granted, purchase->transactionId) != 1)
            faults.push_back(
                fmt::format("{} ({}) was paid and never granted", purchase->transactionId, purchase->productId));
        // The request was stored as text. One that cannot be read adds nothing to the expected
        // stock and is not in the number of purchases that the message gives.
        if (auto request = TryFromJson<PurchaseRequest>(purchase->request)) paid.push_back(std::move(*request));
    }
    const Stock expected = Expected(*book.counted, paid), now = StockNow();
    // Compares the stocks whole, as JSON, which also supplies the text for the message. Other
    // changes to gold, boosters or VIP points since the note, such as gold won or a booster used,
    // make them differ too, so a script should do nothing but buy in between.
    if (ToJson(now) != ToJson(expected))
        faults.push_back(fmt::format("the stock is {}, and {} purchases since {} make it {}", ToJson(now), paid.size(),
                                     ToJson(*book.counted), ToJson(expected)));
    // The faults are gathered first, so that one failure names each of them and not just the
    // first.
    if (!faults.empty()) Fail("{}", fmt::join(faults, "; "));
}

}  // namespace

Subject ShopSubject() {
    return {
        .commands = {{"store-answer ANSWER [SECONDS]",
                      "how the stand-in store answers purchases: ask (its sheet), buy, cancel, fail, or random (from "
                      "the seed, mostly buy); and how long its answer takes. It holds across restarts",
                      StoreAnswer},
                     {"count-purchases",
                      "notes gold, boosters, each pack's purchases and VIP points, to hold the purchases paid from "
                      "here against",
                      CountPurchases},
                     {"expect-granted-once",
                      "fails unless each purchase paid since count-purchases was granted exactly once, as the stock "
                      "shows, and none is pending",
                      ExpectGrantedOnce}},
        .state = {{"superVip", SuperVip},
                  {"superVipWins", SuperVipWins},
                  {"vipPoints", [] { return Json(ClientData::UserInfo().vipPoint); }},
                  {"removeAds", [] { return Json(AdsManager::IsRemoveAds()); }},
                  {"interstitialAllowed", [] { return Json(AdsManager::Instance().CanOpenInterstitial()); }},
                  {"pendingPurchases", PendingPurchases},
                  {"paidPurchases", PaidPurchases}},
    };
}

}  // namespace lanehop::drive
