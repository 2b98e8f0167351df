// The two programs, run as a user runs them.
#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "core/level/data_level.h"
#include "core/level/load_level_extensions.h"
#include "drive/script.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "greedy/games.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

using testing::HasSubstr;

// Runs the built programs through the shell in the test's temporary folder, so a relative path
// such as saves or level.txt lands there.
struct Programs : EngineTest {
    struct Outcome {
        int status;
        std::string out, error;
    };

    // The input goes through a file and both outputs come back from files, so the call returns
    // only when the program has ended. The folder of built programs leads the PATH, which lets
    // command lines name them bare. The shell reads the line, so settings of the environment may
    // stand before the program's name.
    Outcome Launch(const std::string& commandLine, const std::string& input = {}) {
        EXPECT_TRUE(Files::Write(TempDir() / "in", input));
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../bin";
        const std::string command = fmt::format("cd '{}' && PATH='{}':$PATH && {} <in >out 2>error", TempDir().string(),
                                                programs.string(), commandLine);
        const int status = std::system(command.c_str());
        // The shell's result is a wait status, not the exit code: on Linux an exit with 1 arrives
        // as 256, and the macro takes the 1 out of it.
        return {WEXITSTATUS(status), *Files::Read(TempDir() / "out"), *Files::Read(TempDir() / "error")};
    }
};

TEST_F(Programs, TheGameSaysInOneLineThatItHasNoDisplay) {
    // With these variables unset, the game cannot fall back on the display of whoever runs the
    // tests.
    const Outcome outcome = Launch("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER lanehop --data-dir saves");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(std::ranges::count(outcome.error, '\n'), 1) << outcome.error;
}

// Without a sound card (as on the machines that run the tests) the game is silent, and says nothing of it.
TEST_F(Programs, TheGameStartsWithoutAWord) {
    // With --time-start the game ends by itself after reporting its first frame, so the launch
    // returns without anyone closing the window.
    const Outcome outcome =
        Launch("ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen lanehop --offline --data-dir saves --time-start");
    ASSERT_EQ(outcome.status, 0) << outcome.error;
    EXPECT_EQ(outcome.error, "");
}

// Each case is the third line of its script, after a tap and a blank line, so the reported number
// also shows that blank lines are counted. The first tap opens a popup over Gift, which is why
// tapping Gift again is a fault.
TEST_F(Programs, TheDriverFailsOnTheLineAtFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Gift # is covered now", "can be tapped"},
        {"expect popups Other", "popups is [\"PopupSampleChest\"]"},
        {"expect-not scene Gallery", "scene is"},
        {"expect-not nonsense 1", "no member"},
        {"wait-for popups [] 1", "popups is"},
        {"wait soon", "not a number"},
        {"tap", "usage: tap NAME"},
        {"tap \"Open", "never closed"},
        {"dance", "no command"},
    };
    for (const auto& [line, complaint] : cases) {
        const Outcome outcome = Launch("lanehop-drive --scene Gallery -", fmt::format("tap Gift\n\n{}\nstate\n", line));
        EXPECT_EQ(outcome.status, 1) << line;
        EXPECT_THAT(outcome.error, AllOf(HasSubstr("line 3"), HasSubstr(complaint), HasSubstr("\"scene\":")));
        // The state command after the faulty line would have printed something, so an empty output
        // shows that the script stopped there.
        EXPECT_EQ(outcome.out, "");
    }
}

// The script's own options line asks for no scene and the command line for Gallery. Gallery has to
// win, and has to win again in the process that the restart brings up.
TEST_F(Programs, TheDriverGoesOnWithStandardInputAfterARestartAndItsCommandLineHolds) {
    const Outcome outcome = Launch("lanehop-drive --scene Gallery -", "# options: --scene None\nrestart\nstate\n");
    ASSERT_EQ(outcome.status, 0) << outcome.error;
    EXPECT_EQ(Json::Parse(outcome.out).Get("scene").AsString(), "Gallery");
}

// Each answer comes while standard input is still open, also from the fresh process after a restart, which reads on
// where the old one stopped.
TEST_F(Programs, TheDriverAnswersEachLineOfStandardInputAsItArrives) {
    greedy::DriverProcess driver(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../bin/lanehop-drive",
                                 {"--scene", "Gallery"});
    const std::optional<Json> first = driver.Ask("state\n");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Get("scene").AsString(), "Gallery");
    // The restart prints no answer of its own, so the first one to come back is that of the state
    // command after it.
    const std::optional<Json> afterRestart = driver.Ask("restart\nstate\n");
    ASSERT_TRUE(afterRestart);
    EXPECT_EQ(afterRestart->Get("scene").AsString(), "Gallery");
    // One more question after the restart shows that the same pipe still carries both ways.
    EXPECT_TRUE(driver.Ask("state\n"));
}

