/*
 * Tests the packs sold around a level: revival packs, offered when space runs out, and booster
 * packs. Each test sends packs as server messages, then either plays a jammed board until it is
 * lost or calls the rules directly with counters it has set itself. Those counters and the screen
 * size are shared state, so the tests set what they depend on. Purchases are followed from the
 * store through the grant to the notice, the board and the day's limit.
 */
#include "shop/level_packs_test.h"

#include "core/play_log/ai_log_manager.h"
#include "engine/render/screen.h"
#include "level_ui/lose/popup_game_lose.h"
#include "shop/packs/level_effects.h"
#include "shop/packs/pack_purchase_counter.h"
#include "shop/packs/revival/popup_revival_pack.h"
#include "support/picture.h"

namespace lanehop {
namespace {

// These rows are set into a pack's JSON as they stand. The first test counts the 1500 gold and 2
// sorts, and the Slot row is what opens a lot on the board.
constexpr char kRevivalRows[] = R"({"name": "Gold", "amount": 1500}, {"name": "Sort", "amount": 2},
                                   {"name": "Shuffle", "amount": 2}, {"name": "Slot", "amount": 1800})";
constexpr char kBoosterRows[] = R"({"name": "Sort", "amount": 3}, {"name": "Vip", "amount": 2})";

using RevivalPacks = LevelPacksTest;

TEST_F(RevivalPacks, BoughtWhenSpaceRunsOutAPackGrantsItsRowsAndPlayGoesOnWithTheQueueSorted) {
    // A slot bought while one already runs opens nothing more: the state before the grant decides.
    for (const bool slotRunning : {false, true}) {
        // After the product come the limit of purchases and the level that opens the pack, here
        // one purchase and level 5. A fifth argument, used further down, gives the purchases
        // already made.
        ASSERT_TRUE(Send("SCRevival2", Pack("inapp_4_usd", 1, 5, kRevivalRows)));
        Open(Jam());
        if (slotRunning) Player().SetEndTimeBonusSlot(600);
        // Taken after the level is open and just before the loss, so the differences checked below
        // come from the purchase alone.
        const int gold = Gold(), sorts = Boosters("SortBooster"), waiting = Passengers().Count();
        RunOutOfSpace();
        ASSERT_TRUE(RunUntil(IsShowing<PopupRevivalPack>, 5));
        RunSeconds(0.5);
        EXPECT_EQ(PopupRevivalPack::Get().IndexPack(), 1);
        if (!slotRunning) SaveShot("revival_pack");

        Press("BuyPack", 1);
        EXPECT_EQ(Gold(), gold + 1500) << "granted when the purchase completes";
        EXPECT_EQ(Boosters("SortBooster"), sorts + 2);
        EXPECT_EQ(GameDataCenter::Get<WrapperRevival_2>()->data->buy, 1);
        Press("Great", 3);
        EXPECT_EQ(State(), GameState::Playing);
        EXPECT_EQ(PopupUIManager::Instance().AmountPopupShowing(), 0);
        EXPECT_EQ(OpenLots(), slotRunning ? 4 : 5) << slotRunning;
        EXPECT_EQ(GameDataCenter::Get<WrapperRevival_2>(), nullptr) << "the day's one purchase is used";
        RunUntilStill();
        EXPECT_LT(Passengers().Count(), waiting) << "the sorted queue boards the parked vehicles";
        // The bought slot's time runs out, and a new day may buy the pack again.
        SkipTime(WrapperTime::SecondOneDay);
    }
    EXPECT_EQ(RevivePackManager::BuyCount, 2);
    EXPECT_EQ(StarterPackManager::GetBuyCount().count, 2) << "each is a purchase through the pack's banner";
}

TEST_F(RevivalPacks, TheOfferComesAtAnAttemptsFirstLossForSpaceAndAtEverySecondOne) {
    Open(Jam());
    WrapperGroupRevivalPack offer;
    // The index is the number of losses for space in this attempt. The offer comes at 1 and at
    // every even number above zero: 1, 2, 4 and 6, but not at 0, 3 or 5.
    const bool shows[] = {false, true, true, false, true, false, true};
    for (int losses = 0; losses < std::ssize(shows); ++losses) {
        GameManager::Instance()->OutOfSpaceCount = losses;
        EXPECT_EQ(offer.ConditionOutOfSpacePopup(), shows[losses]) << losses;
    }
}

TEST_F(RevivalPacks, OnlyAPackOnSaleIsOfferedAndWithoutOneTheLosePopupComes) {
    // The first and third packs open at level 99 and are locked for this player, which leaves the
    // second. Counted from zero it has index 1.
    ASSERT_TRUE(Send("SCRevival", Pack("inapp_2_usd", 3, 99, kRevivalRows)));
    ASSERT_TRUE(Send("SCRevival2", Pack("inapp_4_usd", 3, 5, kRevivalRows)));
    ASSERT_TRUE(Send("SCRevival3", Pack("inapp_9_usd", 3, 99, kRevivalRows)));
    Open(Jam());
    RunOutOfSpace();
    ASSERT_TRUE(RunUntil(IsShowing<PopupRevivalPack>, 5));
    for (int shown = 0; shown < 5; ++shown) {
        RunSeconds(0.5);
        EXPECT_EQ(PopupRevivalPack::Get().IndexPack(), 1);
        Press("Close");
        EXPECT_TRUE(IsShowing<PopupGameLose>()) << "closing the offer brings the lose popup";
        // The lose popup is put away before the offer is shown again, so that its appearance in
        // the next round is a new one.
        PopupGameLose::Get().HidePopup();
        PopupRevivalPack::Show();
    }

    RunSeconds(0.5);
    // Put away without pressing Close, which would bring the lose popup by itself. The lose popup
    // found below therefore comes from asking for an offer when no pack is left.
    PopupRevivalPack::Get().HidePopup();
    GameDataCenter::Remove<WrapperRevival_2>();
    PopupRevivalPack::Show();
    RunSeconds(0.5);
    EXPECT_FALSE(IsShowing<PopupRevivalPack>());
    EXPECT_TRUE(IsShowing<PopupGameLose>());
}

TEST_F(RevivalPacks, TheDearerPackLeadsTheCarouselForAPlayerWhoStruggles) {
    Open(Jam());
    // Three things put the dearer pack first. Two boosters used do and one does not. Having 15 of
    // 100 passengers left does and 16 does not, while a total of 0 counts as no struggle. For
    // revives and purchases together the table has it at 3, as 0 + 3 or 1 + 2, but not at 2 or 4.
    const struct {
        int boosters, total, left, bought, revives;
        bool dearerFirst;
    } cases[] = {{0, 100, 50, 0, 0, false}, {2, 100, 50, 0, 0, true},  {1, 100, 50, 0, 0, false},
                 {0, 100, 15, 0, 0, true},  {0, 100, 16, 0, 0, false}, {0, 0, 0, 0, 0, false},
                 {0, 100, 50, 0, 3, true},  {0, 100, 50, 0, 2, false}, {0, 100, 50, 1, 2, true},
                 {0, 100, 50, 1, 3, false}};
    for (const auto& c : cases) {
        AILogManager::Instance().UseSortCount = c.boosters;
        RevivePackManager::TotalPassengers = c.total;
        RevivePackManager::PassengersLess = c.left;
        RevivePackManager::BuyCount = c.bought;
        GameManager::Instance()->RevivalCount = c.revives;
        const auto order = RevivePackManager::GetOrder();
        EXPECT_EQ(order, c.dearerFirst ? RevivePackManager::Order1_2_3() : RevivePackManager::Order3_2_1())
            << c.boosters << " boosters, " << c.left << " left, " << c.bought << " bought, " << c.revives;
    }
    // The names of the orders do not give the first pack: Order1_2_3 begins with the third revival
    // pack, the dearer one.
    EXPECT_EQ(RevivePackManager::Order1_2_3().front(), std::type_index(typeid(WrapperRevival_3)));

    // Two boosters put the dearer pack first in the table above, so the other order here is due to
    // being outside a level.
    AILogManager::Instance().UseSortCount = 2;
    GameContext::SetGameProcess(GameProcess::OutGame);
    EXPECT_EQ(RevivePackManager::GetOrder(), RevivePackManager::Order3_2_1()) << "outside a level";
}

TEST_F(RevivalPacks, ABoughtSlotOpensNothingOnceNoLotIsLockedAndLeavesTheStateAlone) {
    Open(Jam());
    // One call opens one lot, so this many calls leave none locked.
    for (int lot = 0; lot < Board::kLockedLots; ++lot) PackLevelEffects::BonusSlot();
    EXPECT_EQ(OpenLots(), kOpenLotsOnTestBoard + Board::kLockedLots);
    // The state is forced to Lose so that a further call would give itself away if it set the game
    // going again without a lot to open.
    Result().ForceChangeGameState(GameState::Lose);
    PackLevelEffects::BonusSlot();
    EXPECT_EQ(State(), GameState::Lose);
}

/// What `buy` a pack's wrapper has when it is made from its saved record.
template <class W>
int BuyWhenMade() {
    // A wrapper that is already running is returned as it is; otherwise one is made from the saved
    // record. It is removed afterwards so that the next call has to make it anew, while the record
    // stays.
    const int buy = GameDataCenter::GetOrCreate<W>().data->buy;
    GameDataCenter::Remove<W>();
    return buy;
}

TEST_F(RevivalPacks, TheDaysPurchasesStartAgainOnlyWhenAPackIsMadeOnALaterDay) {
    // Two of three purchases are used, so the pack is still on sale and its count is one that a
    // new day can visibly reset.
    ASSERT_TRUE(Send("SCRevival", Pack("inapp_2_usd", 3, 1, kRevivalRows, 2)));
    ASSERT_TRUE(Send("SCBoosterPack1", Pack("inapp_3_usd", 3, 1, kBoosterRows, 2)));
    Settle();
    EXPECT_EQ(BuyWhenMade<WrapperRevival>(), 2) << "a running pack does not notice the day";
    // A restart on the same day makes the pack from its record again and must keep the 2. The
    // restart a day later finds the same record and starts from 0.
    Restart();
    EXPECT_EQ(BuyWhenMade<WrapperRevival>(), 2);
    EXPECT_EQ(BuyWhenMade<WrapperBoosterPack1>(), 2);
    Restart(WrapperTime::SecondOneDay);
    EXPECT_EQ(BuyWhenMade<WrapperRevival>(), 0);
    EXPECT_EQ(BuyWhenMade<WrapperBoosterPack1>(), 0);
}

using BoosterPacks = LevelPacksTest;

TEST_F(BoosterPacks, APackStaysOnlyForAPlayerAtOrPastItsLevel) {
    // The same pack is sent on both sides of its level 30. At 29 the message is accepted but no
    // pack is kept; at 30 it stays, so the level itself is included.
    SetLevel(29);
    ASSERT_TRUE(Send("SCBoosterPack1", Pack("inapp_3_usd", 2, 30, kBoosterRows)));
    EXPECT_EQ(GameDataCenter::Get<WrapperBoosterPack1>(), nullptr);
    SetLevel(30);
    ASSERT_TRUE(Send("SCBoosterPack1", Pack("inapp_3_usd", 2, 30, kBoosterRows)));
    ASSERT_NE(GameDataCenter::Get<WrapperBoosterPack1>(), nullptr);
    EXPECT_TRUE(GameDataCenter::Get<WrapperBoosterPack1>()->Unlock());
}

TEST_F(BoosterPacks, APackGivesItsRowsAndIsUsedUpAtItsLimit) {
    OffBoard();
    ASSERT_TRUE(Send("SCBoosterPack2", Pack("inapp_6_usd", 2, 1, kBoosterRows)));
    // The pack has a limit of two. The first purchase brings 3 sorts and 2 VIP boosters and leaves
    // it on sale, the second makes them 6 and 4 and reaches the limit.
    for (int bought = 1; bought <= 2; ++bought) {
        PackPurchase::Buy(*GameDataCenter::Get<WrapperBoosterPack2>(), Where_SourceSink::ShopIAP,
                          Why_SourceSink::BoosterPack2, {});
        RunSeconds(1);
        EXPECT_EQ(Boosters("SortBooster"), 3 * bought);
        EXPECT_EQ(Boosters("VIPBooster"), 2 * bought);
        EXPECT_EQ(WrapperBoosterPack2::CheckLimited(), bought == 2) << bought;
    }
}

TEST_F(RevivalPacks, TheOfferReadsAtTheShapesOfPhoneAndTablet) {
    // The third pack is the only one sent, so the offer has to show it. Its six rewards put the
    // layout to a harder test than the four used elsewhere.
    ASSERT_TRUE(Send("SCRevival3", Pack("inapp_9_usd", 1, 5,
                                        R"({"name": "Gold", "amount": 5000}, {"name": "Sort", "amount": 4},
                                           {"name": "Shuffle", "amount": 4}, {"name": "Vip", "amount": 3},
                                           {"name": "Merge", "amount": 3}, {"name": "UnlimitedLive", "amount": 3600})")));
    Screen::SetSize(768, 1024);
    Open(Jam());
    RunOutOfSpace();
    ASSERT_TRUE(RunUntil(IsShowing<PopupRevivalPack>, 5));
    RunSeconds(0.5);
    SaveShot("revival_pack_tablet");
    // Back to the phone's size, which the tests that run later in the same process share.
    Screen::SetSize(540, 1170);
}

}  // namespace
}  // namespace lanehop
