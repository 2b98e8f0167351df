// The game's calendar moved under it: time that passes while the app is away, and the phone's clock set forward or back
// while the server keeps true time, across a midnight, a Monday 00:00, the end of the adventure's season and the end
// of the live events, with the server up, stopped or out of reach. After each jump no countdown shows below zero,
// every event whose end has passed has moved on from the state and end it had, and a day's rewards claimed before a
// jump back are not dealt again.
#include <cstdlib>
#include <regex>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

/// The driver's clock starts on Monday 2026-01-05 at 12:00 UTC; the events of the first login end on the Thursday at
/// 12:00, the adventure's season on the next Monday at 00:00.
constexpr int kToMidnight = 12 * 3600;
constexpr int kToThursdayNoon = 3 * 86400;
constexpr int kToMonday = 6 * 86400 + 12 * 3600;

/// The day's card, won and its reward claimed, from home.
constexpr char kWinTheCard[] =
    "tap DailyLogin\nwait-for popups PopupDailyLogin\nwait 1\nscratch-card\nwait-for buttons Claim\nwait 0.3\n"
    "tap Claim\nwait 4\ntap Close\nwait 1\n";

/// The rewards of a day, which none of the jumps may deal twice.
constexpr std::string_view kDailyRewards[] = {"DailyRewardMinigame", "DailyRewardChest", "LuckyWheel", "DailyRanking",
                                              "WeeklyRanking"};

struct Jump {
    std::string name;
    std::string before;  // from home, with the login's popups closed
    std::string jump;    // in a new launch, after which every check holds
    bool dealsNoDailyReward = false;
};

/// A countdown's text, from "2d 17h" to "00:54", read for a minus sign (and a discount's "-90%" is none).
bool ShowsBelowZero(const std::string& text) {
    static const std::regex kNegative(R"((^|\s)-\s*\d+\s*([dhms]\b|:)|:-\s*\d)");
    return std::regex_search(text, kNegative);
}

/// Empty if every event that had ended by `after`'s time has moved on from what `before` showed; else the first that
/// has not. An end of 0 or of the far future is no end.
std::string Stuck(const Json& before, const Json& after) {
    constexpr std::int64_t kFarFuture = 4'000'000'000;
    constexpr std::int64_t kSecondsToMoveOn = 3;
    const std::int64_t now = after["gameTime"].AsInt64();
    for (const Json& was : before["events"].Items()) {
        const std::int64_t end = was["endTime"].AsInt64();
        if (end <= 0 || end >= kFarFuture || end > now - kSecondsToMoveOn) continue;
        for (const Json& is : after["events"].Items()) {
            if (is["name"] != was["name"]) continue;
            if (is["state"] == was["state"] && is["endTime"] == was["endTime"])
                return fmt::format("{} is still {} with its end {} passed at {}", was["name"].AsString(),
                                   was["state"].AsString(), end, now);
        }
    }
    return {};
}

struct TimeJumps : EngineTest {
    /// The states that the script printed. The first launch sets the save to a level where every event runs.
    std::vector<Json> Run(const std::string& name, const std::string& script, const std::filesystem::path& folder,
                          int launch) {
        const auto driver = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../bin/lanehop-drive";
        const std::filesystem::path file = folder / fmt::format("{}.script", launch),
                                    out = folder / fmt::format("{}.out", launch),
                                    err = folder / fmt::format("{}.err", launch);
        EXPECT_TRUE(Files::Write(file, script));
        const int status = std::system(
            fmt::format("'{}' --backend {} --data-dir '{}' --trail '{}' '{}' > '{}' 2> '{}'", driver.string(),
                        launch == 0 ? "--progress 40" : "", (folder / "saves").string(),
                        (folder / fmt::format("{}.trail", launch)).string(), file.string(), out.string(), err.string())
                .c_str());
        EXPECT_EQ(status, 0) << name << ":\n" << Files::Read(err).value_or("");
        std::vector<Json> states;
        const std::string text = Files::Read(out).value_or("");
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != text.npos; start = end + 1)
            states.push_back(Json::Parse(std::string_view(text).substr(start, end - start)));
        return states;
    }

    /// The day's rewards that a trail holds.
    static std::vector<std::string> DailyRewards(const std::filesystem::path& trail) {
        std::vector<std::string> dealt;
        const std::string text = Files::Read(trail).value_or("");
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != text.npos; start = end + 1) {
            const Json line = Json::Parse(std::string_view(text).substr(start, end - start));
            if (!line.Contains("promise")) continue;
            const std::string why = line["promise"]["why"].AsString();
            if (std::ranges::find(kDailyRewards, why) != std::end(kDailyRewards)) dealt.push_back(why);
        }
        return dealt;
    }
};

