/*
 * Loses a level, buys a pack from one of the places that offer it, and checks what the claim does
 * to the gold, the lots, the game state and the open popups. The fixture builds the whole path by
 * hand: a granter for the purchase, the pack's record as the server would send it, banner
 * templates, and a hook that puts banners into the popups. Tests then call Lose, reach the right
 * popup and call Buy, which returns when the claim has ended. Much of this set-up sits in tables
 * shared by the process.
 */
#include <gmock/gmock.h>

#include "engine/input/input_lock.h"
#include "level_ui/level_screen_test.h"
#include "level_ui/lose/popup_game_lose.h"
#include "level_ui/lose/popup_warning_quit_level.h"
#include "net/session/v_client_manager.h"
#include "player/records/record_rules.h"
#include "sdk/facade/vocabulary.h"
#include "shop/banners/banner_carousels.h"
#include "shop/packs/class_packs/class_banners.h"
#include "shop/packs/class_packs/class_packs.h"
#include "shop/packs/pack_purchase.h"
#include "shop/popup_shop_in_game.h"
#include "support/picture.h"

namespace lanehop {
namespace {

/// A lost level whose popups offer the Economy class, which brings gold and an hour of the bonus lot.
class InLevelClaims : public LevelScreenTest {
protected:
    InLevelClaims() {
        IAPManager::SetGranter(Why_SourceSink::EconomyClassPack, &PackPurchase::Grant<WrapperEconomyClass>);
        // The record type has to be registered before the Read below can find it by its name.
        VClientManager::Instance().Register<SCEconomyClass>();
        VClientManager::Instance().SetRecordRules(GameRecordRules());
        const BannerKind& economy = ClassBanners().front();
        BannerSO::Named(BannerSO::kLists).Banners[economy.wrapper] = BannerBase::Template(economy, BannerFrom::Home);
        // In the quit warning the same pack also sorts the queue, as a revival pack does.
        BannerKind reviving = economy;
        reviving.bonusRevival = true;
        BannerSO::Named(BannerSO::kPopups).Banners[economy.wrapper] =
            BannerBase::Template(reviving, BannerFrom::PopupContinue);
        BannerTables::Instance().inLevelGroups[0] = [] { return BannerTables::Types{typeid(WrapperEconomyClass)}; };
        BannerTables::Instance().popupGroups[0] = [] { return BannerTables::Types{typeid(WrapperEconomyClass)}; };
        // Decides which banner each popup shows: a single one in the quit warning, a carousel
        // elsewhere. Buy presses the button that these put on the screen.
        FeatureHooks::Instance().fillPackSlot = [](ui::Node& slot, PackSlotOf popup) {
            if (popup == PackSlotOf::QuitWarning) {
                slot.Add<RandomBannerPopup>(0);
            } else {
                slot.Add<RandomBannerController>(BannerFrom::PopupContinue, 2);
            }
            return true;
        };
        // Plays the server's answer. The pack's contents come from here: 100 gold, which the tests
        // count, and 3600 seconds of the bonus lot.
        VClientManager::Instance()
            .Read("SCEconomyClass",
                  Json::Parse(R"({"data": {"sequence": 1, "packVersion": 1, "primaryPackData": {"productId":
                      "inapp_2_usd", "rewards": [{"name": "Gold", "amount": 100}, {"name": "Slot", "amount": 3600}]}}})"))
            ->OnData();
        // The simulated store accepts each purchase, so Buy has no refusal to deal with.
        phone.storeScript.answer = StoreScript::Answer::Buy;
    }
    // Clears the granter and the banner tables, which would otherwise still offer this pack to
    // later tests.
    ~InLevelClaims() override {
        IAPManager::SetGranter(Why_SourceSink::EconomyClassPack, {});
        BannerTables::Instance() = {};
        BannerSO::Named(BannerSO::kLists) = {};
        BannerSO::Named(BannerSO::kPopups) = {};
    }

