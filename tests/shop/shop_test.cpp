/*
 * The shop page, its purchases and the offers around it are tested on the home screen, from the
 * tap on a price to the grant, the notice and the gold counter. A grant and its display are
 * separate steps: the gold is the player's at once, while the counter waits until the notice is
 * closed. The fixture wires page, bubble, hooks and granters through shared instances, so this
 * wiring is repeated after a restart and cleared at the end. Two derived fixtures only start the
 * player at another level.
 */
#include <gmock/gmock.h>

#include "ads/ads_manager.h"
#include "common_ui/feature_hooks.h"
#include "common_ui/store/popup_purchase_notify.h"
#include "engine/input/input.h"
#include "engine/input/input_lock.h"
#include "engine/render/screen.h"
#include "engine/ui/group.h"
#include "engine/ui/inspection.h"
#include "home/bubbles/home_event_manager.h"
#include "home/home_scene.h"
#include "home/screen/home_tab_manager.h"
#include "player/player_test.h"
#include "player/records/client_data.h"
#include "sdk/facade/vocabulary.h"
#include "shop/gold_offer.h"
#include "shop/remove_ads/remove_ads_pack.h"
#include "shop/shop_ui.h"
#include "shop/super_vip/popup_super_vip_active.h"
#include "shop/super_vip/wrapper_super_vip.h"
#include "support/picture.h"
#include "toolkit/scene/load_scene_manager.h"

namespace lanehop {
namespace {

using testing::Contains;
using testing::Not;

/// The shop as the app wires it: its page on the home screen, and what its purchases grant.
class Shop : public PlayerTest {
protected:
    explicit Shop(int level = 12) : PlayerTest(level) {
        Scenes::Register(SceneNames::kHome, BuildHomeScene);
        // The introduction of lives would open over the home screen.
        Lives().data.tutorial = 1;
        // Saved and not just set, so that the introduction stays away after a Restart too.
        Lives().SaveOnClient();
        Wire();
    }
    ~Shop() override {
        HomePages::Instance() = {};
        HomeBubbleScriptable::Instance() = {};
        FeatureHooks::Instance() = {};
        for (const char* detail : {Why_SourceSink::PackGoldIAP, Why_SourceSink::PackRemoveAds})
            IAPManager::SetGranter(detail, {});
    }

    // Run by the constructor and again after each Restart; setting the same entries twice does no
    // harm, as each is assigned or inserted by its key.
    static void Wire() {
        IAPManager::SetGranter(Why_SourceSink::PackGoldIAP, &ShopGrants::GoldPack);
        IAPManager::SetGranter(Why_SourceSink::PackRemoveAds, &ShopGrants::RemoveAds);
        HomePages::Instance().builders[HomePage::Shop] = [](ui::Node& page) {
            ui::AddWidget<ShopUI>(page, "ShopUI").Stretch();
        };
        HomePages::Instance().opaque.insert(HomePage::Shop);
        HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperShop)] = {
            Prefab::Of<EBubbleRemoveAds, ui::Node>("EBubbleRemoveAds")};
        FeatureHooks::Instance().offerGold = &GoldOffer::NotEnough;
        GameDataCenter::GetOrCreate<WrapperShop>();
    }
    /// As a killed process would come back, and granted what the store still holds.
    static void Revive() {
        // Granting comes last because it needs the granters that Wire sets.
        Restart();
        Wire();
        IAPManager::Instance().GrantPending();
    }
    static void OpenHome() {
        Scenes::Load(SceneNames::kHome);
        RunSeconds(1.1);
    }

    static bool CanTap(std::string_view name) { return ui::FindTapTarget(name).has_value(); }
    // Unlike a fatal assertion, a missing control is reported as false and left to the caller. The
    // time runs in either case.
    static bool Tap(std::string_view name, double seconds = 0.8) {
        const auto target = ui::FindTapTarget(name);
        if (target) Input::PostTap(target->pixel);
        RunSeconds(seconds);
        return target.has_value();
    }
    static int Gold() { return Player().Data().gold; }
    static WrapperShop& ShopFeature() { return GameDataCenter::GetOrCreate<WrapperShop>(); }
    // Needs the home screen to be open, as it follows the pointer to the page without a check.
    static ShopUI& Page() { return *HomeTabManager::Instance().GetNode().GetInChildren<ShopUI>(); }
};

// Three ad packs a day: the fourth use leaves the number at 0 and does not make it -1. Passing
// midnight in a running game changes nothing; the record is refilled only when it is loaded on
// another day.
TEST_F(Shop, AdPacksComeBackOnANewDayButOnlyAtTheNextStart) {
    EXPECT_EQ(ShopFeature().Data().goldAdsTime, 3);
    EXPECT_EQ(ShopFeature().Data().day, WrapperTime::CurrentDay());
    for (int used = 0; used < 4; ++used) ShopFeature().BuyGoldPackAds();
    EXPECT_EQ(ShopFeature().Data().goldAdsTime, 0) << "never below 0";

    Settle();
    SkipTime(WrapperTime::SecondOneDay);
    EXPECT_EQ(ShopFeature().Data().goldAdsTime, 0);
    Restart();
    EXPECT_EQ(ShopFeature().Data().goldAdsTime, 3);
}

