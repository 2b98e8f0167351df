/*
 * Plays tiny levels to a win or a loss, presses the buttons of the popups that follow, and checks
 * the gold, the lots and the popups left on screen. The two fixtures bring a level to its end; the
 * tests then press at awkward moments, such as twice in a row or before a car has arrived. Gold is
 * checked both as the player owns it and as the counter shows it, since the counter may lag
 * behind.
 */
#include "level_ui/level_screen_test.h"
#include "level_ui/lose/popup_game_lose.h"
#include "level_ui/lose/popup_warning_quit_level.h"
#include "level_ui/play/popup_play.h"
#include "level_ui/win/popup_game_win.h"

namespace lanehop {
namespace {

class Winning : public LevelScreenTest {
protected:
    /// Runs until the popup's buttons show, and gives the level's gold.
    int Win() {
        const int gold = Player().CurrentGoldWinGame();
        Open(TestLevel().Car(kRed, 0, 0));
        Play({0});
        EXPECT_TRUE(RunUntil([] { return CanPress("Next"); }));
        return gold;
    }
};

TEST_F(Winning, NextPaysOnceHoweverTheButtonsAreTapped) {
    // The second reading comes after the win and before any press, so the difference is what the
    // buttons pay.
    const int gold = Win(), before = Gold();
    Press("Next", 0.1);
    Press("Next", 0.1);
    Press("Claim", 1.5);
    ads.WatchAll();
    EXPECT_EQ(Gold(), before + gold);
    EXPECT_FALSE(CanPress("Next") || CanPress("Claim"));
}

TEST_F(Winning, AWatchedAdPaysDoubleOnceAndASkippedOneNothing) {
    const int gold = Win(), before = Gold();
    Press("Claim", 2);
    ASSERT_TRUE(ads.Showing());
    ads.CloseNow();
    EXPECT_EQ(Gold(), before);
    EXPECT_TRUE(CanPress("Claim") && CanPress("Next")) << "both buttons stay after a skip";
    Press("Claim", 2);
    ads.WatchAll();
    EXPECT_EQ(Gold(), before + 2 * gold);
    EXPECT_FALSE(CanPress("Claim"));
}

TEST_F(Winning, TheStreakAndTheChestHoldTheButtonsAndLeaveTheCounterRight) {
    Player().WinLevel();
    // The order counts: the streak's gold is read after the first win, and withChest after the
    // second, when any gold from the chest is already the player's. Claiming the chest therefore
    // brings the counter to withChest and no further.
    const int streakGold = Player().GoldWinStreakAmount(), gold = Win(), withChest = Gold();
    ASSERT_GT(streakGold, 0);
    // The chest has yet to open, so this press starts no ad, and the total below shows that it
    // pays nothing extra.
    Press("Next");
    EXPECT_FALSE(ads.Showing());

    ASSERT_TRUE(RunUntil(IsShowing<PopupReward>));
    Press("Claim", 5);
    EXPECT_EQ(GoldOnCounter(), withChest);
    Press("Next");
    ads.WatchAll();
    EXPECT_EQ(Gold(), withChest + gold + streakGold);
    EXPECT_TRUE(RunUntil([] { return GoldOnCounter() == Gold(); }, 1.5));
}

TEST_F(Winning, NothingOfThePopupShowsThroughTheFrameOfItsOpeningChest) {
    Player().WinLevel();  // the first of the two wins that open the first chest
    Win();
    ASSERT_TRUE(RunUntil(IsShowing<PopupReward>));
    ASSERT_TRUE(RunUntil([] { return CanPress("Claim"); }));
    RunSeconds(0.3);
    for (const char* piece : {"Well Done!", "Watch a video", "Claim x2", "Next"})
        EXPECT_THAT(ui::VisibleTexts(), testing::Not(testing::Contains(piece))) << piece;

    Press("Claim", 5);
    ASSERT_TRUE(RunUntil([] { return CanPress("Next"); }));
    EXPECT_THAT(ui::VisibleTexts(), testing::IsSupersetOf({"Well Done!", "Watch a video", "Claim x2", "Next"}));
}

TEST_F(Winning, AWonLevelCannotBeGivenUp) {
    Open(TestLevel().Car(kRed, 0, 0));
    // The car is on its way when the warning opens, so the win comes while it shows and has to
    // close it.
    Tap(0);
    Press("Settings");
    Press("Exit");
    ASSERT_TRUE(IsShowing<PopupWarningQuitLevel>());
    ASSERT_TRUE(RunUntil([] { return State() == GameState::Win; }));
    EXPECT_FALSE(IsShowing<PopupWarningQuitLevel>());

    Press("Settings");
    Press("Exit");
    EXPECT_FALSE(IsShowing<PopupWarningQuitLevel>());
}

class Losing : public LevelScreenTest {
protected:
    /// Vehicles 0 to 3 fill the lots with colours that are not up.
    Losing() {
        // Red passengers stand first, and the red car is vehicle 4, the last. With blue, green,
        // pink and yellow in the four lots nobody can board, so the level is lost.
        Open(TestLevel()
                 .CarsInARow({kBlue, kGreen, kPink, kYellow, kRed})
                 .Passengers({{kRed, 4}, {kBlue, 4}, {kGreen, 4}, {kPink, 4}, {kYellow, 4}}));
    }

