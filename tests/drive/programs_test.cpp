// The two programs, run as a user runs them.
#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "drive/script.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

using testing::HasSubstr;

struct Programs : EngineTest {
    struct Outcome {
        int status;
        std::string out, error;
    };

    Outcome Launch(const std::string& commandLine, const std::string& input = {}) {
        EXPECT_TRUE(Files::Write(TempDir() / "in", input));
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../bin";
        const std::string command = fmt::format("cd '{}' && PATH='{}':$PATH && {} <in >out 2>error", TempDir().string(),
                                                programs.string(), commandLine);
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), *Files::Read(TempDir() / "out"), *Files::Read(TempDir() / "error")};
    }
};

TEST_F(Programs, TheGameSaysInOneLineThatItHasNoDisplay) {
    const Outcome outcome = Launch("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER lanehop --data-dir saves");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(std::ranges::count(outcome.error, '\n'), 1) << outcome.error;
}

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
        EXPECT_EQ(outcome.out, "");
    }
}

TEST_F(Programs, TheDriverGoesOnWithStandardInputAfterARestartAndItsCommandLineHolds) {
    const Outcome outcome = Launch("lanehop-drive --scene Gallery -", "# options: --scene None\nrestart\nstate\n");
    ASSERT_EQ(outcome.status, 0) << outcome.error;
    EXPECT_EQ(Json::Parse(outcome.out).Get("scene").AsString(), "Gallery");
}

TEST_F(Programs, TheMeasuresReportWhatTheyTimed) {
    const Outcome drive = Launch("lanehop-drive --level 3 -", "time wait 0.5\nfootprint\nmarathon 2\ntime dance\n");
    EXPECT_EQ(drive.status, 1);
    EXPECT_THAT(drive.error, AllOf(HasSubstr("line 4"), HasSubstr("no command")));
    const std::vector<std::string> lines = drive::SplitLines(drive.out);
    ASSERT_EQ(lines.size(), 4u) << drive.out;
    const Json timed = Json::Parse(lines[0]);
    EXPECT_EQ(timed.Get("frames").AsInt(), 30);
    EXPECT_GT(timed.Get("frameMs").Get("max").AsDouble(), 0);
    EXPECT_GT(timed.Get("triangles").AsInt(), 0);
    EXPECT_GT(Json::Parse(lines[1]).Get("levelBuildMs").AsDouble(), 0);
    EXPECT_EQ(Json::Parse(lines[2]).Get("won").AsInt(), 3);
    EXPECT_EQ(Json::Parse(lines[3]).Get("won").AsInt(), 4);

    const Outcome game = Launch("SDL_VIDEODRIVER=offscreen lanehop --offline --data-dir saves --time-start");
    ASSERT_EQ(game.status, 0) << game.error;
    EXPECT_GT(Json::Parse(game.out).Get("firstFrameMs").AsDouble(), 0);
}

TEST_F(Programs, TheSameSeedAndScriptGiveTheSameGame) {
    std::string script = "ready\n";
    for (int round = 0; round < 6; ++round) script += "monkey 15\nstate\n";
    const auto play = [&](int seed) {
        const Outcome outcome = Launch(fmt::format("lanehop-drive --level 3 --seed {} -", seed), script);
        EXPECT_EQ(outcome.status, 0) << outcome.error;
        return outcome.out;
    };
    const std::string first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

}  // namespace
}  // namespace lanehop
