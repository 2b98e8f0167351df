/*
 * Checks how a player's records behave over a server sync, a restart, a new day, a burst of saves
 * and damaged stored text. A small race event serves as the example: its data, its message to the
 * server, and a wrapper whose hooks log their calls for the tests to compare. The tests reach the
 * wrapper through Race(), letting pending work finish with Settle() and loading the records again
 * with Restart().
 */
#include <gmock/gmock.h>

#include "net/recording_session.h"
#include "player/player_test.h"
#include "player/records/client_data.h"
#include "player/records/wrapper_event.h"

namespace lanehop {
namespace {

using testing::ElementsAre;
using Records = PlayerTest;

struct RaceData : EData {
    int score = 0;
};
BOOST_DESCRIBE_STRUCT(RaceData, (EData), (score))

struct CSRaceUpdate : CSEvent<RaceData> {};

struct WrapperRace : WrapperEvent<WrapperRace, RaceData, CSRaceUpdate> {
    std::optional<RaceData> OnInitClient() override { return RaceData{}; }
    void OnInitNewDay() override { steps.push_back("new day"); }
    void OnInitializeComplete() override { steps.push_back("loaded"); }
    void OnSyncFromServerComplete() override { steps.push_back("synced"); }

    // A restart makes a new wrapper, so this holds just the steps since the last one.
    std::vector<std::string> steps;
};

WrapperRace& Race() { return GameDataCenter::GetOrCreate<WrapperRace>(); }

// The end time is set to the score, so a test can tell which record it was taken from. The fields
// from EData are assigned separately because a designated initializer can't name a base's members.
RaceData MakeRace(int id, int sequence, int score) {
    RaceData race{.score = score};
    race.id = id;
    race.sequence = sequence;
    race.endTime = score;
    return race;
}

TEST_F(Records, AnEventKeepsItsOwnRecordOnlyWhenThatIsNewerAndOfTheSameRun) {
    constexpr int kOurs = 1, kTheirs = 2;
    const struct {
        // Ours is run 1 at sequence 9. At an equal 9 the server's record wins, at 4 ours stays,
        // and for run 2 the server's wins although 4 is lower. The result is one above the
        // winner's sequence: 10, 10 and 5.
        int serverId, serverSequence, score, sequence;
    } cases[] = {{1, 9, kTheirs, 10}, {1, 4, kOurs, 10}, {2, 4, kTheirs, 5}};
    for (const auto& c : cases) {
        Race().data = MakeRace(1, 9, kOurs);
        Race().SyncFromServer(MakeRace(c.serverId, c.serverSequence, kTheirs));
        EXPECT_EQ(Race().Data()->score, c.score);
        EXPECT_EQ(Race().Data()->sequence, c.sequence);
        // The end time is the server's even where our score is kept, as in the second case.
        EXPECT_EQ(Race().Data()->endTime, kTheirs);
    }
}

TEST_F(Records, AnEventBeginsEachDayOnceAndAnnouncesItsBubbleAtASync) {
    Race();
    Restart();
    EXPECT_THAT(Race().steps, ElementsAre("loaded"));

    Restart(WrapperTime::SecondOneDay);
    Messenger::Subscribe(typeid(IBubble), owner.Bind([](Object* event) {
        dynamic_cast<WrapperRace&>(*event).steps.push_back("bubble");
    }));
    // Syncing a copy of the wrapper's own record changes no score, so the steps alone show what a
    // sync sets off.
    Race().SyncFromServer(RaceData(*Race().Data()));
    EXPECT_THAT(Race().steps, ElementsAre("new day", "loaded", "synced", "bubble"));
}

TEST_F(Records, AnEventsBurstIsOneWriteAndOneMessageEvenIfItEndsMeanwhile) {
    Race();
    // Lets the work set off by creating the wrapper finish before the session starts recording.
    Settle();
    RecordingSession server;
    int announcements = 0;
    Messenger::Subscribe<WrapperRace>(owner.Bind([&] { ++announcements; }));
    ClientData::SetUserInfo({.code = 4711});

    for (int i = 0; i < 3; ++i) {
        ++Race().data->score;
        Race().SaveAndSend();
    }
    // The event goes away while its save is still pending; the write and the message must go out
    // all the same.
    GameDataCenter::Remove<WrapperRace>();
    Settle();

    ASSERT_THAT(server.events, ElementsAre("CSRaceUpdate"));
    const Json& sent = server.payloads[0].Get("eventData");
    EXPECT_EQ(sent.Dump(), Prefs::GetString("RaceData"));
    EXPECT_EQ(sent["sequence"].AsInt(), 4);
    // The score rises from 0 three times, so the single message carries the last state, not the
    // first.
    EXPECT_EQ(sent["score"].AsInt(), 3);
    EXPECT_EQ(sent["code"].AsInt(), 4711);
    EXPECT_EQ(announcements, 1);
}

TEST_F(Records, AnUnreadableOneIsSetAsideAndStartsAfresh) {
    const std::string keys[] = {"PlayerData",        "userInfo", "LiveData",
                                "LevelTrackingData", "RaceData", "vespar_sc_remote_config"};
    // One text is cut off and can't be parsed; the other is valid JSON, but an array where a
    // record needs an object.
    const std::string damaged[] = {R"({"gold": 12)", "[1]"};
    for (const std::string& text : damaged) {
        // Pending saves must land first, or they could replace the damaged text before the restart
        // reads it.
        Settle();
        for (const std::string& key : keys) Prefs::SetString(key, text);
        Restart();

        EXPECT_EQ(GameContext::LevelCurrent(), 1);
        EXPECT_EQ(Lives().Data().lives, 10);
        EXPECT_TRUE(Race().Data());
        EXPECT_THAT(Prefs::TakeNotice(), testing::HasSubstr("started afresh"));
    }
    // A text kept before is never written over.
    for (const std::string& key : keys) {
        EXPECT_EQ(Prefs::GetString(key + ".unreadable"), damaged[0]) << key;
        EXPECT_EQ(Prefs::GetString(key + ".unreadable-2"), damaged[1]) << key;
    }
}

TEST_F(Records, AChangeToTheProfileSurvivesARestart) {
    ClientData::ChangeUserInfo([](UserInfo& user) { user.vipPoint += 5; });
    Restart();
    EXPECT_EQ(ClientData::UserInfo().vipPoint, 5);
    EXPECT_FALSE(ClientData::UserInfo().displayName);
}

}  // namespace
}  // namespace lanehop