    /// Vehicles 0 to 3 fill the lots with colours that are not up.
    static void Lose() {
        // Blue, green, pink and yellow take the four lots while the red passengers stand first in
        // the queue. The red car has nowhere to go, so the level is lost.
        Open(TestLevel()
                 .CarsInARow({kBlue, kGreen, kPink, kYellow, kRed})
                 .Passengers({{kRed, 4}, {kBlue, 4}, {kGreen, 4}, {kPink, 4}, {kYellow, 4}}));
        Play({0, 1, 2, 3});
        ASSERT_TRUE(RunUntil(IsShowing<PopupGameLose>));
        RunSeconds(0.5);
    }
    /// Through the store and the success notice, to the end of the claim.
    static void Buy() {
        Press("BuyEconomyClass", 1);
        Press("Great");
        // Input stays locked while the claim plays, so its release marks the end. The wait has a
        // limit, after which the assertion fails.
        ASSERT_TRUE(RunUntil([] { return !InputLock::IsLocked(); }, 5));
    }
};

TEST_F(InLevelClaims, ABoughtSlotOpensALotAndPlaysOnOnlyIfNoBonusSlotRanBeforeAndALotIsLeft) {
    // Starting from four lots, the pack opens a fifth and play goes on. With bonus time already
    // running it opens none, so four remain; with the extra lots opened beforehand there are seven
    // and none is left to open. In both of these the level stays lost, though the gold is still
    // paid.
    const struct {
        bool slotRunning, lotsLeft;
        int lots;
        GameState state;
    } cases[] = {
        {false, true, 5, GameState::Playing}, {true, true, 4, GameState::Lose}, {false, false, 7, GameState::Lose}};
    for (const auto c : cases) {
        Lose();
        // The running bonus is claimed after the level is lost, and by itself neither opens a lot
        // nor revives the level.
        if (c.slotRunning) BaseCollector::Claim(SlotReward(600), {"Test", "InGame"});
        // Goes over a copy, so that opening a lot may change the level's own list during the loop.
        if (!c.lotsLeft)
            for (Behavior_ParkingLot* lot : std::vector(Level().AdsParkingLots)) lot->OnEnableParkingFromAds();
        // Read after the preparations, so the difference is the pack's 100 alone.
        const int gold = Gold();
        if (c.state == GameState::Playing) SaveShot("banners_lose_popup");
        Buy();
        EXPECT_EQ(Gold(), gold + 100);
        // The counter on the screen is checked as well as the balance, since the claim must leave
        // the two equal.
        EXPECT_EQ(GoldOnCounter(), gold + 100);
        EXPECT_EQ(std::ssize(Lots()), c.lots) << c.slotRunning << c.lotsLeft;
        EXPECT_EQ(State(), c.state) << c.slotRunning << c.lotsLeft;
        EXPECT_EQ(IsShowing<PopupGameLose>(), c.state == GameState::Lose) << "a level in play again is played on";
    }
}

TEST_F(InLevelClaims, APackBoughtInTheShopOverALostLevelOpensALotAndPlaysOn) {
    // The shop takes its banners from this table, not from the popup groups of the fixture, so it
    // has to be filled before the shop opens.
    BannerTables::Instance().outOfLevel = {typeid(WrapperEconomyClass)};
    Lose();
    PopupShopInGame::Show();
    RunSeconds(0.5);
    ASSERT_TRUE(IsShowing<PopupShopInGame>());
    SaveShot("banners_shop_in_level");
    const int gold = Gold();
    Buy();
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_EQ(GoldOnCounter(), gold + 100);
    EXPECT_EQ(std::ssize(Lots()), 5);
    EXPECT_EQ(State(), GameState::Playing);
    // The shop was opened over the lose popup, so a level back in play needs both of them gone.
    EXPECT_FALSE(IsShowing<PopupShopInGame>());
    EXPECT_FALSE(IsShowing<PopupGameLose>());
}

TEST_F(InLevelClaims, APackInTheQuitWarningThatRevivesSortsTheQueueAndClosesThePopups) {
    Lose();
    // Leaving the lose popup does not quit at once but brings up the warning, whose banner is the
    // reviving copy of the pack.
    PopupGameLose::Get().OnClickExit();
    ASSERT_TRUE(RunUntil(IsShowing<PopupWarningQuitLevel>));
    RunSeconds(0.5);
    SaveShot("banners_quit_popup");
    Buy();
    // Buy returns once input is free; the popups get another half second to close before they are
    // checked.
    RunSeconds(0.5);
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_FALSE(IsShowing<PopupWarningQuitLevel>());
    EXPECT_FALSE(IsShowing<PopupGameLose>());
    EXPECT_EQ(std::ssize(Lots()), 5);
}

}  // namespace
}  // namespace lanehop
