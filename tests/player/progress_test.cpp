/*
 * Drives the player through wins, losses, spending and syncs, and checks gold, boosters, chests,
 * streaks and play times. A change shows in memory at once, but saving and sending wait for the
 * debounce window, so tests that count messages call Settle first. Hooks and Messenger carry
 * changes to listeners. Play time is reported separately: WinLevel or LoseLevel gives the result,
 * and TrackResultLevel adds the seconds a try took.
 */
#include <gmock/gmock.h>

#include "net/recording_session.h"
#include "player/player_test.h"
#include "player/records/client_data.h"

namespace lanehop {
namespace {

using testing::ElementsAre;
using Progress = PlayerTest;
using TrackingLevelManager::Result;

TEST_F(Progress, WinsPayByDifficultyAndFillTheChestAndAllOfItSurvivesARestart) {
    ASSERT_TRUE(Prefs::Open());
    std::vector<int> paid;
    for (int level = 1; level <= 11; ++level) {
        // Read before the win, because WinLevel moves the player on and the amount would be that
        // of the next level.
        paid.push_back(Player().CurrentGoldWinGame());
        Player().Play();
        Player().WinLevel();
        Player().AddGold(paid.back(), "EndLevel_Base", "InGame");
    }
    EXPECT_THAT(paid, ElementsAre(50, 50, 50, 50, 100, 50, 50, 50, 50, 150, 50));
    Player().LoseLevel();

    // Writes out what is still waiting, since Prefs is then read again from the disk.
    Application::OnFlushSaves()();
    ASSERT_TRUE(Prefs::Open());  // from the disk
    Restart();
    EXPECT_EQ(GameContext::LevelCurrent(), 12);
    // Nine levels at 50, level 5 at 100 and level 10 at 150.
    EXPECT_EQ(Player().Data().gold, 700);
    for (const char* booster : {"SortBooster", "VIPBooster", "ShuffleBooster", "MergeBooster"})
        EXPECT_EQ(Player().BoosterCount(booster), 1) << booster;
    // The chests opened at wins 2, 4, 6 and 10, so the eleventh win is the first of ten towards
    // the next.
    EXPECT_EQ(Player().ProgressChest(), (ChestProgress{1, 10}));
    EXPECT_EQ(Lives().Data().lives, 9);
}

TEST_F(Progress, TheLastFourChestsRepeat) {
    std::vector<std::string> opened;
    for (int win = 1; win <= 70; ++win) {
        Player().WinLevel();
        const auto& [before, rewards] = Player().LastChestStep();
        // before is the state ahead of this win, so rewards appear exactly when one more step
        // reaches the target.
        ASSERT_EQ(rewards.empty(), before.progress + 1 < before.target);
        if (!rewards.empty()) opened.push_back(fmt::format("{} {}", win, rewards.back()->Name()));
    }
    // The first four chests take 2, 2, 2 and 4 wins, and the later ones ten each. Shuffle, Sort,
    // Vip and Merge come at 20 to 50, then the round begins again at 60.
    EXPECT_THAT(opened, ElementsAre("2 Sort", "4 Vip", "6 Shuffle", "10 Merge", "20 Shuffle", "30 Sort", "40 Vip",
                                    "50 Merge", "60 Shuffle", "70 Sort"));
    // WinLevel pays no gold for the level itself; the 300 come from the six chests of ten wins.
    EXPECT_EQ(Player().Data().gold, 6 * 50);
}

TEST_F(Progress, StreaksFollowTheResults) {
    // The first loss after wins sets streak to 0 and further ones count down from there; a win
    // after losses also starts at 0. The win at level 20 does not count towards winStreak, which
    // then stops at 3, while its gold stops at 20.
    const struct {
        bool win;
        int streak, winStreak, bonusGold;
    } steps[] = {{true, 1, 0, 0},  {true, 2, 1, 10},  {true, 3, 2, 20},  {true, 4, 3, 20}, {true, 5, 3, 20},
                 {false, 0, 0, 0}, {false, -1, 0, 0}, {false, -2, 0, 0}, {true, 0, 1, 10}};
    SetLevel(20);  // the last level before the win streak
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        step.win ? Player().WinLevel() : Player().LoseLevel();
        EXPECT_EQ(Player().Data().streak, step.streak);
        EXPECT_EQ(Player().Data().winStreak, step.winStreak);
        EXPECT_EQ(Player().GoldWinStreakAmount(), step.bonusGold);
    }
}

TEST_F(Progress, HooksSeeTheLevelJustPlayedAndOneThatFailsSkipsNothing) {
    SetLevel(15);
    // Set to something other than zero, so that the win can be seen to reset it despite the
    // handler that throws.
    GameContext::SetCountTryagain(2);
    std::vector<int> heard;
    for (Signal<>* hook : {&PlayerHooks::Instance().levelWon, &PlayerHooks::Instance().levelLost}) {
        // Added first, so the recording handler after it is reached only if the exception is
        // contained.
        hook->Add([] { throw std::runtime_error("a broken event"); });
        hook->Add(owner.Bind([&] { heard.push_back(GameContext::LevelCurrent()); }));
    }
    Player().WinLevel();
    Player().LoseLevel();

    // Handlers of a win run before the level moves on, so they hear 15; the loss then happens at
    // 16.
    EXPECT_THAT(heard, ElementsAre(15, 16));
    EXPECT_EQ(GameContext::countTryagain(), 0);
    EXPECT_EQ(Lives().Lives(), 9);
    EXPECT_EQ(TakeExceptions().size(), 2u);
}

TEST_F(Progress, ABurstOfChangesIsOneMessageBehindTheLevelsRequests) {
    SetLevel(19);
    Settle();
    RecordingSession server;
    const int sequence = ClientData::Sequence();

    Player().WinLevel();
    for (int gold : {100, -5, 200}) Player().AddGold(gold, "Cheat", "");
    Settle();

    ASSERT_THAT(server.events, ElementsAre("CSDailyRankingRequire", "CSWeeklyRankingRequire", "cs_update_level_data"));
    const auto sent = FromJsonValue<CSUpdateLevelData>(server.payloads.back());
    EXPECT_EQ(sent.sequence, sequence + 1);
    // The negative amount is refused, which leaves 100 + 200. The whole burst uses one sequence
    // number.
    EXPECT_EQ(sent.levelData.gold, 300);
    EXPECT_EQ(ClientData::Sequence(), sequence + 1);
}

TEST_F(Progress, SpendingStopsAtZeroAndDisplaysReadTheNewAmount) {
    Player().SetGold(300);
    Player().SaveBoosterFreeTimeUsage("SortBooster", 1);
    // -1 is neither the old amount nor the new one, so a 0 below shows that the listener ran, and
    // ran after the change.
    int gold = -1, boosters = -1;
    Messenger::Subscribe<GoldReward>(owner.Bind([&] { gold = Player().Data().gold; }));
    Messenger::Subscribe<BoosterCountChanged>(
        owner.Bind([&] { boosters = Player().Data().boosterFreeUsageTimeByName.at("SortBooster"); }));

    Player().SubtractGold(500, "BuyGold", "InGame");
    Player().SubtractBooster("SortBooster", 2, "InGame", "InGame");
    EXPECT_EQ(gold, 0);
    EXPECT_EQ(boosters, 0);
}

TEST_F(Progress, TheServersRecordReplacesOursAndLosesALevelUnderWay) {
    Player().Play();
    Player().SyncFromServer(PlayerData{.currentLevel = 40, .gold = 7, .winStreak = 3, .streak = 5});
    EXPECT_EQ(GameContext::LevelCurrent(), 40);
    EXPECT_EQ(Player().Data().gold, 7);
    // The server sent 3, but the level under way counts as lost and ends the streak.
    EXPECT_EQ(Player().Data().winStreak, 0);
    // That loss also leaves a penalty, which the lives claim under their own type.
    EXPECT_TRUE(Player().TakeQuitPenalty(typeid(WrapperLive)));
}

TEST_F(Progress, TheWinStreakIsIntroducedOnceAheadOfThePlayPopup) {
    std::vector<std::string> shown;
    PlayerHooks::Instance().showPlayPopup = owner.Bind([&] { shown.push_back("play"); });
    PlayerHooks::Instance().showWinStreakIntro = owner.Bind([&](Action onBack) {
        shown.push_back("intro");
        // Going back from the intro leads on to the play popup, so "play" follows "intro" in the
        // list.
        onBack();
    });
    // Level 4 is too early, the first 5 brings the intro, and the second goes straight to the
    // popup.
    for (int level : {4, 5, 5}) {
        SetLevel(level);
        Player().DoCheckLevelWinStreak();
    }
    EXPECT_THAT(shown, ElementsAre("play", "intro", "play", "play"));
}

TEST_F(Progress, ATestLevelTakesItsNumberFromItsName) {
    // The digits are joined, so 1 and 2 make level 12. A name without a digit throws and leaves
    // both the level and the stored name as they were.
    Player().SaveLevelTest("level 1_2b");
    EXPECT_THROW(Player().SaveLevelTest("draft"), std::invalid_argument);
    EXPECT_EQ(GameContext::LevelCurrent(), 12);
    EXPECT_EQ(Player().CurrentLevelTest(), "level 1_2b");
}

TEST_F(Progress, PlayTimeIsADecayedAverageThatCountsFailedTriesLess) {
    Player().WinLevel();
    TrackingLevelManager::TrackResultLevel(Result::Success, 90);
    // A successful try counts for 0.8 of its seconds, so 90 become 72. The 300 is the starting
    // average, with a weight of 1 before the decay of 0.995.
    EXPECT_NEAR(Player().GetAveragePlayTime(), (300 * 0.995 + 72) / 1.995, 1e-3);

    TrackingLevelManager::TrackResultLevel(Result::Failed, 60);
    Restart();
    TrackingLevelManager::TrackResultLevel(Result::Failed, 45);
    Player().WinLevel();
    TrackingLevelManager::TrackResultLevel(Result::Success, 100);
    // The tries of a level add up, even across the restart: 0.2 × (60 + 45) for the failures and
    // 0.8 × 100 for the win make 101.
    EXPECT_NEAR(Player().GetAveragePlayTime(), (372 * 0.995 + 101) / (1.995 * 0.995 + 1), 1e-3);
}

TEST_F(Progress, CountsStoredAtTheEndsOfAnIntStayThereThroughPlay) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    Settle();
    StoreRecord(WrapperLevel::Key, PlayerData{.chestEndProgress = kMost, .streak = kLeast, .revivalTime = kMost});
    Restart();
    // Gold and boosters beyond what play reaches are refused in a stored record; play itself may still get there.
    Player().SetGold(kMost);
    Player().AddBooster("SortBooster", kMost, "Reward", "InGame");
    Player().LoseLevel();
    // One more loss would go below the smallest int, so the streak stays there.
    EXPECT_EQ(Player().Data().streak, kLeast);
    Player().AddGold(50, "EndLevel_Base", "InGame");
    Player().AddBooster("SortBooster", 1, "Reward", "InGame");
    Player().DoCountFirstReviveNotByAds();
    // Puts the level at the largest int as well, so the win that follows has no next number to
    // move to.
    Player().SaveLevel(kMost);
    Player().WinLevel();
    EXPECT_EQ(GameContext::LevelCurrent(), kMost);
    EXPECT_EQ(Player().Data().gold, kMost);
    EXPECT_EQ(Player().BoosterCount("SortBooster"), kMost);
    EXPECT_EQ(Player().Data().revivalTime, kMost);
}

