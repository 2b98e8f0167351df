// The game killed with SIGKILL at random moments of play, again and again on one data folder. Each next launch must
// work, find the progress that was reached at most a second before the kill, and find nothing that was never reached
// (a reward paid twice shows as gold or boosters the game never held). A handful of kills by default; for more:
//   LANEHOP_KILLS=200 build/release/tests/drive_tests --gtest_filter='Kills.*'
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kDefaultKills = 5;
constexpr int kFramesOfGrace = 60;  // one second of play
constexpr auto kLongestLaunch = 30s;

/// Wins, and random play in between: the win popup's buttons, claims, ads, the back key, pauses.
std::string PlayScript() {
    std::string script;
    for (int round = 0; round < 40; ++round) script += "monkey 15\nready\nsolve\nmonkey 40\n";
    return script;
}

/// One line of a trail: the frame it was written after, and the progress then (null before the saves are loaded).
struct Mark {
    std::int64_t frame;
    std::string progress;
};

std::vector<Mark> ReadTrail(const std::filesystem::path& file) {
    std::vector<Mark> marks;
    const std::string text = Files::Read(file).value_or("");
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != text.npos; start = end + 1) {
        const Json line = Json::Parse(std::string_view(text).substr(start, end - start));
        marks.push_back({line.Get("frame").AsInt64(), line.Get("progress").Dump()});
    }
    return marks;
}

/// Empty if the progress found on launch fits the trail of the run before it; else what is wrong.
std::string Judge(const std::vector<Mark>& before, const std::string& found, bool killed) {
    if (before.empty()) return {};
    const auto held = std::ranges::find(before.rbegin(), before.rend(), found, &Mark::progress);
    if (held == before.rend()) return "it was never reached";
    // The found progress held until the first later line that differs, or to the end.
    const auto changed =
        std::find_if(held.base(), before.end(), [&](const Mark& mark) { return mark.progress != found; });
    if (changed == before.end()) return {};
    if (!killed) return "a quit should have kept the last progress, " + before.back().progress;
    const std::int64_t behind = before.back().frame - changed->frame;
    if (behind > kFramesOfGrace) return fmt::format("it is {} frames behind {}", behind, before.back().progress);
    return {};
}

struct Kills : EngineTest {
    std::filesystem::path data = TempDir() / "saves";

    pid_t Launch(int round, std::uint64_t seed) {
        const auto driver = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../bin/lanehop-drive";
        const std::string trail = TrailOf(round).string(), seedText = std::to_string(seed);
        const std::filesystem::path out = TempDir() / fmt::format("{}.out", round);
        const pid_t child = fork();
        if (child == 0) {
            const int in = open((TempDir() / "script").c_str(), O_RDONLY);
            const int sink = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(in, STDIN_FILENO);
            dup2(sink, STDOUT_FILENO);
            dup2(sink, STDERR_FILENO);
            execl(driver.c_str(), driver.c_str(), "--data-dir", data.c_str(), "--trail", trail.c_str(), "--seed",
                  seedText.c_str(), "-", nullptr);
            _exit(127);
        }
        return child;
    }

    std::filesystem::path TrailOf(int round) const { return TempDir() / fmt::format("{}.trail", round); }

    /// The progress of the first line that has one, once it is written.
    std::optional<std::string> LaunchedProgress(int round, pid_t child) {
        for (const auto until = Clock::now() + kLongestLaunch; Clock::now() < until; std::this_thread::sleep_for(5ms)) {
            for (const Mark& mark : ReadTrail(TrailOf(round)))
                if (mark.progress != "null") return mark.progress;
            if (waitpid(child, nullptr, WNOHANG) == child) return std::nullopt;
        }
        return std::nullopt;
    }

    std::string Output(int round) const { return Files::Read(TempDir() / fmt::format("{}.out", round)).value_or(""); }

    static int KillCount() {
        const char* asked = std::getenv("LANEHOP_KILLS");
        return asked ? std::atoi(asked) : kDefaultKills;
    }
};

TEST_F(Kills, EachNextLaunchFindsWhatWasReachedAndNothingMore) {
    ASSERT_TRUE(Files::Write(TempDir() / "script", PlayScript()));
    Rng random(std::random_device{}());
    const int kills = KillCount();
    int killed = 0, ended = 0;
    bool lastWasKilled = false;
    std::string reached;
    for (int round = 0;; ++round) {
        ASSERT_LT(round, 4 * kills + 10) << "the runs keep ending by themselves";
        const pid_t child = Launch(round, random.Range(1, 1'000'000));
        const std::optional<std::string> found = LaunchedProgress(round, child);
        ASSERT_TRUE(found) << "launch " << round << " did not load the saves:\n" << Output(round);
        if (round > 0) {
            const std::string fault = Judge(ReadTrail(TrailOf(round - 1)), *found, lastWasKilled);
            ASSERT_EQ(fault, "") << "launch " << round << " found " << *found;
        }
        // The last launch only checks the kill before it.
        if (killed < kills) std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(0, 1500)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (killed == kills) break;

        lastWasKilled = WIFSIGNALED(status);
        lastWasKilled ? ++killed : ++ended;
        // A script that ran into a screen it did not expect is no fault; an exception in the game is.
        if (!lastWasKilled) ASSERT_EQ(Output(round).find("exception"), std::string::npos) << Output(round);
        if (const std::vector<Mark> trail = ReadTrail(TrailOf(round)); !trail.empty()) reached = trail.back().progress;
    }
    for (const auto& entry : std::filesystem::directory_iterator(data))
        EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
    std::cout << fmt::format("{} kills, {} runs that ended by themselves; reached {}\n", killed, ended, reached);
}

}  // namespace
}  // namespace lanehop
