/*
 * Follows purchases from the request through the store's answer to the grant, across cancels,
 * failures, kills and scene changes. IAPManager sends a request to the current IStore, and a paid
 * answer goes to the granter registered under the key that the request carries. After the grant
 * the transaction is marked in PurchaseLedger and finished at the store, and these two records
 * keep a restart from granting it twice. Most tests script the simulated phone's store, and two
 * put a store of their own in its place. The Catalog tests check names, points and default prices
 * without a purchase.
 */
#include <gmock/gmock.h>

#include "ads/ads_manager.h"
#include "common_ui/store/iap_manager.h"
#include "common_ui/store/popup_purchase_notify.h"
#include "common_ui/store/popup_store_checkout.h"
#include "engine/input/input.h"
#include "engine/io/prefs.h"
#include "engine/io/store_file.h"
#include "engine/loop/application.h"
#include "engine/ui/inspection.h"
#include "player/config/game_context.h"
#include "player/player_test.h"
#include "player/records/client_data.h"
#include "sdk/facade/vocabulary.h"
#include "support/picture.h"
#include "toolkit/popup/popup_ui_manager.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {
namespace {

// Ties a request to its granter: WireGranter registers under this key and Row puts it into the
// request.
constexpr char kGoldRow[] = "GoldRow";

class Store : public PlayerTest {
protected:
    // The scene is registered as well as furnished here, so that loading "Test" again also brings
    // an interface for the notices.
    Store() {
        Scenes::Register("Test", [](Node& root) { SceneUi::AddTo(root); });
        SceneUi::AddTo(Root());
        WireGranter();
    }
    // The granter is held by IAPManager and would outlive the test, so an empty one takes its
    // place.
    ~Store() override { IAPManager::SetGranter(kGoldRow, {}); }

    /// Grants 1000 gold a dollar of the product, as a shop row would.
    static void WireGranter() {
        // The gold follows from the product's name: "inapp_2_usd" has 2 VIP points and gives 2000,
        // "inapp_5_usd" gives 5000. A second grant of the same purchase therefore shows up as
        // doubled gold.
        IAPManager::SetGranter(kGoldRow, [](const PurchaseRequest& paid) {
            Player().SetGold(Player().Data().gold + 1000 * (IAPCatalog::GetVipPoint(paid.productId)));
        });
    }

    static IAPManager& Shop() { return IAPManager::Instance(); }
    static PurchaseRequest Row(const char* product = "inapp_2_usd") {
        return {product, Where_SourceSink::ShopIAP, kGoldRow, "0"};
    }
    // The answer is scripted before the request goes out. The call returns while the purchase is
    // still open, so a test must run some time before it looks at the counters.
    void Buy(StoreScript::Answer answer, const char* product = "inapp_2_usd") {
        phone.storeScript.answer = answer;
        Shop().BuyProduct(Row(product), owner.Bind([this] { ++successes; }), owner.Bind([this] { ++failures; }));
    }
    /// As a killed process would come back: nothing of the last run's memory, the saves and the store's own records.
    static void Revive() {
        // The order matters: the granter has to be registered before GrantPending looks for one to
        // hand the unfinished purchases to.
        Restart();
        WireGranter();
        Shop().GrantPending();
    }

    // Goes through the real input path at the target's pixel. Gives false, and posts nothing, if
    // no such target can be tapped, for instance because something covers it.
    static bool Tap(std::string_view nameOrLabel) {
        const auto target = ui::FindTapTarget(nameOrLabel);
        if (target) Input::PostTap(target->pixel);
        RunFrames(1);
        return target.has_value();
    }

