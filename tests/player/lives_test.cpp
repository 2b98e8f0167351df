/*
 * Follows the player's lives as they are lost, come back with time, become unlimited and are
 * reconciled with the server, under a default cap of ten. Tests either store a state and let
 * Restart judge it, or move the clock under a running game with SkipTime and RunSeconds. The
 * record's nextTimeBonus is the second at which the next life is due. Saves and sends are
 * debounced, so a test settles before it looks at messages.
 */
#include "net/recording_session.h"
#include "player/player_test.h"

namespace lanehop {
namespace {

constexpr int kMinute = 60;

class LivesTest : public PlayerTest {
protected:
    // At level 12 a loss costs a life. Settling lets the saves and sends of start-up finish before
    // a test begins.
    LivesTest() : PlayerTest(12) { Settle(); }

    /// Stores that state without the rules' having a say; Restart then loads it.
    static void StoreLives(int lives, int secondsToNext) {
        Lives().data.lives = lives;
        Lives().data.nextTimeBonus = WallClock::NowSeconds() + secondsToNext;
        Lives().SaveOnClient();
    }
    static void SyncWithServer() {
        // The server is given our own copy, so the sequences tie and the lives should come out
        // unchanged.
        Lives().SyncFromServer(Lives().Data());
        Settle();
    }
};

TEST_F(LivesTest, ALossCostsALifeFromLevelTenOn) {
    // The losses add up: level 9 leaves ten, and the next two take one each.
    for (const auto& [level, left] : {std::pair{9, 10}, {10, 9}, {11, 8}}) {
        SetLevel(level);
        Player().LoseLevel();
        EXPECT_EQ(Lives().Data().lives, left) << "level " << level;
    }
}

TEST_F(LivesTest, TheyComeBackOneByOneDuringPlay) {
    int refreshes = 0;
    Messenger::Subscribe<WrapperLive>(owner.Bind([&] { ++refreshes; }));
    Player().LoseLevel();
    SkipTime(5 * kMinute);
    Player().LoseLevel();  // does not restart the clock

    // The first loss started a countdown of 15 minutes. Each SkipTime also runs 1.1 seconds, so
    // about 8 seconds are left here and the 12 run below bring the life.
    SkipTime(10 * kMinute - 10);
    EXPECT_EQ(Lives().Lives(), 8);
    RunSeconds(12);
    EXPECT_EQ(Lives().Lives(), 9);
    SkipTime(15 * kMinute);
    EXPECT_EQ(Lives().Data().lives, 10);
    EXPECT_EQ(refreshes, 2);
    // AddAction serves as a probe: it returns true while the refill countdown runs under this key,
    // and false once the lives are full.
    EXPECT_FALSE(WrapperTime::AddAction(WrapperLive::kRefillTimer, [] {}));
}

TEST_F(LivesTest, CountersHearOfACapLoweredToWhatIsLeft) {
    Player().LoseLevel();
    bool shownFull = false;
    Messenger::Subscribe<WrapperLive>(owner.Bind([&] { shownFull = Lives().IsFull(); }));
    // Nine lives are left, so a cap of 9 makes them full without one being gained, and displays
    // must still be told.
    ChangeConfig([](RemoteConfigData& config) { config.maxLives = 9; });
    EXPECT_TRUE(shownFull);
}

TEST_F(LivesTest, TheyRefillWhileTheAppIsClosed) {
    // The first life is due after 5 minutes and the next ones 15 minutes apart, so 40 minutes
    // bring those at 5, 20 and 35. Nine lives gain one in ten hours and stop at the cap.
    const struct {
        int lives, minutesAway, expected;
    } cases[] = {{0, 4, 0}, {0, 5, 1}, {0, 40, 3}, {9, 600, 10}};
    for (const auto& c : cases) {
        StoreLives(c.lives, 5 * kMinute);
        Restart(c.minutesAway * kMinute);
        EXPECT_EQ(Lives().Data().lives, c.expected) << c.minutesAway << " minutes";
        EXPECT_EQ(WrapperTime::AddAction(WrapperLive::kRefillTimer, [] {}), c.expected < 10);
    }
}

TEST_F(LivesTest, AClockSetBackNeverHoldsTheNextLifeBackLongerThanItsCountdown) {
    constexpr int kBack = 50'000;
    const int countdown = Lives().SecondsToNextLife();
    // By the phone's clock before a start, and by the server's while the game runs.
    for (const bool atStart : {true, false}) {
        if (atStart) {
            // This is how a record looks after the clock went back by kBack: the next life is due
            // that much later than one countdown.
            StoreLives(3, kBack + countdown);
            Restart(0);
        } else {
            Player().LoseLevel();
            // The server's time is given in milliseconds, hence the factor.
            GameDataCenter::Get<WrapperTime>()->OverrideTimeServer((WrapperTime::CurrentSecond() - kBack) * 1000);
        }
        const int lives = Lives().Lives();
        // The wait is cut to one full countdown instead of lasting 50,000 seconds longer.
        EXPECT_EQ(Lives().Data().nextTimeBonus - WrapperTime::CurrentSecond(), countdown) << atStart;
        RunSeconds(countdown + 2.0);
        EXPECT_EQ(Lives().Lives(), lives + 1) << atStart;
    }
}

TEST_F(LivesTest, AStoredRecordOutOfRangeLoadsAtOnceWithinTheRange) {
    const std::int64_t now = WallClock::NowSeconds();
    // A due time in the remote past refills even two billion missing lives to 10. With the next
    // life still 300 seconds away, -5 is merely raised to 0, and 99 is cut to the cap.
    const struct {
        int lives;
        std::int64_t nextTimeBonus;
        int expected;
    } cases[] = {{-2'000'000'000, std::numeric_limits<std::int64_t>::min() / 2, 10}, {-5, now + 300, 0}, {99, 0, 10}};
    for (const auto& c : cases) {
        Lives().data.lives = c.lives;
        Lives().data.nextTimeBonus = c.nextTimeBonus;
        Lives().SaveOnClient();
        Restart();
        EXPECT_EQ(Lives().Data().lives, c.expected) << c.lives << " lives";
    }
}

TEST_F(LivesTest, UnlimitedLivesStoredToTheEndOfTimeStayThereWhenMoreAreGiven) {
    // Only 10 below the largest value, so adding 3600 would overflow. The end is left where it is.
    constexpr std::int64_t kEnd = std::numeric_limits<std::int64_t>::max() - 10;
    Lives().data.endTimeUnlimited = kEnd;
    Lives().AddUnlimitedLive(3600);
    EXPECT_EQ(Lives().Data().endTimeUnlimited, kEnd);
}

TEST_F(LivesTest, ACountdownConfiguredOutOfRangeTakesTheNearestThatWorks) {
    // Zero and negative minutes become one minute, and two billion become 365 days; 15 is in range
    // and gives its 900 seconds.
    for (const auto& [minutes, seconds] : {std::pair{0, 60}, {-3, 60}, {15, 900}, {2'000'000'000, 365 * 24 * 3600}}) {
        ChangeConfig([&](RemoteConfigData& config) { config.countdownLive = minutes; });
        Restart();
        EXPECT_EQ(Lives().SecondsToNextLife(), seconds) << minutes << " minutes";
    }
}

TEST_F(LivesTest, ALevelLeftByClosingTheAppCostsOneLifeOnce) {
    // The refill comes before the cost. Two lives gain three in 40 minutes and lose one, which
    // gives 4; ten cannot gain and drop to 9; none stays none.
    const struct {
        int lives, minutesAway, expected;
    } cases[] = {{10, 60, 9}, {0, 1, 0}, {2, 40, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lives);
        StoreLives(c.lives, 5 * kMinute);
        Player().Play();
        Restart(c.minutesAway * kMinute);
        EXPECT_EQ(Lives().Lives(), c.expected);

        // Neither a sync nor another start may charge for the same level again.
        SyncWithServer();
        Restart();
        EXPECT_EQ(Lives().Lives(), c.expected);
        SkipTime(15 * kMinute + 2);
        EXPECT_EQ(Lives().Lives(), c.expected + 1);
    }
}

TEST_F(LivesTest, APlayWithNoLevelToOpenCostsNothingAtTheNextStart) {
    PlayerHooks::Instance().loadCurrentLevel = [] { return false; };
    StoreLives(10, 5 * kMinute);
    // A play that opens no level returns false and leaves nothing for the next start to charge.
    EXPECT_FALSE(Player().Play());
    Restart();
    EXPECT_EQ(Lives().Lives(), 10);
}

TEST_F(LivesTest, UnlimitedTimeAddsUpAndMakesEveryLossFree) {
    Player().LoseLevel();
    Lives().AddUnlimitedLive(60 * kMinute);
    Lives().AddUnlimitedLive(60 * kMinute);
    Player().LoseLevel();
    Player().Play();
    // The two gifts make 120 minutes, so ten are left after this, and the 11 skipped below end
    // them.
    Restart(110 * kMinute);
    EXPECT_TRUE(Lives().IsUnlimited());

    SkipTime(11 * kMinute);
    SyncWithServer();
    EXPECT_FALSE(Lives().IsUnlimited());
    // The life lost before the gifts has come back meanwhile, and neither the later loss nor the
    // level left open cost one.
    EXPECT_EQ(Lives().Lives(), 10);
}

TEST_F(LivesTest, TheDaysAdsAreForgottenAtMidnight) {
    Lives().BuyAds();
    Restart(11 * 60 * kMinute);
    EXPECT_EQ(Lives().Data().adsTime, 1);
    Restart(2 * 60 * kMinute);
    EXPECT_EQ(Lives().Data().adsTime, 0);
}

TEST_F(LivesTest, ATieGoesToTheServerAndAnOlderCopyIsAnsweredWithOurs) {
    Player().LoseLevel();
    Settle();
    // Created after settling, so that the message about the loss is not among the recorded events.
    RecordingSession server;
    const auto receive = [](int sequence) {
        SCLive message;
        message.data = Lives().Data();
        message.data->sequence = sequence;
        // Our copy has 9 lives, so a 3 shows that the server's was taken.
        message.data->lives = 3;
        message.OnData();
        Settle();
    };
    const int sequence = Lives().Data().sequence;

    receive(sequence - 1);
    EXPECT_EQ(server.Sent("CSUpdateLiveData").at(0).Get("data").Get("lives").AsInt(), 9);
    receive(sequence);
    EXPECT_EQ(LoadRecord<LiveData>("LiveData")->lives, 3);
    EXPECT_EQ(Lives().Data().sequence, sequence);
    // Still the one answer to the older copy: taking over a tie sends nothing back.
    EXPECT_EQ(server.events.size(), 1u);
}

TEST_F(LivesTest, OnlyAPlayerWhoMeetsThemLateIsIntroduced) {
    // The fixture's player stands at level 12 and qualifies, while levels 6 and 7 do not.
    EXPECT_TRUE(Lives().ConditionTutorial());
    SetLevel(6);
    EXPECT_FALSE(Lives().ConditionTutorial());
    SetLevel(7);
    EXPECT_FALSE(Lives().ConditionTutorial());
}

}  // namespace
}  // namespace lanehop
