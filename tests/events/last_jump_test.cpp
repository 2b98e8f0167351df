#include <set>

#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/io/prefs.h"
#include "engine/render/screen.h"
#include "events/progress/last_jump/popup_last_jump.h"
#include "events/progress/last_jump/popups_last_jump.h"
#include "events/progress/last_jump/wrapper_last_jump.h"
#include "net/session/v_client_manager.h"
#include "player/player_test.h"
#include "player/records/client_data.h"
#include "player/records/record_rules.h"
#include "support/ui_test.h"
#include "toolkit/scene_ui_test.h"

namespace lanehop {
namespace {

class LastJump : public PlayerTest {
protected:
    explicit LastJump(int level = 30) : PlayerTest(level) {
        VClientManager::Instance().Register<SCLastJump>();
        VClientManager::Instance().SetRecordRules(GameRecordRules());
        Messenger::Subscribe<WrapperLastJump::EndLastJump>(owner.Bind([this] { ++ended; }));
    }

    /// The record through the door of every server message; whether it passed.
    static bool Send(std::string_view record) {
        try {
            VClientManager::Instance()
                .Read("SCLastJump", Json::Parse(fmt::format(R"({{"lastJumpData": {}}})", record)))
                ->OnData();
            return true;
        } catch (const JsonError&) {
            return false;
        }
    }
    static bool Send(const LastJumpData& record) { return Send(ToJson(record)); }
    /// As the server starts a day.
    static LastJumpData Fresh(int id = 1) {
        LastJumpData record;
        record.id = id;
        record.day = WrapperTime::CurrentDay();
        record.endTime = WrapperTime::SecondNextDay();
        return record;
    }
    static WrapperLastJump* Event() { return GameDataCenter::Get<WrapperLastJump>(); }
    /// A climb started, standing at `level` with that many opponents.
    static WrapperLastJump& Climbing(int level = 0, int opponents = 99, int climbsLeft = 2) {
        LastJumpData record = Fresh();
        record.level = level;
        record.numOpponentLess = opponents;
        record.numCanPlay = climbsLeft;
        record.inEventState = 1;
        record.subscribe = 1;
        record.sequence = Newer();
        EXPECT_TRUE(Send(record));
        return *Event();
    }
    /// A sequence newer than anything sent or written before, also in an earlier run of this process.
    static int Newer() { return ++sent_ * 1000; }
    static std::optional<LastJumpData> Stored() { return LoadRecord<LastJumpData>(WrapperLastJump::Key()); }
    static int Gold() { return Player().Data().gold; }
    /// As a killed process comes back: what was not written by the end of this frame is lost.
    static void Kill() {
        RunFrames(1);
        DoAllTheSameThingOneTime::Reset();
        Restart();
    }

    int ended = 0;

private:
    static inline int sent_ = 0;
};

TEST_F(LastJump, EachWonStepThinsTheFieldWithinItsRowAndTheTopDrawsTheCountAfresh) {
    const struct {
        int level, opponents, least, most;
    } cases[] = {
        {0, 99, 59, 89},  // 99 - 40 is above the floor of 55
        {1, 41, 40, 40},  // the floor of position 2
        {2, 40, 30, 30},  // 40 - 10 is the floor of position 3
        {5, 15, 12, 13},  // position 6 never leaves fewer than 12
        {6, 12, 1, 11},   // the top: replaced, not reduced
        {7, 5, 1, 11},    // a win at the top stays there and draws again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.level << " with " << c.opponents);
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SeedRandom(seed);
            WrapperLastJump& event = Climbing(c.level, c.opponents);
            event.LevelWin();
            EXPECT_EQ(event.Level(), std::min(c.level + 1, 7));
            EXPECT_THAT(event.OpponentsLeft(), testing::AllOf(testing::Ge(c.least), testing::Le(c.most)));
        }
    }
    // Over many tops, the rarest entry (1 to 4 left) comes up now and then, and the commonest most often.
    int rare = 0, common = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        SeedRandom(seed);
        WrapperLastJump& event = Climbing(6, 12);
        event.LevelWin();
        rare += event.OpponentsLeft() <= 4 ? 1 : 0;
        common += event.OpponentsLeft() >= 10 ? 1 : 0;
    }
    EXPECT_THAT(rare, testing::Lt(20));
    EXPECT_THAT(common, testing::AllOf(testing::Gt(200), testing::Lt(310)));
}