    static void Lose() {
        Play({0, 1, 2, 3});
        ASSERT_TRUE(RunUntil(IsShowing<PopupGameLose>));
        RunSeconds(0.5);
    }
    /// The captions of the revive buttons.
    static std::string Offer() {
        std::string offer;
        // Takes the last word of each label, or the whole label if it has no space, since npos + 1
        // wraps to 0.
        for (const ui::TapTarget& target : ui::TapTargets())
            if (target.name.starts_with("Revive")) offer += target.label.substr(target.label.rfind(' ') + 1) + " ";
        return offer;
    }
};

TEST_F(Losing, TheOfferGoesByTheRevivesOfThisAttemptAndOfAllBefore) {
    // The first revive ever is free. After that the gold price is 500 or 1000 by the earlier ones,
    // and 1400 or 1800 once this attempt has had one or more. A companion's charge counts for the
    // first revive of an attempt, not for a later one.
    const struct {
        int earlierFirsts, thisAttempt, companionCharges;
        const char* offer;
    } cases[] = {{0, 0, 0, "Free "},         {0, 0, 1, "Free "}, {1, 0, 0, "Free(1) 500 "},
                 {1, 0, 1, "Free(2) "},      {1, 1, 1, "1400 "}, {2, 0, 0, "Free(1) 1000 "},
                 {3, 0, 0, "Free(1) 1000 "}, {3, 2, 0, "1800 "}, {3, 5, 0, "1800 "}};
    // revivalTime is raised here but never lowered, so the rows must keep earlierFirsts in rising
    // order.
    for (const auto c : cases) {
        while (Player().Data().revivalTime < c.earlierFirsts) Player().DoCountFirstReviveNotByAds();
        GameManager::Instance()->RevivalCount = c.thisAttempt;
        FeatureHooks::Instance().freeRevives = owner.Bind([c] { return c.companionCharges; });
        PopupGameLose::Show();
        RunSeconds(0.5);
        EXPECT_EQ(Offer(), c.offer);
        PopupGameLose::Get().HidePopup();
    }
}

TEST_F(Losing, GoldBuysAReviveAndALotOnlyWhenThereIsEnough) {
    Player().DoCountFirstReviveNotByAds();
    Lose();
    Press("ReviveGold");
    EXPECT_EQ(State(), GameState::Lose);

    // Brings the gold to exactly 620; the revive costs 500, which leaves 120.
    Player().AddGold(620 - Gold(), "Cheat", "InGame");
    Press("ReviveGold", 1);
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_EQ(Lots().size(), 5u);
    EXPECT_EQ(Gold(), 120);
    EXPECT_EQ(GoldOnCounter(), 120);
    EXPECT_EQ(Player().Data().revivalTime, 2);
}

TEST_F(Losing, TheGoldBarStaysInSightOverTheWarningsThatALossOpensForTheirReviveByGold) {
    Player().DoCountFirstReviveNotByAds();
    Lose();
    Press("Exit", 0);
    ASSERT_TRUE(RunUntil(IsShowing<PopupWarningQuitLevel>));
    // Looks at each frame in turn, since a bar that dimmed for a single frame would be missed by
    // one look at the end.
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_EQ(InGameUI::Instance().AlphaBarTop(), 1) << "frame " << frame;
        RunFrames(1);
    }

    Player().AddGold(620 - Gold(), "Cheat", "InGame");
    Press("ReviveGold", 1);
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_EQ(InGameUI::Instance().AlphaBarTop(), 0);
}

TEST_F(Losing, ADroppedAdBringsThePopupBackAndAWatchedOneRevives) {
    Player().DoCountFirstReviveNotByAds();
    Lose();
    const int shows = ads.ShowsSoFar();
    Press("ReviveAds", 0.1);
    AdsManager::Instance().ShowRewardedVideo("GoldPack", {});  // the revive's request comes too soon after this one
    RunSeconds(1.5);
    EXPECT_EQ(ads.ShowsSoFar(), shows + 1);
    ads.WatchAll();
    EXPECT_TRUE(IsShowing<PopupGameLose>());

    RunSeconds(1.1);
    Press("ReviveAds", 1.5);
    ads.WatchAll();
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_EQ(PopupUIManager::Instance().AmountPopupShowing(), 0);
    // A revive by ad adds no lot, unlike one by gold, and leaves revivalTime at the one counted
    // before the loss.
    EXPECT_EQ(Lots().size(), 4u);
    EXPECT_EQ(Player().Data().revivalTime, 1);
}

TEST_F(Losing, ALevelThatWasGivenUpOffersNoRevive) {
    Play({0, 1, 2});
    Press("Settings");
    Moves().AllowPointerOver();
    // The fourth bus is moved by a direct call while the settings are open. It takes the last lot,
    // so the loss comes as the player is quitting.
    Moves().MoveBus(Vehicle(3).Data.id);
    Press("Exit", 0.1);
    ASSERT_TRUE(RunUntil([] { return State() == GameState::Lose; }));
    while (CanPress("Quit")) Press("Quit", 0.1);
    // Calls for the loss's notice outright; the player must still end at PopupPlay with no offer
    // to revive.
    Result().ShowNotifyTimeOut();
    RunSeconds(5);
    EXPECT_TRUE(IsShowing<PopupPlay>());
    EXPECT_FALSE(IsShowing<PopupGameLose>());
}

}  // namespace
}  // namespace lanehop
