// The game killed with SIGKILL at random moments of play, again and again on one data folder: while it buys through
// the stand-in store, claims events' chests, watches rewarded ads, spends boosters and wins levels. Each next launch
// must work and hold the start plus exactly the promises that were committed: the driver's trail notes the progress
// after every frame and each move of gold or boosters that the game logged with its reason in it, so every change of
// the progress must be what a promise made it, and the next launch must find the progress of the killed run as it
// stood at most a second before the kill (a reward paid twice shows as gold or boosters that were never held). Every
// purchase that the store took payment for is granted once, by the next start if the kill came first: a grant counts
// only where the next launch found it, so one that a kill undid must be granted again, and one that was kept must not.
// Half the kills fall soon after a promise, while money moves, and every commit of the saves is followed by a pause,
// so that kills land between the commits of one frame too. A handful of kills by default; for more:
//   LANEHOP_KILLS=300 build/release/tests/drive_tests --gtest_filter='Kills.*'
#include <chrono>
#include <csignal>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <span>
#include <thread>

#include <fcntl.h>
#include <fmt/ranges.h>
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
constexpr int kLongestRunMs = 3000;
/// Half the kills are aimed: they fall within this long after the run's first promise, while it grants, pays a claim
/// or spends, and the run waits this much longer for one.
constexpr int kLongestAimMicroseconds = 200'000;
constexpr int kLongestWaitForAPromiseMs = 6000;
/// Each commit of the saves is followed by this long a pause, so that a kill falls after a commit within a frame, and
/// before the next, as often as anywhere else.
constexpr char kSavePauseMs[] = "25";
constexpr int kFirstBoosterUses = 1;
/// Home, the shop and the events come in with these, and the first wins already fill the events' chests.
constexpr char kFirstLaunch[] = "--progress 36";

/// Ways from home to where money moves. A way that meets another screen ends the run, which is no fault; random play
/// after it claims what the events offer, taps the boosters and the ads' buttons, and buys, while the store answers
/// each purchase "Buy", "Cancel" or with a failure.
constexpr std::string_view kWays[] = {
    // A travel class and a pack of gold, through the store.
    "tap Shop\nwait 1\ntap BuyEconomyClass\nwait 3\n",
    "tap Shop\nwait 1\ndrag 270 1000 270 100\nwait 1\ndrag 270 1000 270 100\nwait 1\ntap $1.99\nwait 3\n",
    // Boosters spent, or bought with gold once they run out, and a win for the events' points and the chests.
    "tap Play\nwait 1\ntap Play\nwait-for scene GameScene\nready\ntap Shuffle\nwait 1.5\ntap Sort\nwait 1.5\nsolve\n",
    "tap Play\nwait 1\ntap Play\nwait-for scene GameScene\nready\nsolve\n"
    "wait-for buttons Next\nwait 4\ntap Next\nwait 3\n",
    // A rewarded ad for the wheel's spin, and the day's card with its reward.
    "tap LuckyWheel\nwait 1.5\ntap SpinAds\nwait 1\nad-watch\nwait 8\n",
    "tap DailyLogin\nwait 1.5\nscratch-card\nwait 1\ntap Claim\nwait 3\n",
    // The events' chests, floors, tracks and prizes, the wallet, the lives and the rankings' rewards.
    "tap PinataParty\nwait 2.5\ntap Claim\nwait 3\n",
    "tap RescueBus\nwait 3\n",
    "tap AdventureBar\nwait 2\n",
    "tap TripWallet\nwait 1.5\n",
    "tap LastJump\nwait 2\n",
    "tap Lives\nwait 1\n",
    "tap Leaderboard\nwait 2\n",
    // A day on: the rankings' and races' ends with their rewards, and a new day's card, ladder and spins.
    "skip-time 86400\nsettle-home\ntap Leaderboard\nwait 2\n",
};

/// One launch's script: the login's popups closed, a way to where money moves, then random play.
std::string PlayScript(Rng& random) {
    return fmt::format("store-answer random\nsettle-home\n{}monkey 300\n", random.Pick(kWays));
}

/// One line of a trail: the frame it was written after, the progress then (null before the saves are loaded) and
/// the promises heard in that frame.
struct Mark {
    std::int64_t frame;
    Json progress;
    std::vector<Json> promises;
};