TEST_F(LastJump, ThePrizeIsTenThousandSharedWithThoseLeftInWholeHundreds) {
    const std::pair<int, int> cases[] = {{1, 5000}, {4, 2000}, {5, 1600}, {6, 1400}, {7, 1200},
                                         {8, 1100}, {9, 1000}, {10, 900}, {11, 800}, {99, 100}};
    for (const auto& [opponents, gold] : cases) EXPECT_EQ(WrapperLastJump::GoldFor(opponents), gold) << opponents;
}

TEST_F(LastJump, NothingCountsUntilThePlayerJoinsAndPlayOpensTheFirstClimbOfTheDay) {
    ASSERT_TRUE(Send(Fresh()));
    WrapperLastJump& event = *Event();
    const int sequence = event.data->sequence;
    event.LevelWin();
    event.LevelLose();
    EXPECT_EQ(event.data->sequence, sequence) << "untouched while not subscribed";
    EXPECT_TRUE(event.CheckFirstTime());
    event.SetSubscribe(1);
    event.SubNumCanPlay();
    EXPECT_FALSE(event.CheckFirstTime());
    EXPECT_EQ(event.data->numCanPlay, 2);
    EXPECT_TRUE(event.InClimb());
}

TEST_F(LastJump, ALossWaitsForItsSettlingAndTheThirdLostClimbEndsTheDay) {
    WrapperLastJump& event = Climbing(3, 30, 2);
    event.LevelLose();
    EXPECT_EQ(event.Level(), -1);
    EXPECT_EQ(event.LevelCacheBeforeLose, 3);
    event.LoseState();
    EXPECT_EQ(event.Level(), 0);
    EXPECT_EQ(event.OpponentsLeft(), 99);
    EXPECT_FALSE(event.InClimb());
    EXPECT_FALSE(event.IsSubscribed());
    EXPECT_EQ(event.data->numCanPlay, 2) << "a climb is spent when it starts";

    event.SetSubscribe(1);
    event.SubNumCanPlay();
    event.SubNumCanPlay();
    EXPECT_EQ(event.data->numCanPlay, 0);
    event.SubNumCanPlay();
    EXPECT_EQ(event.data->numCanPlay, 0) << "never below 0";
    event.LevelLose();
    event.LoseState();
    EXPECT_EQ(Event(), nullptr);
    EXPECT_EQ(ended, 1);
    Settle();
    EXPECT_EQ(Stored()->endState, 1);
}

TEST_F(LastJump, APendingLossIsSettledBeforeTheNextLevelCountsSoTheTowerNeverMeetsColumnMinusOne) {
    // The back key on the way home leaves the loss pending; the next level, won or lost, settles it first.
    WrapperLastJump& event = Climbing(2, 40);
    event.LevelLose();
    event.LevelWin();
    EXPECT_EQ(event.Level(), 0);
    EXPECT_FALSE(event.IsSubscribed()) << "the lost climb is over; the win belongs to none";

    WrapperLastJump& again = Climbing(2, 40);
    again.LevelLose();
    again.LevelLose();
    EXPECT_EQ(again.Level(), 0);

    // Lost while subscribed before any climb started (the gift closed with the back key): the first climb starts
    // from the base all the same.
    LastJumpData record = Fresh();
    record.subscribe = 1;
    record.sequence = Newer();
    ASSERT_TRUE(Send(record));
    Event()->LevelLose();
    ASSERT_EQ(Event()->Level(), -1);
    Event()->SubNumCanPlay();
    EXPECT_EQ(Event()->Level(), 0);
    EXPECT_EQ(Event()->data->numCanPlay, 2);
}