    int successes = 0, failures = 0;
};

TEST_F(Store, APurchaseIsGrantedOnceWithItsVipPointsAndTheStoreForgetsIt) {
    Buy(StoreScript::Answer::Buy);
    EXPECT_TRUE(Shop().IsBuying());
    EXPECT_TRUE(PopupPurchaseNotify::Get().IsShowing());
    RunSeconds(1);
    EXPECT_FALSE(Shop().IsBuying());
    EXPECT_EQ(Player().Data().gold, 2000);
    EXPECT_EQ(ClientData::UserInfo().vipPoint, 2);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(phone.store.Pending().empty());
    EXPECT_FALSE(AdsManager::Instance().CanOpenInterstitial()) << "no interstitial for a while after paying";

    Revive();
    EXPECT_EQ(Player().Data().gold, 2000) << "nothing to grant again";
}

// Cancel comes first and Fail last, so the notice still showing after the loop is the failure's.
// The next test shows that a cancel alone leaves none.
TEST_F(Store, ACancelOrAFailureGivesNothingAndEndsThePurchase) {
    for (const auto answer : {StoreScript::Answer::Cancel, StoreScript::Answer::Fail}) {
        Buy(answer);
        RunSeconds(1);
        EXPECT_FALSE(Shop().IsBuying());
        EXPECT_EQ(Player().Data().gold, 0);
        EXPECT_EQ(successes, 0);
    }
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(PopupPurchaseNotify::Get().IsShowing()) << "a failure is told";
    EXPECT_FALSE(PopupPurchaseNotify::Get().IsLoading());
}

TEST_F(Store, ACancelLeavesNoNotice) {
    Buy(StoreScript::Answer::Cancel);
    RunSeconds(1);
    EXPECT_FALSE(PopupPurchaseNotify::Get().IsShowing());
}

// No frame runs between the two requests, so the first is certainly open when the second comes.
// Had both gone through, the gold would be 4000.
TEST_F(Store, ASecondRequestWhileOneIsOpenIsRefused) {
    Buy(StoreScript::Answer::Buy);
    Buy(StoreScript::Answer::Buy);
    RunSeconds(1);
    EXPECT_EQ(Player().Data().gold, 2000);
    EXPECT_EQ(successes, 1);
}

// The store is set to accept, so an empty pending list means that the request was turned down
// before it got there.
TEST_F(Store, AnOfferThatNothingGrantsIsNeverPaidFor) {
    phone.storeScript.answer = StoreScript::Answer::Buy;
    Shop().BuyProduct({"inapp_2_usd", Where_SourceSink::ShopIAP, "NoSuchOffer", ""}, {},
                      owner.Bind([this] { ++failures; }));
    RunSeconds(1);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(phone.store.Pending().empty());
}

TEST_F(Store, APurchasePaidBeforeAKillIsGrantedOnceAtTheNextStart) {
    // Paid, and the app died before it heard.
    Buy(StoreScript::Answer::Buy);
    // One frame is enough for the store to record the payment and too short for the game to be
    // told. The assertion below makes sure of that moment.
    RunFrames(1);
    ASSERT_EQ(phone.store.Pending().size(), 1);
    Revive();
    EXPECT_EQ(Player().Data().gold, 2000);
    EXPECT_EQ(ClientData::UserInfo().vipPoint, 2);
    EXPECT_TRUE(IStore::Current().Pending().empty());
    // A second restart finds the purchase finished, so the gold must stay at 2000.
    Revive();
    EXPECT_EQ(Player().Data().gold, 2000);
}

TEST_F(Store, AGrantIsCommittedWithItsMarkInOneTransactionWhateverItSavesOnItsOwn) {
    // A grant that flushes its saves half way, as a claim does: a kill after that flush must find nothing of it.
    ASSERT_TRUE(Prefs::Open());
    // Reads the save file afresh through a separate StoreFile, so it sees what has been committed
    // and not what Prefs holds in memory.
    const auto onDisk = [] { return StoreFile(Prefs::File(), StoreFile::Access::Read).Load(); };
    std::optional<StoreValues> atGrant, halfWay;
    // Takes one snapshot on entry and one after the flush in the middle. If the flush wrote the
    // first 1000 gold, the two would differ, and a kill there would leave half a grant without its
    // mark.
    IAPManager::SetGranter(kGoldRow, owner.Bind([&](const PurchaseRequest&) {
        atGrant = onDisk();
        Player().SetGold(Player().Data().gold + 1000);
        Application::FlushSaves();
        halfWay = onDisk();
        Player().SetGold(Player().Data().gold + 1000);
    }));
    Buy(StoreScript::Answer::Buy);
    RunSeconds(1);
    ASSERT_TRUE(atGrant && halfWay);
    EXPECT_TRUE(*halfWay == *atGrant) << "nothing of the grant is committed before all of it is";
    // The ledger's mark and the purchase time must be in the file together with the gold.
    const StoreValues after = onDisk();
    EXPECT_TRUE(after.contains(kRecordName<PurchaseLedger>));
    EXPECT_TRUE(after.contains(std::string(GameContext::LastPurchaseTimeKey)));
    // Revive puts the usual granter back, so a repeated grant would add 2000 and give 4000.
    Revive();
    EXPECT_EQ(Player().Data().gold, 2000);
}

TEST_F(Store, AnAnswerThatArrivesWhileAnotherSceneLoadsIsGrantedAllTheSame) {
    // This scene has no SceneUi, so the grant cannot lean on an interface being there to show a
    // notice.
    Scenes::Register("Bare", [](Node&) {});
    Buy(StoreScript::Answer::Buy);
    Scenes::Load("Bare");
    RunSeconds(1);
    EXPECT_EQ(Player().Data().gold, 2000);
    EXPECT_TRUE(phone.store.Pending().empty());
    EXPECT_FALSE(Shop().IsBuying());
}

/// A store that answers a purchase with an older one of another product, as a phone's store may hand over one that was
/// paid for and never finished.
class OlderPurchaseStore : public IStore {
public:
    explicit OlderPurchaseStore(StorePurchase older) : older_(std::move(older)) {}
    bool IsInitialized() const override { return true; }
    std::optional<StoreProduct> Product(std::string_view) const override { return std::nullopt; }
    // Ignores the product asked for and answers inside the call itself, so the caller must be
    // ready for its callback before Purchase returns.
    void Purchase(const std::string&, std::string, Callback<void(StoreAnswer)> onEnded) override {
        onEnded({StoreAnswer::Outcome::Paid, older_});
    }
    std::vector<StorePurchase> Pending() const override { return {}; }
    void Finish(std::string_view transactionId) override { finished.emplace_back(transactionId); }