TEST_F(Programs, TheMonkeyFailsOnABoardWhoseSeatsDoNotMatchItsPassengers) {
    // Colour 1 has a van and a car, ten seats, for eleven passengers.
    ASSERT_TRUE(Files::Write(TempDir() / "level.txt", R"({"lsEntity":{"bus":["1_-1600_200_90_6_0","3_0_1400_90_4_1",)"
                                                      R"("1_-400_-1400_0_4_2"],"passenger0":["1","1","1","1","1",)"
                                                      R"("1","1","1","1","1","1","3","3","3","3"]}})"));
    const Outcome outcome = Launch("lanehop-drive --level 9 --level-file level.txt -", "ready\nmonkey 1\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.error, AllOf(HasSubstr("line 2"), HasSubstr("colour 1 has 10 free seats for 11 passengers"),
                                     HasSubstr("\"passengersLeft\":")));
}

// Three measures print four lines, as the marathon prints one for each level. The unknown command
// comes last, to show that a fault inside time is reported with its line and that what was printed
// before it is kept.
TEST_F(Programs, TheMeasuresReportWhatTheyTimed) {
    const Outcome drive = Launch("lanehop-drive --level 3 -", "time wait 0.5\nfootprint\nmarathon 2\ntime dance\n");
    EXPECT_EQ(drive.status, 1);
    EXPECT_THAT(drive.error, AllOf(HasSubstr("line 4"), HasSubstr("no command")));
    const std::vector<std::string> lines = drive::SplitLines(drive.out);
    ASSERT_EQ(lines.size(), 4u) << drive.out;
    const Json timed = Json::Parse(lines[0]);
    // Half a second of play at 60 frames a second.
    EXPECT_EQ(timed.Get("frames").AsInt(), 30);
    EXPECT_GT(timed.Get("frameMs").Get("max").AsDouble(), 0);
    EXPECT_GT(timed.Get("triangles").AsInt(), 0);
    EXPECT_GT(Json::Parse(lines[1]).Get("levelBuildMs").AsDouble(), 0);
    // The marathon starts at the level of the command line, so its two wins are of levels 3 and 4.
    EXPECT_EQ(Json::Parse(lines[2]).Get("won").AsInt(), 3);
    EXPECT_EQ(Json::Parse(lines[3]).Get("won").AsInt(), 4);

    // The software GL driver, unloaded at exit, leaves behind what the leak check would take for leaks; the tests of a
    // real window keep it loaded and check for leaks there.
    const Outcome game =
        Launch("ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen lanehop --offline --data-dir saves --time-start");
    ASSERT_EQ(game.status, 0) << game.error;
    EXPECT_GT(Json::Parse(game.out).Get("firstFrameMs").AsDouble(), 0);
}

TEST_F(Programs, TheSameSeedAndScriptGiveTheSameGame) {
    std::string script = "ready\n";
    // The state is printed after each of the six bursts, so two games that part midway and end
    // alike still differ in their output.
    for (int round = 0; round < 6; ++round) script += "monkey 15\nstate\n";
    const auto play = [&](int seed) {
        const Outcome outcome = Launch(fmt::format("lanehop-drive --level 3 --seed {} -", seed), script);
        EXPECT_EQ(outcome.status, 0) << outcome.error;
        return outcome.out;
    };
    const std::string first = play(7);
    EXPECT_EQ(play(7), first);
    // Without this, a driver that ignored its seed would pass.
    EXPECT_NE(play(8), first);
}

/// A hand-made board of the journeys, which stays put when the built-in levels are remade.
std::string JourneyBoard(std::string_view name) {
    // The path starts from the test's own executable, so the working folder does not matter: from
    // build/release/tests, three steps up is the root of the sources, and the boards lie under its
    // tests folder.
    const auto tests = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../../../tests";
    return (tests / "journeys/levels" / name).string();
}

// The taps spend vehicles in an order that the solver did not choose, so it has to find a win from
// a board already in play and not only from a fresh one.
TEST_F(Programs, TheSolverWinsAfterCarelessTapsOnBoardsWithObstacles) {
    const struct {
        int level;
        const char* board;
        std::vector<int> taps;
    } cases[] = {
        {80, "belt.txt", {1, 0}},
        {3, "garage.txt", {1, 0}},
        {9, "obstacles.txt", {17, 11}},  // every obstacle
        {9, "special_vehicles.txt", {2, 1}},
    };
    for (const auto& c : cases) {
        std::string script = "ready\n";
        for (const int tap : c.taps) script += fmt::format("tap-vehicle {}\nwait 1\n", tap);
        const Outcome outcome =
            Launch(fmt::format("lanehop-drive --level {} --level-file '{}' -", c.level, JourneyBoard(c.board)),
                   script + "solve\nexpect gameState Win\n");
        EXPECT_EQ(outcome.status, 0) << c.board << ": " << outcome.error;
    }
}

