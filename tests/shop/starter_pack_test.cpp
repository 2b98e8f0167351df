/*
 * Plays the starter pack through from the server's message to the granted purchase. The message
 * puts the pack's record into the registry, and the account's day, the level and the VIP points
 * then decide which product is offered and whether it brings double gold. A purchase starts from
 * the popup or from the banner, passes through the scripted store and ends in the granter that the
 * fixture wires. The granter and the double-gold hook sit in shared singletons, so the fixture
 * sets them before a test and empties them after it.
 */
#include "shop/packs/starter_pack/starter_pack.h"

#include "core/board/behavior_parking_lot.h"
#include "core/game/manager_cache_resource.h"
#include "engine/render/screen.h"
#include "player/records/client_data.h"
#include "shop/level_packs_test.h"
#include "shop/packs/pack_purchase_counter.h"
#include "shop/packs/starter_pack/popup_starter_pack.h"
#include "support/picture.h"

namespace lanehop {
namespace {

// JSON objects without the brackets of an array around them. The tests below count on these
// amounts, such as 3000 gold and two sort boosters, so they change together.
constexpr char kRows[] = R"({"name": "Gold", "amount": 3000}, {"name": "Sort", "amount": 2},
                            {"name": "Shuffle", "amount": 2}, {"name": "Slot", "amount": 1800})";

class StarterPacks : public LevelPacksTest {
protected:
    StarterPacks() {
        VClientManager::Instance().Register<SCStarterPack>();
        WireGranter();
        // The level's code asks this hook about the day, which lets a purchase double the win
        // gold.
        LevelHooks::Instance().isX2GoldDay = &StarterPackManager::IsX2GoldDay;
    }
    ~StarterPacks() override {
        IAPManager::SetGranter(Why_SourceSink::StarterPack, {});
        LevelHooks::Instance().isX2GoldDay = {};
    }