TEST_F(Shop, AnUnreadableRecordIsSetAsideAndStartsAfresh) {
    const std::string keys[] = {"ShopData", "SuperVIPData"};
    Settle();
    // The closing brace is missing, so the text cannot be parsed. The game must start with fresh
    // values and keep the text as it was under the key with ".unreadable" added.
    for (const std::string& key : keys) Prefs::SetString(key, R"({"day": 12)");
    Restart();
    EXPECT_EQ(ShopFeature().Data().goldAdsTime, 3);
    EXPECT_EQ(GameDataCenter::GetOrCreate<WrapperSuperVIP>().WinStreak(), 0);
    for (const std::string& key : keys) EXPECT_EQ(Prefs::GetString(key + ".unreadable"), R"({"day": 12)") << key;
}

TEST_F(Shop, TheGoldCounterCountsUpOnlyOnceTheNoticeOfAPaidPackIsClosed) {
    OpenHome();
    ASSERT_TRUE(Tap("Gold"));
    SaveShot("shop_page");
    std::vector<std::string> prices;
    // The price on a button is also its name. "$4.99" is left out because it belongs to the offer
    // that removes ads, not to a gold pack.
    for (const ui::TapTarget& target : ui::TapTargets())
        if (target.name.starts_with("$") && target.name != "$4.99") prices.push_back(target.name);
    EXPECT_THAT(prices, testing::ElementsAre("$1.99", "$7.99", "$14.99", "$29.99", "$49.99", "$99.99"));
    EXPECT_FALSE(CanTap("GoldPackAds")) << "the ad pack is not sold here";

    int told = 0;
    // Counts the messages, so that the check at the end can show that closing the notice sends no
    // second one.
    Messenger::Subscribe<GoldReward>(owner.Bind([&] { ++told; }));
    phone.storeScript.answer = StoreScript::Answer::Buy;
    ASSERT_TRUE(Tap("$7.99", 1));
    EXPECT_EQ(Gold(), 10000);
    EXPECT_EQ(told, 1) << "the other gold counters hear of it as it is granted";
    EXPECT_EQ(ClientData::UserInfo().vipPoint, 8);
    EXPECT_FALSE(AdsManager::Instance().CanOpenInterstitial());
    // The amount on the counter, as opposed to the gold the player owns, which is already 10000
    // here.
    EXPECT_EQ(Page().Gold->cacheAmount, 0) << "the coins wait for the notice";
    ASSERT_TRUE(Tap("Great", 0.5));
    EXPECT_TRUE(InputLock::IsLocked());
    EXPECT_TRUE(RunUntil([] { return !InputLock::IsLocked(); }, 4));
    EXPECT_EQ(Page().Gold->cacheAmount, 10000) << "input returns as the count ends";
    const ui::Group& fade = *Page().Gold->GetNode().Get<ui::Group>();
    // Still opaque after 0.9 seconds and gone at 1.2, so the fade has to fall between the two.
    RunSeconds(0.9);
    EXPECT_EQ(fade.Alpha(), 1);
    RunSeconds(0.3);
    EXPECT_EQ(fade.Alpha(), 0) << "the counter fades out a second later";
    EXPECT_EQ(told, 1);

    Revive();
    EXPECT_EQ(Gold(), 10000) << "granted once";
}

TEST_F(Shop, AKilledPurchaseIsGrantedOnceAtTheNextStart) {
    OpenHome();
    ASSERT_TRUE(Tap("Gold"));
    phone.storeScript.answer = StoreScript::Answer::Buy;
    // A tenth of a second lets the store take the payment but leaves the game no time to hear of
    // it.
    ASSERT_TRUE(Tap("$1.99", 0.1));
    ASSERT_EQ(phone.store.Pending().size(), 1u) << "paid, and not yet heard";
    Revive();
    EXPECT_EQ(Gold(), 2000);
    EXPECT_EQ(ClientData::UserInfo().vipPoint, 2);
    // With nothing left in the store, the second Revive has nothing to grant and the gold stays at
    // 2000.
    EXPECT_TRUE(IStore::Current().Pending().empty());
    Revive();
    EXPECT_EQ(Gold(), 2000);
}

TEST_F(Shop, WhoIsShortOfGoldAtHomeIsSentToTheShop) {
    OpenHome();
    // The price button stands for the whole page: it can be tapped only when the shop is in sight.
    ASSERT_FALSE(CanTap("$1.99"));
    GoldExtension::NotEnough();
    RunSeconds(1);
    EXPECT_TRUE(CanTap("$1.99"));
}