TEST_F(Programs, TheSolverSaysSoWhenALevelCannotBeWon) {
    // Three vehicles wait in the lots that nobody will want for a long time, while the first colour is shut in.
    const auto board =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../../../tests/journeys/levels/jam.txt";
    const Outcome outcome =
        Launch(fmt::format("lanehop-drive --level 12 --level-file '{}' -", board.string()),
               "ready\ntap-vehicle 2\nwait 1\ntap-vehicle 3\nwait 1\ntap-vehicle 4\nwait 1\nsolve\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.error, AllOf(HasSubstr("line 8"), HasSubstr("no win by taps alone")));
}

/// (localId, colour, seats) of those that the level file lists, and not those out of a garage.
std::vector<std::tuple<int, int, int>> VehiclesOf(const Json& state) {
    std::vector<std::tuple<int, int, int>> vehicles;
    for (const Json& vehicle : state.Get("vehicles").Items())
        if (vehicle.Get("localId").AsInt() >= 0)
            vehicles.emplace_back(vehicle.Get("localId").AsInt(), vehicle.Get("color").AsInt(),
                                  vehicle.Get("seats").AsInt());
    return vehicles;
}

/// Gives up the level from its settings and tries it again. From level 41 the play popup first explains Super VIP, the
/// first time it shows.
std::string Retry(int level) {
    // A tap on something that cannot be tapped ends the script, so the explanation is closed only
    // where it shows: for level 29 the step is left out, for 89 and 1001 it is put in. The last
    // tap has no wait after it, so callers go on with ready.
    const std::string explained = level >= 41 ? "wait 1.5\ntap \"Got It\"\nwait 0.5\n" : "";
    return "tap Settings\nwait 0.5\ntap Exit\nwait 0.5\ntap Quit\nwait 0.5\ntap Quit\nwait 0.5\n" + explained +
           "tap \"Try Again\"\n";
}

TEST_F(Programs, BeyondTheLastLevelALoopLevelIsPlayedAndTriedAgain) {
    const Outcome outcome = Launch("lanehop-drive --level 1001 -", "ready\nstate\n" + Retry(1001) + "ready\nstate\n");
    ASSERT_EQ(outcome.status, 0) << outcome.error;
    const std::vector<std::string> states = drive::SplitLines(outcome.out);
    ASSERT_EQ(states.size(), 2u);
    // The retry has to bring the same vehicles in the same order, while the level number stays
    // 1001 and does not turn into that of the loop level played.
    const auto first = VehiclesOf(Json::Parse(states[0])), again = VehiclesOf(Json::Parse(states[1]));
    EXPECT_EQ(Json::Parse(states[1]).Get("level").AsInt(), 1001);
    EXPECT_EQ(again, first);

    // Finds which loop level was played by comparing its vehicles with those of each level from
    // 400 to 699. The order may differ between file and state, so any permutation counts. No match
    // would mean that something else was played, and two or more that these three values do not
    // tell the levels apart.
    std::vector<int> alike;
    for (int loop = 400; loop < 700; ++loop) {
        using namespace LoadLevelExtensions;
        const std::string name = std::to_string(loop);
        const auto level = Data_Level::Parse(Decompress(name, LoadLocalLevelData(kBuiltInVersion, name).value()), name);
        std::vector<std::tuple<int, int, int>> vehicles;
        for (const Data_Bus& bus : level->Records<Data_Bus>(Data_Level::BUS))
            vehicles.emplace_back(bus.localId, bus.color, bus.weight);
        if (std::ranges::is_permutation(vehicles, first)) alike.push_back(loop);
    }
    EXPECT_EQ(alike.size(), 1u) << "level 1001 plays none of the loop levels, or cannot be told from several";
}

TEST_F(Programs, AVipLevelIsWonOnARetryWithoutItsVip) {
    // One level below 41 and one above it, so the retry is played both without and with the
    // explanation in its way.
    for (const int level : {29, 89}) {
        const Outcome outcome = Launch(fmt::format("lanehop-drive --level {} -", level),
                                       fmt::format("ready\n{}ready\nsolve\nexpect gameState Win\n", Retry(level)));
        EXPECT_EQ(outcome.status, 0) << "level " << level << ": " << outcome.error;
    }
}

}  // namespace
}  // namespace lanehop