    static void WireGranter() { IAPManager::SetGranter(Why_SourceSink::StarterPack, &WrapperStarterPack::Grant); }
    // The granters go in again before GrantPending, which needs them to hand out what was paid for
    // before the restart.
    static void Revive() {
        Restart();
        WireGranters();
        WireGranter();
        IAPManager::Instance().GrantPending();
    }
    // The message names inapp_5_usd, yet the offer may be another product, depending on the
    // player. A buy of 0 is a pack not bought so far.
    static void SendPack(int buy = 0) { ASSERT_TRUE(Send("SCStarterPack", Pack("inapp_5_usd", 1, 5, kRows, buy))); }
    // Null once the player has claimed the pack, so a test that goes on after the claim sends the
    // pack again.
    static WrapperStarterPack* Starter() { return GameDataCenter::Get<WrapperStarterPack>(); }
    /// The account made that many days ago, and the player's VIP points.
    static void SetPlayer(int accountDay, int level, int vipPoints) {
        Player().SetDayCreateAccount(WrapperTime::CurrentDay() - accountDay);
        SetLevel(level);
        ClientData::ChangeUserInfo([&](UserInfo& user) { user.vipPoint = vipPoints; });
    }
    static int CachedWinGold() { return GameManager::Get<Manager_CacheResource>()->GoldCollectCache; }
    static void ShowPopup() {
        PopupStarterPack::Show();
        ASSERT_TRUE(RunUntil(IsShowing<PopupStarterPack>, 5));
        RunSeconds(0.5);
    }
};

TEST_F(StarterPacks, AFirstBuyerIsOfferedTheCheapestProductByAccountDayAndLevelAndDoubleGoldOnTheFourthDayOrFrom40) {
    SendPack();
    // At level 12 the cheapest product is offered on days 3 and 4 but no longer on day 5, while
    // level 32 has it on day 1. The other rows get the product of the message. VIP points rule out
    // both the cheapest product and the double gold: level 45 on day 4 would have them, but for
    // its 3 points.
    const struct {
        int accountDay, level, vipPoints;
        const char* product;
        bool doubleGold;
    } cases[] = {
        {1, 32, 0, "inapp_1_usd", false}, {4, 32, 0, "inapp_1_usd", true},  {3, 12, 0, "inapp_1_usd", false},
        {4, 12, 0, "inapp_1_usd", true},  {5, 12, 0, "inapp_5_usd", false}, {2, 29, 0, "inapp_5_usd", false},
        {6, 40, 0, "inapp_1_usd", true},  {4, 45, 3, "inapp_5_usd", false}, {3, 30, 1, "inapp_5_usd", false},
    };
    for (const auto& c : cases) {
        SetPlayer(c.accountDay, c.level, c.vipPoints);
        EXPECT_EQ(Starter()->GetKeyPrice(), c.product) << c.accountDay << " " << c.level << " " << c.vipPoints;
        EXPECT_EQ(WrapperStarterPack::IsX2GoldPack(), c.doubleGold) << c.accountDay << " " << c.level;
    }
    // The numbers fit a percentage off ten dollars: paying 1 of 10 saves 90, paying 8 saves 20. A
    // name that holds no price gives 100.
    const std::pair<const char*, int> sales[] = {
        {"inapp_1_usd", 90}, {"inapp_8_usd", 20}, {"inapp_10_usd", 0}, {"inapp_remove_ads", 100}, {"x", 100}};
    for (const auto& [product, sale] : sales) EXPECT_EQ(WrapperStarterPack::SaleValue(product), sale) << product;
}

TEST_F(StarterPacks, ALevelsStartOffersItOnEverySecondLossInARowOrAfterTenLevelsWithoutABannerPurchase) {
    OffBoard();
    SendPack();
    SetLevel(20);
    // The count notes level 20 here, and the ten levels run from it: 29 is nine levels on, 30 is
    // ten.
    const StarterPackCheckBuyPack counted = StarterPackManager::GetBuyCount();
    ASSERT_EQ(counted.level, 20);
    // Losses in a row: -1 and -3 leave it to the ten-level rule, which does not hold yet.
    const bool shows[] = {false, true, false, true, false, true};
    for (const bool show : shows) {
        Player().LoseLevel();
        EXPECT_EQ(Starter()->ConditionStartLevelPopup(), show) << Player().Data().streak;
    }
    // A win ends the losing streak. It also moves the level on, so the level is set after it.
    Player().WinLevel();
    SetLevel(29);
    EXPECT_FALSE(StarterPackManager::ConditionShowPopup());
    SetLevel(30);
    EXPECT_TRUE(StarterPackManager::ConditionShowPopup()) << "ten levels without a banner purchase";
    StarterPackManager::BuyRandomPack();
    SetLevel(90);
    EXPECT_FALSE(StarterPackManager::ConditionShowPopup()) << "once a banner sold a pack, never again";
    SetLevel(4);
    EXPECT_FALSE(Starter()->ConditionStartLevelPopup()) << "below its level";
}

TEST_F(StarterPacks, BoughtInALevelItGrantsItsRowsAndDoublesTheDaysGoldInTheFrameItCompletes) {
    // Level 41 without VIP points gets the cheapest product and, being past 40, the double gold
    // even on day 1.
    SetPlayer(1, 41, 0);
    SendPack();
    Open(Jam());
    const int gold = Gold(), sorts = Boosters("SortBooster"), winGold = CachedWinGold();
    // Twice nothing is nothing, so with no win gold the check for doubling would prove nothing.
    ASSERT_GT(winGold, 0);
    ShowPopup();
    EXPECT_TRUE(PopupStarterPack::Get().ShowsDoubleGold());
    EXPECT_EQ(PopupStarterPack::Get().ShownProduct(), "inapp_1_usd");
    EXPECT_EQ(PopupStarterPack::Get().Offer().Saving(), 90);
    SaveShot("starter_pack_in_level");

    Press("BuyPack", 1);
    EXPECT_EQ(Gold(), gold + 3000) << "granted when the purchase completes";
    EXPECT_EQ(Boosters("SortBooster"), sorts + 2);
    EXPECT_EQ(Starter()->data->buy, 1);
    EXPECT_FALSE(Starter()->Unlock()) << "sold once";
    EXPECT_TRUE(StarterPackManager::IsX2GoldDay());
    EXPECT_EQ(CachedWinGold(), 2 * winGold) << "this level's win gold at once";
    EXPECT_EQ(StarterPackManager::GetBuyCount().count, 0) << "its own popup is no banner";
    // The rows are granted when the store answers, but the lot opens and the record goes when the
    // player claims.
    Press("Great", 3);
    EXPECT_EQ(Starter(), nullptr) << "the claim takes it out of the registry";
    EXPECT_EQ(OpenLots(), kOpenLotsOnTestBoard + 1) << "the slot opened a lot";

    Open(Jam());
    EXPECT_EQ(CachedWinGold(), 2 * winGold) << "every level of the day";
    SkipTime(WrapperTime::SecondOneDay);
    EXPECT_FALSE(StarterPackManager::IsX2GoldDay());
}

TEST_F(StarterPacks, WithNoLockedLotLeftItsSlotOpensNothingAndLeavesTheLevelAsItWas) {
    SetPlayer(1, 12, 0);
    SendPack();
    Open(Jam());
    // Walks a copy, so the loop stays valid if opening a lot changes the level's own list.
    for (Behavior_ParkingLot* lot : std::vector(Level().AdsParkingLots)) lot->OnEnableParkingFromAds();
    // A lost level makes it visible if the claim were to set the game going again.
    Result().ForceChangeGameState(GameState::Lose);
    ShowPopup();
    Press("BuyPack", 1);
    Press("Great", 3);
    EXPECT_EQ(OpenLots(), kOpenLotsOnTestBoard + Board::kLockedLots);
    EXPECT_EQ(State(), GameState::Lose);
}

TEST_F(StarterPacks, ItsBannerSellsTheBentProductCountsAsABannerPurchaseAndMarksTheDoubleGold) {
    OffBoard();
    SetPlayer(4, 12, 0);
    SendPack();
    BannerSO::Named(BannerSO::kLists).Banners[typeid(WrapperStarterPack)] =
        BannerBase::Template(StarterPackBanner(), BannerFrom::Home);
    ui::Node& banner = BannerSO::Named(BannerSO::kLists)
                           .Banners.at(typeid(WrapperStarterPack))
                           .Instantiate<ui::Node>(PopupUIManager::Instance().StackPopupTrans());
    RunSeconds(0.5);
    EXPECT_EQ(banner.Get<BannerBase>()->t_Price->GetText(), "$0.99");
    const Node* mark = banner.Find("Rewards/Gold/RedDot");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->IsActive()) << "the double-gold mark";
    SaveShot("starter_pack_banner");
    // Shown again on a later day of the account, it no longer promises the double gold.
    banner.SetActive(false);
    SetPlayer(5, 12, 0);
    banner.SetActive(true);
    EXPECT_FALSE(mark->IsActive());
    // Back to day 4 before buying, so that the purchase is for the cheapest product and brings the
    // double gold.
    SetPlayer(4, 12, 0);
    const int gold = Gold();