    // The transactions the game has finished, in order, for the test to read.
    std::vector<std::string> finished;

private:
    StorePurchase older_;
};

TEST_F(Store, AnOlderPurchaseThatAnswersInsteadIsGrantedWithoutAFailureNotice) {
    // The third field is the request as JSON, kept with the purchase. From it the game can learn
    // the product and the granter's key, though the open request is for another product.
    auto& store = IStore::Use<OlderPurchaseStore>(StorePurchase{"inapp_5_usd", "older-1", ToJson(Row("inapp_5_usd"))});
    Shop().BuyProduct(Row("inapp_2_usd"), owner.Bind([this] { ++successes; }), owner.Bind([this] { ++failures; }));
    RunFrames(1);
    EXPECT_EQ(Player().Data().gold, 5000) << "the older purchase is granted";
    EXPECT_EQ(store.finished, std::vector<std::string>{"older-1"});
    EXPECT_EQ(successes, 0) << "the success belongs to the product asked for";
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(PopupPurchaseNotify::Get().IsShowing()) << "no \"Purchase Failed\" for a charge that was granted";
}

TEST_F(Store, APurchaseGrantedButNotFinishedIsOnlyFinishedAtTheNextStart) {
    phone.storeScript.answer = StoreScript::Answer::Buy;
    // Buys at the store directly, past IAPManager and with no callback, so the payment stays
    // pending and nothing is granted.
    IStore::Current().Purchase("inapp_8_usd", ToJson(Row("inapp_8_usd")), {});
    RunSeconds(1);
    // As if the grant and its mark were saved, and the app died before the store heard.
    Player().SetGold(8000);
    // The ledger holds the pending transaction's id, which marks it as granted. If Revive ignored
    // the mark, the gold would go from 8000 to 16000.
    StoreRecord(kRecordName<PurchaseLedger>, PurchaseLedger{{IStore::Current().Pending().at(0).transactionId}});
    Revive();
    EXPECT_EQ(Player().Data().gold, 8000);
    EXPECT_TRUE(IStore::Current().Pending().empty());
}

TEST_F(Store, TheCheckoutSheetPaysOnBuyAndOnNothingElse) {
    // The dialog is shared by all stores and outlasts the test, hence the reset in the last line.
    IStore::StandInDialog() = &PopupStoreCheckout::Ask;
    Shop().BuyProduct(Row(), owner.Bind([this] {
        ++successes;
        IAPManager::ShowSuccess({});
    }));
    RunSeconds(0.5);
    SaveShot("store_checkout");
    EXPECT_TRUE(Tap("Buy"));
    RunSeconds(0.2);
    SaveShot("store_waiting");
    // The tap on Buy has been taken, but the store answers with a delay; the gold arrives in the
    // second that follows.
    EXPECT_EQ(Player().Data().gold, 0) << "the store has not answered yet";
    RunSeconds(1);
    EXPECT_EQ(Player().Data().gold, 2000);
    SaveShot("store_success");
    EXPECT_TRUE(Tap("Great"));
    RunSeconds(0.5);
    EXPECT_FALSE(PopupPurchaseNotify::Get().IsShowing());

    // Two more purchases are dropped, one with the back key and one with Cancel. Both count as
    // failures and leave the gold at 2000.
    Buy(StoreScript::Answer::Ask);
    RunSeconds(0.5);
    Input::Post(Input::KeyEvent{Key::Back});
    RunSeconds(1);
    Buy(StoreScript::Answer::Ask);
    RunSeconds(0.5);
    EXPECT_TRUE(Tap("Cancel"));
    RunSeconds(1);
    EXPECT_EQ(Player().Data().gold, 2000);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(Shop().IsBuying());
    IStore::StandInDialog() = {};
}

/// A store that lists prices of its own and sells nothing.
struct PriceList : IStore {
    std::vector<StoreProduct> products;
    bool IsInitialized() const override { return true; }
    std::optional<StoreProduct> Product(std::string_view id) const override {
        // An id that is not listed gives nullopt, which is how the test below makes the store
        // forget its prices.
        const auto found = std::ranges::find(products, id, &StoreProduct::id);
        return found == products.end() ? std::nullopt : std::optional(*found);
    }
    // Answers at once with a default answer, so a purchase does not stay open.
    void Purchase(const std::string&, std::string, Callback<void(StoreAnswer)> onEnded) override { onEnded({}); }
    std::vector<StorePurchase> Pending() const override { return {}; }
    void Finish(std::string_view) override {}
};

// The price before the saving is the price divided by the share still paid, then brought to a
// usual ending. 1.99 at 60% off is 1.99 / 0.4 = 4.975, shown as $4.99; 300 yen at 70% off is 300 /
// 0.3 = 1000, without decimals.
TEST_F(Store, ThePriceBeforeASavingEndsAsPricesDoInItsCurrency) {
    auto& store = IStore::Use<PriceList>();
    store.products = {{"inapp_2_usd", "$1.99", "1.99", "USD"},
                      {"inapp_3_usd", "300", "300", "JPY"},
                      {"inapp_4_usd", "?", "3.99", "XXQ"}};
    EXPECT_EQ(Shop().GetIapOriginPrice("inapp_2_usd", 60), "$4.99");
    EXPECT_THAT(Shop().GetIapOriginPrice("inapp_3_usd", 70), testing::HasSubstr("1,000"));
    EXPECT_EQ(Shop().GetIapOriginPrice("inapp_4_usd", 50), "?") << "a currency no culture pays in";
    // A saving of 100% would divide by zero, so the price comes back as it is.
    EXPECT_EQ(Shop().GetIapOriginPrice("inapp_2_usd", 100), "$1.99");

    // With the list empty, a product priced before keeps its last price. One the store never
    // listed falls back to the catalogue's price, with no saving worked in.
    store.products.clear();
    EXPECT_EQ(Shop().GetIapOriginPrice("inapp_2_usd", 60), "$4.99") << "as the store last said";
    EXPECT_EQ(Shop().GetIapOriginPrice("inapp_8_usd", 60), "$7.99");
}

// The number in the name gives the points, and the price is a cent below it: 25 points for
// inapp_25_usd, $1.99 for inapp_2_usd. The ad removal has no number and still has 5 points and
// $4.99, and an unknown name gives 0 points.
TEST(Catalog, PricesAndVipPointsFollowTheProductsName) {
    EXPECT_EQ(IAPCatalog::GetVipPoint("inapp_25_usd"), 25);
    EXPECT_EQ(IAPCatalog::GetVipPoint("inapp_remove_ads"), 5);
    EXPECT_EQ(IAPCatalog::GetVipPoint("gold"), 0);
    EXPECT_EQ(IAPCatalog::DefaultPrice(IAPCatalog::Enum::inapp_2_usd), "$1.99");
    EXPECT_EQ(IAPCatalog::DefaultPrice(IAPCatalog::Enum::inapp_100_usd), "$99.99");
    EXPECT_EQ(IAPCatalog::DefaultPrice(IAPCatalog::Enum::inapp_remove_ads), "$4.99");
    EXPECT_EQ(IAPCatalog::ListProduct().size(), 20);
    EXPECT_EQ(IAPCatalog::ListProduct().at(0).type, 1);
}

// A title is split at capitals, digits and underscores. A leading "Pack" moves to the end and a
// trailing "IAP" is dropped, so "PackGoldIAP" becomes "Gold Pack".
TEST(Catalog, TheSheetNamesTheOfferNotThePriceTier) {
    const std::pair<const char*, const char*> cases[] = {
        {"PackGoldIAP", "Gold Pack"},         {"EconomyClassPack", "Economy Class Pack"},
        {"RevivalPack_2", "Revival Pack 2"},  {"BoosterPack1", "Booster Pack 1"},
        {"PackRemoveAds", "Remove Ads Pack"}, {"StarterPack", "Starter Pack"},
    };
    for (const auto& [detail, title] : cases) EXPECT_EQ(IAPCatalog::OfferTitle(detail), title) << detail;
}

// The catalogue has no inapp_7_usd, so its price text is nullopt and its amount 0. The known
// amount is a floating-point product, 1.99 * 0.63 = 1.2537, and is compared with a small
// tolerance.
TEST_F(Store, APriceIsTheStoresOrTheCataloguesAndNoneForAnUnknownProduct) {
    EXPECT_EQ(Shop().GetPrice("inapp_7_usd"), std::nullopt);
    EXPECT_EQ(Shop().GetPrice("inapp_2_usd"), "$1.99");
    EXPECT_EQ(Shop().GetCurrencyCode("inapp_2_usd"), "USD");
    EXPECT_NEAR(Shop().GetLocalizedPrice("inapp_2_usd"), 1.99 * 0.63, 1e-9);
    EXPECT_EQ(Shop().GetLocalizedPrice("inapp_7_usd"), 0);
}

}  // namespace
}  // namespace lanehop
