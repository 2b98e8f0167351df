/*
 * Tests how the client treats what the server sends and what it tells the server about itself.
 * Account records pass through the message reader and its rules, and are adopted or refused
 * depending on their sequence and fields. Other tests drive the network behavior through launches
 * and a pause, parse server addresses and cut level previews. Player data, preferences and
 * settings are shared state; the fixture reloads the settings at the end because tests write to
 * them.
 */
#include "app/server/account_messages.h"
#include "app/server/p_network_behavior.h"
#include "app/server/screenshot_handler.h"
#include "app/server/server_choice.h"
#include "core/level/level_messages.h"
#include "core/level/load_level_extensions.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "engine/loop/application.h"
#include "net/recording_session.h"
#include "net/session/v_client_manager.h"
#include "player/player_test.h"
#include "player/records/record_rules.h"

namespace lanehop {
namespace {

class Server : public PlayerTest {
protected:
    ~Server() override { ReloadSettings(); }

    /// Through the door every server message takes. Whether it passed.
    static bool Sync(std::string_view clientData) {
        // Registration and rules are set again on each call, so a test can call this at any point,
        // also after a restart. Only a JsonError counts as a refusal; any other exception fails
        // the test.
        VClientManager& messages = VClientManager::Instance();
        messages.Register<SCUpdateAllData>();
        messages.SetRecordRules(GameRecordRules());
        try {
            messages.Read("sc_update_all_data", Json::Parse(fmt::format(R"({{"clientData": {}}})", clientData)))
                ->OnData();
            return true;
        } catch (const JsonError&) {
            return false;
        }
    }
};

TEST_F(Server, RecordsAreAdoptedOnlyAtAGreaterSequence) {
    int replaced = 0;
    Messenger::Subscribe<PlayerDataReplaced>(owner.Bind([&] { ++replaced; }));
    ClientData::SetUserInfo({.code = 5, .displayName = "Local"});
    ClientData::SetSequence(7);
    // This text is a format string: doubled braces become single ones and the lone pair takes the
    // sequence.
    static constexpr char kRecords[] =
        R"({{"sequence": {}, "userInfo": {{"code": 5, "displayName": "Far", "lastTimeLogin": 3}},
                                    "levelData": {{"currentLevel": 30, "gold": 0, "boosterFreeUsageTimeByName": {{}},
                                                  "dayCreateAccount": 20, "lastTimeOffline": 99}}}})";

    // Sequence 7 equals the local one, so level and name stay local. The last time offline, the
    // day of the account and the last login are still taken over, and no replacement is announced.
    Sync(fmt::format(kRecords, 7));
    EXPECT_EQ(GameContext::LevelCurrent(), 1);
    EXPECT_EQ(Player().Data().lastTimeOffline, 99);
    EXPECT_EQ(Player().Data().dayCreateAccount, 20);
    EXPECT_EQ(ClientData::UserInfo().displayName, "Local");
    EXPECT_EQ(ClientData::UserInfo().lastTimeLogin, 3);
    EXPECT_EQ(replaced, 0);

    // One above the local sequence is enough: 8 against 7 brings in the whole record and announces
    // it once.
    Sync(fmt::format(kRecords, 8));
    EXPECT_EQ(GameContext::LevelCurrent(), 30);
    EXPECT_EQ(ClientData::UserInfo().displayName, "Far");
    EXPECT_EQ(ClientData::Sequence(), 8);
    EXPECT_EQ(replaced, 1);

    // A greater sequence without level data or user info leaves the held ones in place.
    Sync(R"({"sequence": 9})");
    EXPECT_EQ(GameContext::LevelCurrent(), 30);
    EXPECT_EQ(ClientData::UserInfo().code, 5);
}