    Press("BuyStarterPack", 1);
    EXPECT_EQ(Gold(), gold + 3000);
    EXPECT_EQ(ClientData::UserInfo().vipPoint, 1) << "the cheapest product was bought";
    EXPECT_EQ(StarterPackManager::GetBuyCount().count, 1) << "a banner purchase";
    EXPECT_TRUE(StarterPackManager::IsX2GoldDay());
    EXPECT_FALSE(Starter()->Unlock());
    // The list is found by name and shared, so the banner put in above is taken out again.
    BannerSO::Named(BannerSO::kLists) = {};
}

TEST_F(StarterPacks, TheDoubleGoldDayIsTheOneShownWhenThePurchaseBegan) {
    OffBoard();
    SendPack();
    // The wait leaves room to change the level between the payment and the store's answer.
    phone.storeScript.delaySeconds = 1;
    for (const bool shown : {false, true}) {
        // Forgets the stored day, so that each pass shows what its own purchase did.
        Prefs::SetInt(StarterPackManager::kKeyX2Gold, 0);
        // On day 1 the level alone decides: 41 shows the double gold and 12 does not. The VIP
        // points return to 0, because a purchase raises them and they would rule the double gold
        // out.
        SetPlayer(1, shown ? 41 : 12, 0);
        ShowPopup();
        ASSERT_EQ(PopupStarterPack::Get().ShowsDoubleGold(), shown);
        Press("BuyPack", 0.1);
        SetLevel(shown ? 12 : 41);  // the player's state moves on while the store answers
        RunSeconds(2);
        EXPECT_EQ(StarterPackManager::IsX2GoldDay(), shown) << shown;
        Press("Great", 3);
        // The claim has removed the record, and the next pass needs a new one.
        SendPack();
    }
}

TEST_F(StarterPacks, APurchasePaidJustBeforeAKillIsGrantedOnceAtTheNextStart) {
    OffBoard();
    SetPlayer(4, 12, 0);
    SendPack();
    ShowPopup();
    const int gold = Gold();
    // No time passes with the press. The single frame after it is enough for the store to take the
    // payment, but not for the game to grant it.
    Press("BuyPack", 0);
    RunFrames(1);
    ASSERT_EQ(phone.store.Pending().size(), 1u) << "paid, and not yet heard";
    Revive();
    EXPECT_EQ(Gold(), gold + 3000);
    EXPECT_TRUE(StarterPackManager::IsX2GoldDay()) << "as shown when the player paid";
    // The server still says 0 bought, since it has not heard of the purchase. The grant came
    // before this message and must survive it.
    SendPack(0);
    EXPECT_EQ(Starter()->data->buy, 1) << "counted on the stored record, and told to the server again";
    EXPECT_FALSE(Starter()->Unlock());
    Revive();
    EXPECT_EQ(Gold(), gold + 3000) << "granted once";
}

TEST_F(StarterPacks, ThePopupReadsAtTheShapesOfPhoneAndTablet) {
    OffBoard();
    SetPlayer(4, 30, 0);
    SendPack();
    for (const auto& [width, height, name] :
         {std::tuple{540, 1170, "starter_pack_phone"}, std::tuple{768, 1024, "starter_pack_tablet"}}) {
        Screen::SetSize(width, height);
        ShowPopup();
        SaveShot(name);
        // Closes the popup and gives it time to go, so that the next size starts with a fresh one.
        PopupStarterPack::Get().OnClickBack();
        RunSeconds(0.5);
    }
    Screen::SetSize(540, 1170);
}

}  // namespace
}  // namespace lanehop
