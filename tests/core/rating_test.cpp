/*
 * Checks how a finished attempt moves the player's rating, which attempts are left out, and what
 * the play log says of the board and the boardings. RateLevel feeds in a level's rating as if the
 * server had replied, CalculateElo then works from it, and the recording session keeps the
 * messages sent, so a test can read the report or see that there was none.
 */
#include "core/board_test.h"
#include "core/passengers/elo_messages.h"
#include "core/play_log/map_bus_manager.h"
#include "net/recording_session.h"

namespace lanehop {
namespace {

using testing::ElementsAre;

class Rating : public BoardTest {
protected:
    // An attempt is rated only with this switch off and enough progress made, so the fixture
    // starts from a state in which a result counts.
    Rating() {
        ChangeConfig([](RemoteConfigData& config) { config.onoffDynamicPassenger = 0; });
        Build(TestLevel().Car(kRed, 0, 0));
        Manager_Passenger::CurrentProgressing() = 1;
    }

    static void RateLevel(int elo) {
        FromJson<SCLevelElo>(fmt::format(R"({{"listLevel":[{{"level":2,"eloLevel":{},"eValue":5}}]}})", elo)).OnData();
    }

    RecordingSession server;
};

// The figures fit the usual Elo formula with a factor of 10. At 1000 against 1000 a loss costs 5.
// Against 800 a win was expected at 0.76, so a loss costs 7.6 and 992.4 rounds to 992; a win
// against 1200 gains as much, and 1007.6 rounds to 1008.
TEST_F(Rating, MovesByTheSurpriseOfTheResult) {
    const struct {
        int levelElo;
        EloManager::Result result;
        double expected;
    } cases[] = {{1000, EloManager::Result::Lose, 995},
                 {800, EloManager::Result::Lose, 992},
                 {1200, EloManager::Result::Win, 1008}};
    for (const auto& c : cases) {
        // Puts the rating back to 1000 and is no change by zero: the second pass would otherwise
        // start from 995. The report carries this rating from before the result.
        Player().UpdateElo(0);
        RateLevel(c.levelElo);
        EloManager::CalculateElo(c.result);
        EXPECT_EQ(Player().Data().elo, c.expected);
        const auto report = server.Sent("CSUpdateElo").back();
        EXPECT_EQ(report["eloPlayer"], Json(1000.0));
        EXPECT_EQ(report["result"], Json(static_cast<int>(c.result)));
    }
    EXPECT_EQ(EloManager::EValue(), 0) << "a win asks for the level's values afresh";
    EXPECT_EQ(server.Sent("CSGetLevelElo").size(), 1u);
}

TEST_F(Rating, IgnoresAttemptsThatWereNoFairTest) {
    RateLevel(1000);
    // Each pair lies on either side of a limit. The off values stay set, so the last result also
    // shows that the limit itself still counts.
    const std::function<void(bool)> spoilers[] = {
        [](bool on) { AILogManager::Instance().UseVipCount = on ? 7 : 6; },
        [](bool on) { GameManager::Instance()->RevivalCount = on ? 3 : 2; },
        [](bool on) { GameContext::SetCountTryagain(on ? 3 : 2); },
        [](bool on) { Manager_Passenger::CurrentProgressing() = on ? 0.24f : 0.25f; },
        [](bool on) { ChangeConfig([on](RemoteConfigData& config) { config.onoffDynamicPassenger = on; }); },
    };
    for (const auto& spoil : spoilers) {
        spoil(true);
        EloManager::CalculateElo(EloManager::Result::Lose);
        spoil(false);
    }
    EXPECT_TRUE(server.Sent("CSUpdateElo").empty());
    EloManager::CalculateElo(EloManager::Result::Lose);
    EXPECT_EQ(server.Sent("CSUpdateElo").size(), 1u);
}

using PlayLog = BoardTest;

TEST_F(PlayLog, DescribesTheBoardAndHowDeepEachPassengersVehicleLay) {
    Open(TestLevel()
             .Car(kRed, 0, -2.4f)
             .Car(kBlue, 0, -1.2f)
             .Car(kGreen, 0, 0)
             .Car(kRed, 1, 0)
             .Passengers({{kRed, 4}, {kGreen, 4}, {kBlue, 4}, {kRed, 4}}));
    const LevelWinBehavior board = AILogManager::Instance().WinBehavior();
    EXPECT_EQ(board.numberBuses, 4);
    // Green has no blocker, blue has one and the red behind them has two: 0 + 1 + 2 = 3. The other
    // red is free.
    EXPECT_EQ(board.totalRelations, 3);

    Play({3});
    const std::vector<PassengerData> boarded = MapBusManager::ConvertDataPassenger();
    ASSERT_EQ(boarded.size(), 4u);
    EXPECT_EQ(boarded.back().depth, 2);
}

TEST_F(PlayLog, ReportsTheLengthOfALosingStreak) {
    Player().LoseLevel();
    Player().LoseLevel();
    Settle();
    // The length is positive although both levels were lost.
    EXPECT_EQ(AILogManager::Instance().Behavior().winStreak, 2);
}

TEST(MapBusManager, ListsBlockersInVisitingOrderAndWeighsColours) {
    // Row i marks what blocks i, so 0 lists 1 and then, through it, 2. In a ring the list comes
    // round to the vehicle itself.
    const BlockedByMap chain = MapBusManager::ComputeBlockingLevelsByDfs({{0, 1, 0}, {0, 0, 1}, {0, 0, 0}});
    EXPECT_THAT(chain.at(0), ElementsAre(1, 2));
    EXPECT_THAT(MapBusManager::ComputeBlockingLevelsByDfs({{0, 1}, {1, 0}}).at(0), ElementsAre(1, 0));

    const BusData buses[] = {{.id = 1, .colorId = 1}, {.id = 1, .colorId = 1}, {.id = 9, .colorId = 2}};
    // One bit means that both colours weigh the same, although colour 1 has two buses and colour 2
    // has one.
    EXPECT_DOUBLE_EQ(MapBusManager::CalculateWeightedBusEntropy(buses, chain), 1);
    const PassengerData line[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 2}};
    // The first term is the entropy of two passengers of one colour and three of another.
    EXPECT_NEAR(MapBusManager::CalculatePassengerComplexity(line), 0.97095 + 0.01 + 0.25, 1e-5);
}

}  // namespace
}  // namespace lanehop