TEST_F(LastJump, AClimbAtTheTopKeepsItsPrizeWhichIsPaidOnceAndWrittenWithTheRecordInOneFrame) {
    WrapperLastJump& event = Climbing(7, 8);
    event.LevelLose();
    EXPECT_EQ(event.Level(), 7) << "a loss after the top takes nothing away";
    Settle();
    const int before = Gold();
    ASSERT_TRUE(event.ClaimPrize());
    EXPECT_EQ(Gold(), before + 1100);
    EXPECT_EQ(Event(), nullptr);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(event.ClaimPrize());
    Kill();
    EXPECT_EQ(Gold(), before + 1100);
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->endState, 1);
    // The server's older copy still at the top does not bring the prize back.
    LastJumpData stale = Fresh();
    stale.level = 7;
    stale.inEventState = 1;
    stale.subscribe = 1;
    ASSERT_TRUE(Send(stale));
    EXPECT_EQ(Event(), nullptr);
}

TEST_F(LastJump, TheLivesGiftAndTheClimbItStartsAreWrittenInOneFrameAndGivenOnce) {
    ASSERT_TRUE(Send(Fresh()));
    Event()->SetSubscribe(1);
    Settle();
    UnlimitedLiveReward gift(1800);
    ASSERT_TRUE(Event()->ClaimLivesGift(gift));
    EXPECT_FALSE(Event()->ClaimLivesGift(gift)) << "a second tap finds the climb started";
    Kill();
    EXPECT_EQ(Stored()->numCanPlay, 2);
    EXPECT_EQ(Stored()->inEventState, 1);
    EXPECT_TRUE(Lives().IsUnlimited());
}

TEST_F(LastJump, TheServersCopyIsCheckedAsItEntersAndSettledAtOnce) {
    for (const char* bad : {R"({"level": 8})", R"({"level": -2})", R"({"numCanPlay": 4})",
                            R"({"numOpponentLess": 100})", R"({"subscribe": 2})", R"({"id": 1, "level": 8})"}) {
        EXPECT_FALSE(Send(bad)) << bad;
        EXPECT_EQ(Event(), nullptr) << bad;
    }
    LastJumpData over = Fresh();
    over.endState = 1;
    EXPECT_TRUE(Send(over));
    EXPECT_EQ(Event(), nullptr) << "over for the day";

    LastJumpData lost = Fresh(2);
    lost.level = -1;
    lost.numCanPlay = 1;
    lost.inEventState = 1;
    lost.subscribe = 1;
    ASSERT_TRUE(Send(lost));
    EXPECT_EQ(Event()->Level(), 0) << "a pending loss is settled as it arrives";
}

TEST_F(LastJump, ANewDayEndsTheEventAndItsNextRecordStartsTheDayAfresh) {
    Climbing(4, 20, 0);
    Prefs::SetInt("IntroLastJump", 1);
    Settle();
    SkipTime(static_cast<double>(WrapperTime::SecondNextDay() - WrapperTime::CurrentSecond() + 2));
    EXPECT_EQ(Event(), nullptr);
    EXPECT_GE(ended, 1);

    // The server's copy of yesterday meets the new day: everything is reset, the three climbs and the intro too.
    LastJumpData yesterday = *Stored();
    ++yesterday.sequence;
    ASSERT_TRUE(Send(yesterday));
    ASSERT_NE(Event(), nullptr);
    EXPECT_EQ(Event()->Level(), 0);
    EXPECT_EQ(Event()->data->numCanPlay, 3);
    EXPECT_FALSE(Event()->IsSubscribed());
    EXPECT_EQ(WrapperLastJump::GetLastJumpIntro(), 0);
}

class LastJumpEarly : public LastJump {
protected:
    LastJumpEarly() : LastJump(25) {}
};

TEST_F(LastJumpEarly, FirstMadeAtLevel25TheEventIsKeptButNoScreenFindsIt) {
    EXPECT_TRUE(Send(Fresh()));
    EXPECT_EQ(Event(), nullptr);
    Settle();
    EXPECT_TRUE(Stored());
}

using LastJumpTower = UiTest;

