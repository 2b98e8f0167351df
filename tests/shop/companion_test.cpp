/*
 * Follows the companion offer through its life: losses in a row make it due, a decline or a
 * purchase puts it off, and a purchase adds charges that later level starts and revives use up.
 * The rules are tested on the wrapper and its data alone, the rest on a built level with its
 * popups. Several tests compare the live wrapper with the saved record, because a purchase has to
 * survive the death of the app even when no wrapper exists yet.
 */
#include "common_ui/flow/queue_action_show.h"
#include "engine/render/screen.h"
#include "level_ui/lose/popup_game_lose.h"
#include "player/records/client_data.h"
#include "shop/level_packs_test.h"
#include "shop/packs/companion/popup_companion.h"
#include "support/picture.h"

namespace lanehop {
namespace {

struct Companions : LevelPacksTest {
    // Level 25 matches the records used below: CompanionRecord(25, 3) stands for three losses on
    // the player's own level, which makes the offer due at once.
    Companions() : LevelPacksTest(25) {}

    // Goes straight to the purchase manager, without popup or callback, so that what arrives is
    // the work of the granter alone.
    static void BuyCompanion(const char* product = "inapp_1_usd") {
        IAPManager::Instance().BuyProduct({product, Where_SourceSink::Event, Why_SourceSink::Companion, ""}, {});
    }
    // Reads the saved record and not the live wrapper, so it also works after a restart, before
    // the server has sent anything. A record must have been saved by then, as value() insists on
    // one.
    static CompanionData Stored() { return LoadRecord<CompanionData>(WrapperCompanion::Key()).value(); }
    static int StoredCharges(Charge charge) { return WrapperCompanion::ChargesIn(Stored(), charge); }
};

TEST_F(Companions, LossesInARowOnOneLevelBringTheOfferFromTheThird) {
    ASSERT_TRUE(Send("SCCompanion", CompanionRecord(0, 0)));
    WrapperCompanion& companion = *Companion();
    for (int loss = 1; loss <= 3; ++loss) {
        // Asked before each loss is added, so the offer is still refused with 0, 1 and 2 losses
        // and first comes with 3.
        EXPECT_FALSE(companion.ConditionStartLevelPopup()) << loss;
        companion.LoseGame();
    }
    EXPECT_EQ(companion.data.lose, (std::vector{25, 3}));
    EXPECT_TRUE(companion.ConditionStartLevelPopup());

    // The pair is the level and the losses on it. A loss on another level replaces both, so 25
    // with 3 becomes 26 with 1 and does not go on to 4.
    SetLevel(26);
    companion.LoseGame();
    EXPECT_EQ(companion.data.lose, (std::vector{26, 1}));
    EXPECT_FALSE(companion.ConditionStartLevelPopup());
}

TEST_F(Companions, ADeclineHidesTheOfferForAWeekAndAPurchaseUntilTheNextBlockOfLevels) {
    ASSERT_TRUE(Send("SCCompanion", CompanionRecord(25, 3)));
    WrapperCompanion& companion = *Companion();
    companion.NotBuy();
    companion.LoseGame();
    EXPECT_FALSE(companion.ConditionStartLevelPopup()) << "declined, however often the level is lost";
    // Stops a minute short of the wait and then adds that minute, so the offer has to come back
    // exactly when the time is up.
    SkipTime(WrapperCompanion::secondReactive - 60);
    EXPECT_FALSE(companion.ConditionStartLevelPopup());
    SkipTime(60);
    EXPECT_TRUE(companion.ConditionStartLevelPopup());

    // The offer opens again at the first level of the next block of fifty. In whole numbers that
    // is (level / 50 + 1) * 50 + 1: level 37 gives 51 and 99 gives 101, but 100 already counts for
    // the next block and gives 151.
    const struct {
        int level, nextLevelOpen;
    } cases[] = {{37, 51}, {51, 101}, {99, 101}, {100, 151}};
    for (const auto& c : cases) {
        SetLevel(c.level);
        // The decline comes first so that a waiting time is set. The zero checked below then shows
        // that the purchase cleared it and that the level alone holds the offer back.
        companion.NotBuy();
        companion.Buy();
        EXPECT_EQ(companion.data.nextLevelOpen, c.nextLevelOpen) << c.level;
        EXPECT_EQ(companion.data.nextTimeOpen, 0) << c.level;
        for (int loss = 0; loss < 3; ++loss) companion.LoseGame();
        EXPECT_FALSE(companion.ConditionStartLevelPopup()) << c.level;
    }
}

TEST_F(Companions, ThePriceRisesAfterTheSecondPurchaseAndForAPlayerWhoHasPaidBefore) {
    ASSERT_TRUE(Send("SCCompanion", CompanionRecord(25, 3)));
    // Two things raise the price by one step each: two or more companion purchases, and any points
    // from earlier payments. With neither it is the first product, with one the second, with both
    // the third, and a third purchase raises it no further.
    const struct {
        int countBuy, vipPoint;
        const char* product;
    } cases[] = {{0, 0, "inapp_1_usd"}, {1, 0, "inapp_1_usd"}, {2, 0, "inapp_2_usd"}, {3, 0, "inapp_2_usd"},
                 {0, 2, "inapp_2_usd"}, {1, 2, "inapp_2_usd"}, {2, 2, "inapp_3_usd"}, {3, 5, "inapp_3_usd"}};
    for (const auto& c : cases) {
        Companion()->data.countBuy = c.countBuy;
        ClientData::ChangeUserInfo([&](UserInfo& user) { user.vipPoint = c.vipPoint; });
        EXPECT_EQ(Companion()->GetKeyPrice(), c.product) << c.countBuy << " bought, " << c.vipPoint << " points";
    }
}

TEST_F(Companions, APurchaseGrantsItsChargesAndLivesInItsFrameAndOnceAcrossAKill) {
    OffBoard();
    ASSERT_TRUE(Send("SCCompanion", CompanionRecord(25, 3)));
    Settle();
    BuyCompanion();
    RunSeconds(1);
    EXPECT_EQ(Companion()->Charges(Charge::Full3Slot), 10);
    EXPECT_EQ(Companion()->Charges(Charge::FreeRevive), 1);
    EXPECT_EQ(Companion()->data.countBuy, 1);
    EXPECT_EQ(StoredCharges(Charge::Full3Slot), 10) << "saved in the frame of the grant";
    EXPECT_TRUE(Lives().IsUnlimited());
    // A purchase gives 1800 seconds of unlimited lives. The tolerance of 2 covers the second that
    // has run since it.
    EXPECT_NEAR(Lives().data.endTimeUnlimited - WrapperTime::CurrentSecond(), 1800, 2);

    // Paid again, and the app died before it heard: granted at the next start, before the server has made the offer.
    BuyCompanion("inapp_2_usd");
    // A single frame leaves the second purchase paid but not yet granted when the app goes down.
    RunFrames(1);
    Revive();
    EXPECT_EQ(Companion(), nullptr);
    // The grant goes into the saved record, as there is no wrapper to hold it: 10 + 10 lot charges
    // and 1 + 1 free revives.
    EXPECT_EQ(StoredCharges(Charge::Full3Slot), 20);
    EXPECT_EQ(StoredCharges(Charge::FreeRevive), 2);
    EXPECT_EQ(Stored().countBuy, 2);
    ASSERT_TRUE(Send("SCCompanion", CompanionRecord(25, 3)));
    EXPECT_EQ(Companion()->Charges(Charge::Full3Slot), 20) << "the device's record is newer than the server's";
    // Another start right after shows that the pending purchase was ticked off with its grant;
    // otherwise the charges would stand at 30.
    Revive();
    EXPECT_EQ(StoredCharges(Charge::Full3Slot), 20) << "nothing left to grant";
}

TEST_F(Companions, ARecordWithoutALevelAndACountOfLossesOrWithStrangeChargesIsRefused) {
    // The rows break different parts of the record: a single number in lose, an empty list, no
    // lose at all, no charges, a charge called Forever in place of FreeRevive, a count below zero.
    for (const char* data : {R"({"lose": [25], "active": {"Full3Slot": 0, "FreeRevive": 0}})",
                             R"({"lose": [], "active": {"Full3Slot": 0, "FreeRevive": 0}})",
                             R"({"active": {"Full3Slot": 0, "FreeRevive": 0}})", R"({"lose": [25, 3]})",
                             R"({"lose": [25, 3], "active": {"Full3Slot": 0, "Forever": 9}})",
                             R"({"lose": [25, -1], "active": {"Full3Slot": 0, "FreeRevive": 0}})",
                             R"({"lose": [25, 3], "countBuy": 7, "active": {"Full3Slot": 0, "FreeRevive": 0}})"})
        EXPECT_FALSE(Send("SCCompanion", data)) << data;
    // A refused record leaves nothing half made behind that the game could take for an offer.
    EXPECT_EQ(Companion(), nullptr);
}

TEST_F(Companions, BoughtAtALevelsStartItOpensEveryExtraLotNowAndAtTheNextTenStarts) {
    ASSERT_TRUE(Send("SCCompanion", CompanionRecord(25, 3)));
    Settle();
    Build(Jam());
    ASSERT_TRUE(RunUntil(IsShowing<PopupCompanion>, 10));
    RunSeconds(0.5);
    SaveShot("companion_offer");
    Press("BuyPack", 1);
    EXPECT_EQ(Companion()->Charges(Charge::Full3Slot), 10);
    ASSERT_FALSE(IsShowing<PopupCompanion>()) << "the success notice takes its place";
    Press("Great");
    // The sum is every lot on the board, the ones open from the start and the locked ones.
    EXPECT_TRUE(RunUntil([] { return OpenLots() == kOpenLotsOnTestBoard + Board::kLockedLots; }, 5));
    EXPECT_EQ(Companion()->Charges(Charge::Full3Slot), 10) << "this level's lots come with the purchase";
    // The offer held up the queue of actions at the level's start. If the queue did not finish
    // after the purchase, the level would stay waiting.
    EXPECT_TRUE(QueueActionShow::Instance().IsFinished());

    // The next start spends a charge, and the single bonus slot keeps out of it.
    Player().SetEndTimeBonusSlot(600);
    Build(Jam());
    EXPECT_TRUE(RunUntil([] { return OpenLots() == kOpenLotsOnTestBoard + Board::kLockedLots; }, 10));
    EXPECT_EQ(Companion()->Charges(Charge::Full3Slot), 9);
    EXPECT_FALSE(GameDataCenter::GetOrCreate<WrapperBonusSlot>().ConditionStartLevelPopup());
    // Bought at level 25, so by the block rule the offer is closed until (25 / 50 + 1) * 50 + 1 =
    // 51.
    EXPECT_FALSE(IsShowing<PopupCompanion>()) << "not again before level 51";
}

TEST_F(Companions, TheFirstReviveOfALevelIsFreeWhileAChargeLasts) {
    // No losses and no lot charges, just one free revive, so neither the offer nor the opened lots
    // get in the way of running out of space.
    ASSERT_TRUE(Send("SCCompanion", CompanionRecord(0, 0, 0, 1)));
    Player().DoCountFirstReviveNotByAds();  // the next first revive would cost gold
    Open(Jam());
    RunOutOfSpace();
    ASSERT_TRUE(RunUntil(IsShowing<PopupGameLose>, 5));
    Press("ReviveFree");
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_EQ(Companion()->Charges(Charge::FreeRevive), 0);
}

TEST_F(Companions, TheOfferReadsOnATablet) {
    ASSERT_TRUE(Send("SCCompanion", CompanionRecord(25, 3)));
    // Points from earlier payments put the offer at the second price, so the picture shows that
    // one.
    ClientData::ChangeUserInfo([](UserInfo& user) { user.vipPoint = 2; });
    Settle();
    // The size is set before the level is built, so the popup is made for this shape. It is shared
    // by the whole process, hence the phone's size again at the end.
    Screen::SetSize(768, 1024);
    Build(Jam());
    ASSERT_TRUE(RunUntil(IsShowing<PopupCompanion>, 10));
    RunSeconds(0.5);
    SaveShot("companion_offer_tablet");
    Screen::SetSize(540, 1170);
}

}  // namespace
}  // namespace lanehop