/// A booster that was never held and one held none of are the same. Unlimited lives are granted with no promise.
std::string Shown(Json progress, bool withLives = true) {
    if (progress.IsNull()) return "null";
    if (!withLives) progress.Erase("lives");
    // In the order of names, whatever order they were first held in.
    std::map<std::string, std::int64_t> held;
    for (const Json::Member& booster : progress["boosters"].Members())
        if (booster.value.AsInt64() != 0) held[booster.key] = booster.value.AsInt64();
    Json boosters = Json::Object();
    for (const auto& [name, count] : held) boosters[name] = Json(count);
    progress["boosters"] = std::move(boosters);
    return progress.Dump();
}

/// Gold and boosters by the currency names of the game's resource log; the marks of a free use spent are no stock.
std::map<std::string, std::int64_t> Held(const Json& progress) {
    std::map<std::string, std::int64_t> held{{"Gold", progress["gold"].AsInt64()}};
    for (const Json::Member& booster : progress["boosters"].Members())
        if (booster.key.ends_with("Booster") && !booster.key.starts_with("UsedFree"))
            held[booster.key] = booster.value.AsInt64();
    return held;
}

/// What the promises of one frame change. A booster of a win streak is the level's own and never held.
std::map<std::string, std::int64_t> Promised(const std::vector<Json>& promises) {
    std::map<std::string, std::int64_t> moved;
    for (const Json& promise : promises) {
        const std::string currency = promise["currency"].AsString();
        if (currency != "Gold" && (!currency.ends_with("Booster") || promise["why"].AsString() == "Winstreak"))
            continue;
        moved[currency] += (promise["flow"].AsString() == "Source" ? 1 : -1) * promise["amount"].AsInt64();
    }
    return moved;
}

/// The progress moved by promises, each taken once in the direction given: back (-1) for the progress before a
/// line's own promises, since a launch may grant at once a purchase that a kill left unfinished.
Json Moved(Json progress, const std::vector<Json>& promises, int direction) {
    for (const auto& [currency, amount] : Promised(promises)) {
        if (currency == "Gold") {
            progress["gold"] = Json(progress["gold"].AsInt64() + direction * amount);
        } else {
            Json& boosters = progress["boosters"];
            const std::int64_t held = boosters[currency].IsNull() ? 0 : boosters[currency].AsInt64();
            boosters[currency] = Json(held + direction * amount);
        }
    }
    return progress;
}

/// The lines of a trail, each with the promises written before it. Promises after the last line, which a kill cut
/// short, make a last mark with no progress.
std::vector<Mark> ReadTrail(const std::filesystem::path& file) {
    std::vector<Mark> marks;
    std::vector<Json> promises;
    const std::string text = Files::Read(file).value_or("");
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != text.npos; start = end + 1) {
        const Json line = Json::Parse(std::string_view(text).substr(start, end - start));
        if (line.Contains("promise")) {
            promises.push_back(line["promise"]);
            continue;
        }
        marks.push_back({line["frame"].AsInt64(), line["progress"], std::exchange(promises, {})});
    }
    if (!promises.empty()) marks.push_back({marks.empty() ? 0 : marks.back().frame, Json(), std::move(promises)});
    return marks;
}

/// Empty if each change of the progress along a run is what that frame's promises made it; else the first that is not.
std::string Unpromised(const std::vector<Mark>& trail) {
    const Mark* last = nullptr;
    for (const Mark& mark : trail) {
        if (mark.progress.IsNull()) continue;
        if (last) {
            std::map<std::string, std::int64_t> moved, before = Held(last->progress);
            std::map<std::string, std::int64_t> promised = Promised(mark.promises);
            for (const auto& [currency, amount] : Held(mark.progress)) {
                const bool heldBefore = before.contains(currency);
                moved[currency] = amount - before[currency];
                // A booster never held before gets its first use with its button, unasked.
                if (!heldBefore && moved[currency] == promised[currency] + kFirstBoosterUses)
                    moved[currency] = promised[currency];
            }
            std::erase_if(moved, [](const auto& each) { return each.second == 0; });
            std::erase_if(promised, [](const auto& each) { return each.second == 0; });
            if (moved != promised)
                return fmt::format("at frame {} the progress moved by {} for the promises {}, from {} to {}",
                                   mark.frame, moved, Json::Array(mark.promises).Dump(), Shown(last->progress),
                                   Shown(mark.progress));
        }
        last = &mark;
    }
    return {};
}