// A drop-out falls away from the middle of the formation, and into the sea that every screen shows: within the
// tower's width, even from the columns at its sides, and above the buttons under it, even from the base island.
TEST_F(LastJumpTower, ADropOutFallsIntoTheSeaOnScreenFromEveryColumn) {
    // The Play button under the tower tops out at -790 of its frame on a 3:4 screen, where the tower is smallest.
    constexpr float kHalfWidth = 540, kLowest = -790, kSize = 78;
    const struct {
        int id;
        Vec2 start;  // where it stands on its column, in the tower's frame
    } cases[] = {{4, {225, 120}},   {1, {220, -160}}, {7, {195, 380}},  {3, {225, 120}},
                 {5, {-250, -310}}, {0, {-215, -10}}, {2, {-195, 260}}, {3, {-250, -310}},
                 {3, {0, -440}},    {4, {0, -440}},   {5, {0, -440}}};
    ui::Node& tower = ui::AddNode(canvas, "Tower").Size(2 * kHalfWidth, 1500);
    for (const auto c : cases)
        for (int fall = 0; fall < 12; ++fall) {
            AvatarJumpAction& avatar = AvatarJumpAction::AddTo(tower, kSize);
            avatar.Init(c.id, c.start);
            avatar.Die();
            RunSeconds(1.7);
            const Vec2 landing = avatar.GetNode().AnchoredPosition();
            EXPECT_LE(std::abs(landing.x) + kSize / 2, kHalfWidth) << "opponent " << c.id << " from " << c.start.x;
            EXPECT_GE(landing.y - kSize / 2, kLowest) << "opponent " << c.id << " from " << c.start.y;
            avatar.GetNode().Destroy();
        }
}

TEST_F(LastJumpTower, AJumpLandsAndAFallSinksWhileTheTowerIsOutOfSight) {
    ui::Node& tower = ui::AddNode(canvas, "Tower").Size(1080, 1500);
    ColumnJumpAction& column = ColumnJumpAction::AddTo(tower, 1, {0, 300}, 1);
    AvatarJumpAction& jumper = AvatarJumpAction::AddTo(tower, 78);
    AvatarJumpAction& faller = AvatarJumpAction::AddTo(tower, 78);
    jumper.Init(-1, {0, -300});
    faller.Init(3, {0, -300});
    jumper.Jump(column, 1);
    faller.Die();
    RunSeconds(0.35);
    tower.SetActive(false);
    RunSeconds(4);
    tower.SetActive(true);
    RunFrames(1);
    EXPECT_NEAR(jumper.GetNode().AnchoredPosition().y, column.Target().y, 1) << "landed";
    EXPECT_FALSE(faller.GetNode().IsActive()) << "sunk";
}

TEST_F(LastJumpTower, OpponentsDrawAnyOfTheTwelveAvatarsThePlayersOwnAmongThem) {
    std::set<int> drawn;
    for (int draw = 0; draw < 400; ++draw) drawn.insert(OpponentAvatar());
    EXPECT_EQ(drawn.size(), 12u);
    EXPECT_EQ(*drawn.begin(), 0);
    EXPECT_EQ(*drawn.rbegin(), 11);
    EXPECT_TRUE(drawn.contains(ClientData::UserInfo().avatar_id));
}

using LastJumpScreens = SceneUiTest;

// The intro comes over the tower while everybody waits on the base island for the first jump: the island stays in view.
TEST_F(LastJumpScreens, TheIntroLeavesTheBaseIslandInViewOnEveryScreen) {
    for (const auto& [width, height] : {std::pair{540, 1170}, {768, 1024}, {1080, 1920}}) {
        Screen::SetSize(width, height);
        PopupIntroLastJump::Show();
        RunSeconds(2);
        const ui::Node& popup = PopupIntroLastJump::Get().GetNode();
        const Rect screen = popup.WorldRect();
        const Rect panel = popup.GetInChildren<kit::PanelView>()->GetNode().WorldRect();
        EXPECT_GT(panel.min.y - screen.Center().y, PopupLastJump::BaseTop(screen.Size().y)) << width << "x" << height;
        EXPECT_LT(panel.max.y, screen.max.y) << width << "x" << height;
        PopupIntroLastJump::Get().OnClickBack();
        RunSeconds(1);
    }
    Screen::SetSize(540, 1170);
}

}  // namespace
}  // namespace lanehop
