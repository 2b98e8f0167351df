// The driver's book of purchases and watched ads: what it holds to be a grant without a payment or a reward, or a
// payment granted twice.
#include "drive/watched_store.h"

#include <span>

#include "common_ui/store/iap_manager.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/record.h"
#include "platform/ad_market.h"
#include "support/engine_test.h"

namespace lanehop::drive {
namespace {

constexpr char kProduct[] = "inapp_2_usd";

// Plays purchases, ads and logged grants to a WatchedStore and asks CheckGrants for its verdict.
// The members are public because the cases are plain functions that reach the fixture through
// their argument.
class WatchedStoreTest : public EngineTest {
public:
    WatchedStoreTest() { IStore::StandInScript() = {StoreScript::Answer::Buy, 0}; }
    ~WatchedStoreTest() override {
        // The script and the store in use are static and outlast a test, so both are put back.
        // This body runs before the members are destroyed, so the WatchedStore is replaced while
        // the `random` it was made with still exists.
        IStore::StandInScript() = {};
        IStore::UseStandIn();
    }

    /// A new store over a data folder with no purchases in it.
    void Fresh() {
        // The cases of one test share a folder, so the last one's files go before the new store is
        // made; a file that is not there is no error.
        for (const char* file : {"driver-purchases.json", "store.json"}) std::filesystem::remove(TempDir() / file);
        store = &IStore::Use<WatchedStore>(random);
    }
    /// A purchase of that kind of offer, paid and answered.
    StorePurchase Pay(const std::string& detail) {
        std::optional<StoreAnswer> answer;
        // Every purchase is of the same product; only `detail` tells the kinds apart, and it has
        // to match the reason given to Grant.
        store->Purchase(kProduct, ToJson(PurchaseRequest{kProduct, "ShopIAP", detail, "0"}),
                        owner.Bind([&](const StoreAnswer& given) { answer = given; }));
        // The callback writes to a local, so frames run here until it has been called.
        RunUntil([&] { return answer.has_value(); });
        EXPECT_EQ(answer->outcome, StoreAnswer::Outcome::Paid);
        return answer->purchase;
    }
    /// As the game logs a grant.
    void Grant(std::string_view reason) {
        // The store learns of a grant from the text of this line, with the reason as its itemType;
        // the rest is the same for every grant.
        store->Heard(
            fmt::format("LOG RESOURCE =============== flowType : Source - itemType : {} - currency : Gold - "
                        " itemId : ShopIAP - amount : 2000",
                        reason));
    }

    /// A rewarded ad of the market, watched to its reward and closed.
    void WatchAnAd() {
        AdMarket& market = AdMarket::Current();
        market.Show({.network = "mediation", .unit = "test", .kind = AdKind::Rewarded, .rewardAfter = 0.1f}, true, {});
        // Longer than the 0.1 seconds after which the reward falls due, so the ad is closed with
        // its reward earned.
        RunSeconds(0.3);
        market.Close();
        RunFrames(2);
        store->AfterFrame();
    }
    /// The frames between two grants.
    void NextFrame() { store->AfterFrame(); }

    /// What happens on a fresh store, and whether the check must find a fault in it.
    struct Case {
        const char* name;
        void (*play)(WatchedStoreTest&);
        bool fault;
    };
    void Judge(std::span<const Case> cases) {
        for (const Case& c : cases) {
            Fresh();
            c.play(*this);
            if (c.fault)
                EXPECT_THROW(store->CheckGrants(), std::runtime_error) << c.name;
            else
                EXPECT_NO_THROW(store->CheckGrants()) << c.name;
        }
    }

    Rng random{1};
    WatchedStore* store = nullptr;
};

TEST_F(WatchedStoreTest, AGrantCountsOnlyAsPartOfFinishingAPaidPurchaseOfItsKind) {
    const Case cases[] = {
        {"granted, then finished",
         [](WatchedStoreTest& t) {
             const StorePurchase paid = t.Pay("PackGoldIAP");
             t.Grant("PackGoldIAP");
             t.store->Finish(paid.transactionId);
         },
         false},
        {"finished twice",
         [](WatchedStoreTest& t) {
             const StorePurchase paid = t.Pay("PackGoldIAP");
             t.store->Finish(paid.transactionId);
             t.store->Finish(paid.transactionId);
         },
         true},
        {"finished again after a kill, while the store still held it",
         [](WatchedStoreTest& t) {
             const StorePurchase paid = t.Pay("PackGoldIAP");
             const std::optional<std::string> ledger = Files::Read(Paths::Data() / "store.json");
             t.Grant("PackGoldIAP");
             t.store->Finish(paid.transactionId);
             // The kill came before the store's own ledger took the finish.
             ASSERT_TRUE(ledger && Files::Write(Paths::Data() / "store.json", *ledger));
             // Stands for the next launch. Fresh is not called, so the new store finds the ledger
             // from before the finish, in which the purchase is still held. That sets this case
             // apart from finishing twice on one store.
             t.store = &IStore::Use<WatchedStore>(t.random);
             t.store->Finish(paid.transactionId);
         },
         false},
        {"granted for a kind that was paid, outside its finish",
         [](WatchedStoreTest& t) {
             const StorePurchase paid = t.Pay("PackGoldIAP");
             t.Grant("PackGoldIAP");
             t.store->Finish(paid.transactionId);
             // The finish accounts for the grant before it; nothing is finished after this one, so
             // it stays unclaimed though its kind was paid for.
             t.Grant("PackGoldIAP");
         },
         true},
        {"the finish of another kind claims nothing",
         [](WatchedStoreTest& t) {
             t.Pay("PackGoldIAP");
             const StorePurchase other = t.Pay("StarterPack");
             // Its own purchase is paid but not finished; the finish below is of a StarterPack and
             // cannot account for it.
             t.Grant("PackGoldIAP");
             t.store->Finish(other.transactionId);
         },
         true},
        {"a kind that is never sold is no concern", [](WatchedStoreTest& t) { t.Grant("WinLevel"); }, false},
    };
    Judge(cases);
}

TEST_F(WatchedStoreTest, AGrantForAWatchedAdNeedsARewardOfItsOwn) {
    const Case cases[] = {
        {"rewarded, then granted in two lines of one frame",
         [](WatchedStoreTest& t) {
             t.WatchAnAd();
             t.Grant("PackGoldAds");
             t.Grant("PackGoldAds");
         },
         false},
        {"granted with no ad watched", [](WatchedStoreTest& t) { t.Grant("WatchAdsBuyBooster"); }, true},
        {"one reward granted in two frames",
         [](WatchedStoreTest& t) {
             t.WatchAnAd();
             t.Grant("EndLevel_Ads");
             // One reward covers the lines of a single frame, as in the first case; past this
             // point the same reason needs a second reward.
             t.NextFrame();
             t.Grant("EndLevel_Ads");
         },
         true},
        {"two rewards, two grants of different reasons",
         [](WatchedStoreTest& t) {
             t.WatchAnAd();
             // Rewards add up until grants use them: two ads before any grant cover grants in two
             // frames.
             t.WatchAnAd();
             t.Grant("EndLevel_Ads");
             t.NextFrame();
             t.Grant("DailyRewardAdsGold");
         },
         false},
        {"a reason that no ad pays for", [](WatchedStoreTest& t) { t.Grant("DailyRewardAdsGold_Free"); }, false},
    };
    Judge(cases);
}

}  // namespace
}  // namespace lanehop::drive