/// The progress with the claims of only those events that the other holds too: an event that has ended leaves with
/// its claims, at a launch or during play.
Json WithClaimsBoth(Json progress, const Json& other) {
    Json claims = Json::Object();
    for (const Json::Member& claim : progress["claims"].Members())
        if (other["claims"].Contains(claim.key)) claims[claim.key] = claim.value;
    progress["claims"] = std::move(claims);
    return progress;
}

/// What the next launch made of a run: a fault, empty if the progress it found fits the run's trail, and the first of
/// the run's marks whose promises the kill undid (as many as the marks where it undid none).
struct Verdict {
    std::string fault;
    std::size_t firstLost = 0;
};

/// A launch that granted at once, or a kill that cut promises short, is judged without the lives, which a purchase may
/// make unlimited; so is one whose lives were saved in another frame than the rest, as a life given back at a win
/// is saved at once and the win itself with the player's record.
Verdict Judge(const std::vector<Mark>& before, const Mark& launched, bool killed) {
    const auto loaded = std::ranges::find_if(before, [](const Mark& mark) { return !mark.progress.IsNull(); });
    if (loaded == before.end()) return {.firstLost = before.size()};
    const bool cutShort = before.back().progress.IsNull();
    bool withLives = launched.promises.empty() && !cutShort;
    const Json found = Moved(launched.progress, launched.promises, -1);
    const auto same = [&](const Json& progress) {
        return !progress.IsNull() &&
               Shown(WithClaimsBoth(progress, found), withLives) == Shown(WithClaimsBoth(found, progress), withLives);
    };
    // The kill came after a frame's saves, with its promises if it made any, and before its line: what that frame
    // claimed or did to the lives is not written down, and is taken as found.
    const Mark& lastLine =
        *std::find_if(before.rbegin(), before.rend(), [](const Mark& mark) { return !mark.progress.IsNull(); });
    Json unseen = Moved(lastLine.progress, cutShort ? before.back().promises : std::vector<Json>{}, 1);
    unseen["claims"] = found["claims"];
    unseen["lives"] = found["lives"];
    if (same(unseen)) return {.firstLost = before.size()};
    const auto lastHeld = [&] {
        return std::find_if(before.rbegin(), before.rend(), [&](const Mark& mark) { return same(mark.progress); });
    };
    auto held = lastHeld();
    if (held == before.rend() && std::exchange(withLives, false)) held = lastHeld();
    if (held == before.rend()) return {"it was never reached", before.size()};
    // The found progress held until the first later line that differs, or to the end; the promises cut short after
    // the last line are undone with it.
    const auto changed =
        std::find_if(held.base(), before.end(), [&](const Mark& mark) { return !same(mark.progress); });
    const auto firstLost = static_cast<std::size_t>(changed - before.begin());
    if (changed == before.end()) return {.firstLost = before.size() - (cutShort ? 1 : 0)};
    if (!killed) return {"a quit should have kept the last progress, " + Shown(before.back().progress), firstLost};
    const std::int64_t behind = before.back().frame - changed->frame;
    if (behind > kFramesOfGrace)
        return {fmt::format("it is {} frames behind {}", behind, Shown(before.back().progress)), firstLost};
    return {.firstLost = firstLost};
}

/// The last lines of a trail, each after its promises, for a fault's report.
std::string LastMarks(const std::vector<Mark>& trail) {
    std::string shown = trail.empty() ? "nothing" : "";
    for (std::size_t at = trail.size() > 3 ? trail.size() - 3 : 0; at < trail.size(); ++at)
        shown += fmt::format("\n  {} {} at frame {}", Json::Array(trail[at].promises).Dump(), Shown(trail[at].progress),
                             trail[at].frame);
    return shown;
}

/// A run's own words for a rule that broke: a purchase finished twice or never paid, a grant nobody paid for, gold,
/// boosters or lives below zero, seats that do not match their passengers, a game that stopped answering, a saved
/// record refused or saves found short, which a kill alone never makes.
constexpr std::string_view kBrokenRules[] = {"exception",
                                             "the game finished ",
                                             "no purchase of it was paid for",
                                             "gold is -",
                                             "the player owns -",
                                             "lives are -",
                                             "free seats for",
                                             "quiet seconds",
                                             "A saved value is damaged",
                                             "holds less than its copy"};