TEST_F(TimeJumps, NoCountdownBelowZeroNoEventStuckAndNoDailyRewardTwice) {
    const struct {
        const char* name;
        int seconds;
    } moments[] = {{"midnight", kToMidnight - 5},
                   {"the live events' end", kToThursdayNoon - 5},
                   {"Monday 00:00 and the season's end", kToMonday - 5}};
    std::vector<Jump> rows;
    for (const auto& [moment, seconds] : moments) {
        // Time passes while the app is away, with the server up and stopped.
        rows.push_back({fmt::format("{}, away, server up", moment), "", fmt::format("skip-time {}\n", seconds)});
        rows.push_back({fmt::format("{}, away, server stopped", moment), "",
                        fmt::format("backend-stop\nskip-time {}\n", seconds)});
        // The phone's clock set on: the server's time holds where there is one.
        rows.push_back(
            {fmt::format("{}, phone set on, server up", moment), "", fmt::format("clock-forward {}\n", seconds)});
        rows.push_back({fmt::format("{}, phone set on, offline", moment), "",
                        fmt::format("offline\nclock-forward {}\n", seconds)});
    }
    // Back across midnight to a day whose card was won, after the next day's was won too.
    const std::string twoCards = fmt::format("{}skip-time 86400\nrestart\nsettle-home\n{}", kWinTheCard, kWinTheCard);
    const std::string wonAlready = "settle-home\nexpect-event WrapperDailyLogin state CardWon\n";
    rows.push_back({"midnight back, server up", twoCards, "clock-back 50000\n" + wonAlready, true});
    rows.push_back({"midnight back, offline", twoCards, "offline\nclock-back 50000\n" + wonAlready, true});
    // Offline with the phone set on to the next day; then the server's time takes the day back.
    rows.push_back({"midnight on offline, then the server's time", "",
                    fmt::format("offline\nclock-forward {}\nsettle-home\nonline\nrestart\n", kToMidnight + 60)});

    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Jump& jump = rows[row];
        const std::filesystem::path folder = TempDir() / std::to_string(row);
        std::filesystem::create_directories(folder);
        std::vector<Json> states = Run(jump.name, fmt::format("settle-home\n{}state\n", jump.before), folder, 0);
        const std::vector<Json> after =
            Run(jump.name, fmt::format("{}wait 12\nstate\nsettle-home\nwait 3\nstate\n", jump.jump), folder, 1);
        states.insert(states.end(), after.begin(), after.end());
        ASSERT_EQ(states.size(), 3u) << jump.name;
        for (const Json& state : states)
            for (const Json& text : state["texts"].Items())
                EXPECT_FALSE(ShowsBelowZero(text.AsString())) << jump.name << ": " << text.AsString();
        EXPECT_EQ(Stuck(states[0], states[2]), "") << jump.name;
        if (jump.dealsNoDailyReward)
            EXPECT_EQ(DailyRewards(folder / "1.trail"), std::vector<std::string>()) << jump.name;
    }
}

}  // namespace
}  // namespace lanehop