TEST_F(Shop, TheStreetIsDrawnOnlyWhileItShowsBesideThePage) {
    OpenHome();
    const Handle<Camera>& street = HomeTabManager::Instance().street;
    ASSERT_TRUE(street);
    EXPECT_TRUE(street->drawn);
    HomeTabManager::Instance().GoToScreen(HomePage::Shop);
    // Two frames catch the page in the middle of its slide, while it covers only a part of the
    // street.
    RunFrames(2);
    EXPECT_TRUE(street->drawn) << "on its way, the page leaves part of the street in sight";
    ASSERT_TRUE(street->seen) << "and only that part is drawn";
    // The part in sight starts right of the left edge and reaches the far corner of the screen, so
    // the page is covering the street from the left.
    EXPECT_GT(street->seen->min.x, 0);
    EXPECT_EQ(street->seen->max, Screen::Size());
    RunSeconds(1.5);
    EXPECT_FALSE(street->drawn);
    HomeTabManager::Instance().GoToScreen(HomePage::Home);
    RunFrames(2);
    EXPECT_TRUE(street->drawn);
    RunSeconds(1.5);
    EXPECT_FALSE(street->seen) << "at home, all of it";
}

class RemoveAds : public Shop {
protected:
    // One level below the one at which the popups begin, so that a test can step over the border.
    RemoveAds() : Shop(7) {}
};

TEST_F(RemoveAds, TheOffersStartALevelApartAndAllEndWithThePurchase) {
    // True only when both popups would open. A false result therefore shows that at least one is
    // held back, not that both are.
    const auto popupsOffer = [] {
        auto& flows = GameDataCenter::GetOrCreate<WrapperRemoveAdsPack>();
        return flows.ConditionLoginPopup() && flows.ConditionBackHomePopup();
    };
    // At level 7 the shop already has the offer while the popups wait; at level 8 both are there.
    ASSERT_EQ(ShopFeature().RemoveAdsPack.levelShow, 8);
    EXPECT_TRUE(ShopFeature().IsRemoveAdsShown());
    EXPECT_FALSE(popupsOffer());
    SetLevel(8);
    EXPECT_TRUE(popupsOffer());

    OpenHome();
    EXPECT_TRUE(CanTap("NoAdsBubble"));
    ASSERT_TRUE(Tap("Gold"));
    phone.storeScript.answer = StoreScript::Answer::Buy;
    ASSERT_TRUE(Tap("$4.99", 1));
    EXPECT_TRUE(AdsManager::IsRemoveAds());
    EXPECT_EQ(ClientData::UserInfo().isRemoveAds, 1);
    EXPECT_EQ(Gold(), 1000);
    for (const char* booster : {"SortBooster", "ShuffleBooster", "VIPBooster", "MergeBooster"})
        EXPECT_EQ(Player().BoosterCount(booster), 1) << booster;
    EXPECT_FALSE(CanTap("$4.99")) << "the banner is gone";
    EXPECT_FALSE(popupsOffer());
    ASSERT_TRUE(Tap("Great", 4));
    EXPECT_EQ(Page().Gold->cacheAmount, 1000);

    // The purchase must hold from the saved data alone, so the home screen is loaded afresh before
    // looking for the bubble and the banner.
    Revive();
    EXPECT_TRUE(AdsManager::IsRemoveAds());
    OpenHome();
    EXPECT_FALSE(CanTap("NoAdsBubble"));
    EXPECT_FALSE(CanTap("$4.99"));
}

class SuperVipAtHome : public Shop {
protected:
    SuperVipAtHome() : Shop(45) {}

    static WrapperSuperVIP& Status() { return GameDataCenter::GetOrCreate<WrapperSuperVIP>(); }
    static bool IsAnnounced() { return PopupUIManager::Instance().IsShowing(typeid(PopupSuperVIPActive)); }
};

TEST_F(SuperVipAtHome, TenWinsAreAnnouncedOnceOnTheHomeScreen) {
    // Both fields are set to nine, so the single win added next is the tenth.
    Status().data.winStreak = Status().data.lastWinStreak = 9;
    Status().AddWinStreak();
    OpenHome();
    ASSERT_TRUE(RunUntil(IsAnnounced, 3));
    RunSeconds(0.5);
    SaveShot("super_vip_active");
    ASSERT_TRUE(Tap("Great", 2));
    EXPECT_FALSE(IsAnnounced());
    // Closing the notice uses up the announcement, and the restart below shows that this was
    // saved.
    EXPECT_FALSE(Status().ConditionTutorial());

    Restart();
    Wire();
    OpenHome();
    // As long as the first announcement was given to appear, so its absence now means something.
    RunSeconds(3);
    EXPECT_FALSE(IsAnnounced());
}

}  // namespace
}  // namespace lanehop