struct Kills : EngineTest {
    std::filesystem::path data = TempDir() / "saves";

    pid_t Launch(int round, std::uint64_t seed, const std::string& script, std::string_view first = "") {
        const auto driver = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../bin/lanehop-drive";
        const std::string trail = TrailOf(round).string(), seedText = std::to_string(seed);
        const std::filesystem::path out = TempDir() / fmt::format("{}.out", round);
        const std::filesystem::path scriptFile = TempDir() / fmt::format("{}.script", round);
        if (!Files::Write(scriptFile, script)) return -1;
        const pid_t child = fork();
        if (child == 0) {
            const int in = open(scriptFile.c_str(), O_RDONLY);
            const int sink = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(in, STDIN_FILENO);
            dup2(sink, STDOUT_FILENO);
            dup2(sink, STDERR_FILENO);
            const std::string firstOption(first.substr(0, first.find(' ')));
            const std::string firstValue(first.empty() ? "" : first.substr(first.find(' ') + 1));
            if (first.empty()) {
                execl(driver.c_str(), driver.c_str(), "--backend", "--data-dir", data.c_str(), "--trail", trail.c_str(),
                      "--seed", seedText.c_str(), "--save-pause", kSavePauseMs, "-", nullptr);
            } else {
                execl(driver.c_str(), driver.c_str(), "--backend", firstOption.c_str(), firstValue.c_str(),
                      "--data-dir", data.c_str(), "--trail", trail.c_str(), "--seed", seedText.c_str(), "--save-pause",
                      kSavePauseMs, "-", nullptr);
            }
            _exit(127);
        }
        return child;
    }

    std::filesystem::path TrailOf(int round) const { return TempDir() / fmt::format("{}.trail", round); }

    /// The first line that has a progress, once it is written.
    std::optional<Mark> Launched(int round, pid_t child) {
        for (const auto until = Clock::now() + kLongestLaunch; Clock::now() < until; std::this_thread::sleep_for(5ms)) {
            for (const Mark& mark : ReadTrail(TrailOf(round)))
                if (!mark.progress.IsNull()) return mark;
            if (waitpid(child, nullptr, WNOHANG) == child) return std::nullopt;
        }
        return std::nullopt;
    }

    /// The promises that the run has written down so far.
    std::size_t Promises(int round) const {
        const std::string text = Files::Read(TrailOf(round)).value_or("");
        std::size_t count = 0;
        for (std::size_t at = 0; (at = text.find("{\"promise\"", at)) != text.npos; ++at) ++count;
        return count;
    }

    /// Kills the run with SIGKILL at a random moment of its play or, half the time, at a random moment soon after it
    /// first promises something after its launch. Its exit status; a run that ends by itself first is not killed.
    int KillAtRandom(int round, pid_t child, Rng& random) {
        const bool aimed = random.Range(0, 2) == 0;
        auto killAt = Clock::now() +
                      std::chrono::milliseconds(aimed ? kLongestWaitForAPromiseMs : random.Range(0, kLongestRunMs));
        const std::size_t promisedAtLaunch = Promises(round);
        for (bool aiming = aimed;; std::this_thread::sleep_for(1ms)) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) return status;
            if (aiming && Promises(round) > promisedAtLaunch) {
                killAt = Clock::now() + std::chrono::microseconds(random.Range(0, kLongestAimMicroseconds));
                aiming = false;
                ++aimedKills;
            }
            if (Clock::now() >= killAt) break;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    /// Kills aimed at a moment soon after a promise.
    int aimedKills = 0;

    std::string Output(int round) const { return Files::Read(TempDir() / fmt::format("{}.out", round)).value_or(""); }

    /// Empty unless the run's output tells of a broken rule.
    std::string BrokenRule(int round) const {
        const std::string output = Output(round);
        for (std::string_view rule : kBrokenRules)
            if (output.find(rule) != std::string::npos) return output;
        return {};
    }

    static int KillCount() {
        const char* asked = std::getenv("LANEHOP_KILLS");
        return asked ? std::atoi(asked) : kDefaultKills;
    }
};