TEST_F(Progress, StoredTriesTooLongToAddUpLeaveTheTotalAtItsLongest) {
    constexpr int kLongest = std::numeric_limits<int>::max();
    LevelTrackingData stored = TrackingLevelManager::Data();
    // Two tries whose sum does not fit an int. The 90 seconds reported below come on top, and the
    // total must still stop at the longest.
    stored.currentLevel.timePlayData["Success"] = {kLongest, kLongest};
    StoreRecord(TrackingLevelManager::Key, stored);
    Restart();
    Player().WinLevel();
    TrackingLevelManager::TrackResultLevel(Result::Success, 90);
    EXPECT_EQ(TrackingLevelManager::Data().lastLevel.totalTime, kLongest);
}

TEST_F(Progress, PlayTimesGoToWhicheverSideIsOlder) {
    TrackingLevelManager::TrackResultLevel(Result::Failed, 60);
    Settle();
    RecordingSession server;

    // Sequence 0 is older than ours, so our record is sent and level 77 is not taken; with
    // sequence 1 it is.
    TrackingLevelManager::SyncData({.sequence = 0, .currentLevel = {.level = 77}});
    EXPECT_EQ(server.Sent("CSTrackingLevelUpdate").size(), 1u);
    EXPECT_EQ(TrackingLevelManager::Data().currentLevel.level, 1);

    TrackingLevelManager::SyncData({.sequence = 1, .currentLevel = {.level = 77}});
    EXPECT_EQ(TrackingLevelManager::Data().currentLevel.level, 77);

    // That record had no last level, so only that part of the next is taken.
    TrackingLevelManager::SyncData({.sequence = 4, .currentLevel = {.level = 90}, .lastLevel = {.weight = 2}});
    EXPECT_EQ(TrackingLevelManager::Data().currentLevel.level, 77);
    // The last level's weight of 2 decays by 0.995 and gains 1, which gives 2.99.
    EXPECT_NEAR(TrackingLevelManager::Data().currentLevel.weight, 2.99, 1e-6);
}

}  // namespace
}  // namespace lanehop