TEST_F(Server, ARecordThatBreaksTheRulesIsRefusedWholeAndTheLocalOneStands) {
    ClientData::SetUserInfo({.code = 5, .displayName = "Local"});
    Player().SaveLevel(6);
    Player().SetGold(20);
    // Just the members, without the outer braces, so that it can be spliced into a record by the
    // format strings below.
    constexpr char kGood[] = R"("currentLevel": 9, "gold": 40, "boosterFreeUsageTimeByName": {"SortBooster": 2})";
    const struct {
        const char* levelData;
        const char* why;
    } hostile[] = {
        {R"({})", "no fields"},
        {R"({"currentLevel": -5, "gold": 40, "boosterFreeUsageTimeByName": {}})", "level below 1"},
        {R"({"currentLevel": "9", "gold": 40, "boosterFreeUsageTimeByName": {}})", "level as text"},
        {R"({"currentLevel": 9, "gold": -1000000, "boosterFreeUsageTimeByName": {}})", "gold below 0"},
        {R"({"currentLevel": 9, "gold": 1e308, "boosterFreeUsageTimeByName": {}})", "gold out of range"},
        {R"({"currentLevel": 9, "gold": 2147483647, "boosterFreeUsageTimeByName": {}})", "gold past any purchase"},
        {R"({"currentLevel": 2000000000, "gold": 40, "boosterFreeUsageTimeByName": {}})", "level past any play"},
        {R"({"currentLevel": 9, "gold": 40, "boosterFreeUsageTimeByName": {"SortBooster": -7}})", "booster below 0"},
        {R"({"currentLevel": 9, "gold": 40, "boosterFreeUsageTimeByName": {"Nope": 1}})", "unknown booster"},
        {R"({"currentLevel": 9, "gold": 40, "boosterFreeUsageTimeByName": {}, "winStreak": -1})", "count below 0"},
    };
    // Around a good player record: past what the next save can raise, and a profile no play reaches.
    const std::string hostileBundles[] = {
        R"("sequence": 1000000001)",
        R"("sequence": 1000000000, "userInfo": {"code": 5, "avatar_id": 2147483647})",
        R"("sequence": 1000000000, "userInfo": {"code": 5, "frame_id": 12})",
        R"("sequence": 1000000000, "userInfo": {"code": 5, "vipPoint": 2147483647})",
    };
    // The level data is good in each of these, so the refusal must come from the part around it.
    for (const std::string& bundle : hostileBundles)
        EXPECT_FALSE(Sync(fmt::format(R"({{{}, "levelData": {{{}}}}})", bundle, kGood))) << bundle;
    for (const auto& c : hostile) {
        EXPECT_FALSE(Sync(fmt::format(R"({{"sequence": 1000000000, "levelData": {}}})", c.levelData))) << c.why;
        // The bad user code sits beside good level data, which must not be adopted on its own:
        // level, gold, sequence and name all stay as they were.
        EXPECT_FALSE(
            Sync(fmt::format(R"({{"sequence": 1000000000, "userInfo": {{"code": -1}}, "levelData": {{{}}}}})", kGood)))
            << "a user code below 1";
        EXPECT_EQ(GameContext::LevelCurrent(), 6) << c.why;
        EXPECT_EQ(Player().Data().gold, 20) << c.why;
        EXPECT_EQ(ClientData::Sequence(), 0) << c.why;
        EXPECT_EQ(ClientData::UserInfo().displayName, "Local") << c.why;
    }
    // The restart shows that the refused records did not reach the stored copy either.
    Restart();
    EXPECT_EQ(GameContext::LevelCurrent(), 6);
    EXPECT_EQ(Player().Data().gold, 20);

    // The same sequence as in the refused records now passes, so those were turned down for their
    // fields and not for their sequence.
    EXPECT_TRUE(Sync(fmt::format(R"({{"sequence": 1000000000, "levelData": {{{}}}}})", kGood)));
    EXPECT_EQ(GameContext::LevelCurrent(), 9);
    EXPECT_EQ(Player().Data().gold, 40);
}

TEST_F(Server, AProfileWithNoCodeKeepsWhatItGainedOffline) {
    // Sequence 0 does not exceed the local one and 100 does; both must give the same merge. Code
    // 77 and frame 2 come from the server, while avatar, name, points and the removed ads remain
    // from the local profile.
    for (const int sequence : {0, 100}) {
        ClientData::SetUserInfo({.avatar_id = 4, .displayName = "Local", .vipPoint = 20, .isRemoveAds = 1});
        Sync(fmt::format(R"({{"sequence": {}, "userInfo": {{"code": 77, "frame_id": 2}}}})", sequence));
        const UserInfo expected{
            .code = 77, .avatar_id = 4, .frame_id = 2, .displayName = "Local", .vipPoint = 20, .isRemoveAds = 1};
        EXPECT_EQ(ToJson(ClientData::UserInfo()), ToJson(expected)) << sequence;
    }
}