TEST_F(Kills, EachNextLaunchHoldsExactlyWhatWasPromisedBeforeTheKill) {
    Rng random(std::random_device{}());
    const int kills = KillCount();
    int killed = 0, ended = 0;
    bool lastWasKilled = false;
    std::vector<std::size_t> firstLost;  // by round, of its trail's marks
    std::string reached;
    for (int round = 0;; ++round) {
        // A way that finds another screen ends its run early, more often in the first launches.
        ASSERT_LT(round, 4 * kills + 30) << "the runs keep ending by themselves";
        // The last launch only checks the kill before it, then lets the store's unfinished purchases be granted.
        const bool last = killed == kills;
        const std::string script = last ? "wait 8\n" : PlayScript(random);
        const pid_t child = Launch(round, random.Range(1, 1'000'000), script, round == 0 ? kFirstLaunch : "");
        ASSERT_GT(child, 0);
        // A failed check ends the child too, before the folder goes.
        const std::unique_ptr<const pid_t, void (*)(const pid_t*)> ender(&child, [](const pid_t* pid) {
            kill(*pid, SIGKILL);
            waitpid(*pid, nullptr, 0);
        });
        const std::optional<Mark> launched = Launched(round, child);
        ASSERT_TRUE(launched) << "launch " << round << " did not load the saves:\n" << Output(round);
        if (round > 0) {
            const std::vector<Mark> before = ReadTrail(TrailOf(round - 1));
            const Verdict verdict = Judge(before, *launched, lastWasKilled);
            firstLost.push_back(verdict.firstLost);
            ASSERT_EQ(verdict.fault, "") << "launch " << round << " found " << Shown(launched->progress) << " with "
                                         << Json::Array(launched->promises).Dump() << "\nafter " << LastMarks(before);
        }
        int status = 0;
        if (!last) status = KillAtRandom(round, child, random);
        if (last) waitpid(child, &status, 0);
        ASSERT_EQ(Unpromised(ReadTrail(TrailOf(round))), "") << "launch " << round;
        ASSERT_EQ(BrokenRule(round), "") << "launch " << round;
        if (last) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Output(round);
            break;
        }
        lastWasKilled = WIFSIGNALED(status);
        lastWasKilled ? ++killed : ++ended;
        for (const Mark& mark : ReadTrail(TrailOf(round)))
            if (!mark.progress.IsNull()) reached = Shown(mark.progress);
    }
    for (const auto& entry : std::filesystem::directory_iterator(data))
        EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();

    // The store's book, which the driver keeps across kills: every purchase paid was finished, and each kind of offer
    // was granted in as many frames, over all the runs, as the store was paid for it.
    const Json book = Json::Parse(Files::Read(data / "driver-purchases.json").value_or("{}"));
    std::map<std::string, int> paidFor, grantedFor;
    int paid = 0;
    for (const Json& purchase : book["paid"].Items()) {
        ++paid;
        ++paidFor[Json::Parse(purchase["request"].AsString())["detail"].AsString()];
        const std::string id = purchase["transactionId"].AsString();
        EXPECT_TRUE(
            std::ranges::any_of(book["granted"].Items(), [&](const Json& each) { return each.AsString() == id; }))
            << id << " was paid and never granted";
    }
    // Of each killed run, only the grants that its next launch found count; those the kill undid must be granted again.
    for (int round = 0; std::filesystem::exists(TrailOf(round)); ++round) {
        const std::vector<Mark> trail = ReadTrail(TrailOf(round));
        const std::size_t kept = round < std::ssize(firstLost) ? firstLost[round] : trail.size();
        for (const Mark& mark : std::span(trail).first(std::min(kept, trail.size()))) {
            std::set<std::string> kinds;
            for (const Json& promise : mark.promises) kinds.insert(promise["why"].AsString());
            for (const std::string& kind : kinds) grantedFor[kind] += paidFor.contains(kind);
        }
    }
    std::erase_if(grantedFor, [](const auto& each) { return each.second == 0; });
    // The golden track grants a status alone, no gold or boosters: the book's finish holds it.
    paidFor.erase("UnlockGoldenAdventure");
    EXPECT_EQ(grantedFor, paidFor) << "the frames that granted each kind of offer, against its purchases paid";
    std::cout << fmt::format(
        "{} kills ({} soon after a promise), {} runs that ended by themselves, {} purchases paid; "
        "reached {}\n",
        killed, aimedKills, ended, paid, reached);
}

}  // namespace
}  // namespace lanehop