TEST_F(Server, OnlyAnUpdateOfTheAppDropsTheDownloadedLevels) {
    phone.network.reachable = false;
    auto& link = Root().AddChild("Link").Add<PNetworkBehavior>();
    const struct {
        const char* app;
        // The version sent is the greater of the stored one and 324: 300 gives 324 and 330 gives
        // 330. The order of the rows matters, as each launch is compared with the app version
        // before it. Going back to 1.8.0 keeps the files, and 1.10.0 then counts as newer, though
        // as text it sorts below 1.8.0.
        int stored, sentVersion, sentFiles;
    } launches[] = {{"1.9.0", 0, 324, 1},
                    {"1.9.0", 330, 330, 1},
                    {"1.9.0", 300, 324, 1},
                    {"1.8.0", 330, 330, 1},
                    {"1.10.0", 330, 324, 0}};
    ASSERT_TRUE(Files::Write(LoadLevelExtensions::ServerLevelPath(5), "text"));
    for (const auto& launch : launches) {
        // A new recorder for each launch makes the first message it holds the one from this
        // launch.
        RecordingSession session;
        Settings().version = launch.app;
        Prefs::SetInt(kLevelVersionKey, launch.stored);
        link.DoCheckLevel();
        RunFrames(1);
        const Json check = session.Sent("cs_check_all_levels").at(0);
        EXPECT_EQ(check["last_version"].AsInt(), launch.sentVersion) << launch.app << " " << launch.stored;
        EXPECT_EQ(check["max_level_get_from_server"].AsInt(), launch.sentFiles) << launch.app;
    }
}

TEST_F(Server, OnReturningTheDevicesTimeIsTakenOnlyOnceTheServerProvesOutOfReach) {
    phone.network.reachable = false;
    WireClock();
    Root().AddChild("Link").Add<PNetworkBehavior>();
    const std::int64_t before = WrapperTime::CurrentSecond();

    Application::SetFocused(false);
    Application::SetPaused(true);
    // An hour passes while the app is paused. On return the game clock first stands where it was,
    // and moves on by the 3600 seconds only after the attempt to reach the server has had time to
    // fail.
    WallClock::Skip(3600);
    Application::SetPaused(false);
    Application::SetFocused(true);
    EXPECT_EQ(WrapperTime::CurrentSecond(), before);
    RunSeconds(0.6);
    EXPECT_GE(WrapperTime::CurrentSecond(), before + 3600);
}

TEST_F(Server, AddressesAreChecked) {
    UseServer("example.test");
    EXPECT_EQ(Settings().serverTcpPort, 11116);
    UseServer("[::1]:80");
    EXPECT_EQ(Settings().serverHost, "::1");
    EXPECT_EQ(Settings().serverTcpPort, 80);
    // These are an empty host, an empty or non-numeric remainder, ports on either side of 1 to
    // 65535, a space in the host and a scheme in front.
    for (const char* bad : {"", ":80", "a:", "a:0", "a:65536", "a b", "ws://a"})
        EXPECT_THROW(UseServer(bad), std::invalid_argument) << bad;
}

TEST_F(Server, APreviewIsCutToTheBoard) {
    const struct {
        int width, height, previewHeight;
    } screens[] = {{1080, 2400, 368}, {1440, 3200, 560}, {2400, 1080, 368}};
    for (const auto& screen : screens) {
        const Picture preview = ScreenshotHandler::Instance().PreviewOf(Picture(screen.width, screen.height));
        EXPECT_EQ(preview.width, 432) << screen.width;
        EXPECT_EQ(preview.height, screen.previewHeight) << screen.width;
    }
}

}  // namespace
}  // namespace lanehop
