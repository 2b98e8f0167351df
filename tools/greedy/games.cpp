/*
 * Runs each game in a driver process of its own, with pipes on its standard input and output. Play
 * sends a batch of lines ending in "state", reads the one line of JSON that answers it, and only
 * then lets NextTap choose again. PlayAll spreads the games over threads that share a counter and
 * the vector of endings.
 */
#include "greedy/games.h"

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "greedy/choice.h"

extern char** environ;

namespace lanehop::greedy {
namespace {

/// How long the player looks away before it reads the board again, when nothing was free.
constexpr double kWaitSeconds = 0.25;

// The loss text is read before "Lose", since only the text tells time from space; "Lose" without a
// text counts as out of space. Stuck also stands for a game still running, which IsOver relies on.
Ending EndingOf(const Json& state) {
    if (state["gameState"].IsString() && state["gameState"].AsString() == "Win") return Ending::Won;
    const Json& loss = state["loss"];
    if (loss.IsString()) return loss.AsString() == "Out of Time" ? Ending::OutOfTime : Ending::OutOfSpace;
    if (state["gameState"].IsString() && state["gameState"].AsString() == "Lose") return Ending::OutOfSpace;
    return Ending::Stuck;
}

bool IsOver(const Json& state) { return EndingOf(state) != Ending::Stuck; }

}  // namespace

DriverProcess::DriverProcess(const std::filesystem::path& driver, const std::vector<std::string>& arguments) {
    int toDriver[2], fromDriver[2];
    // Close-on-exec keeps drivers that other threads start meanwhile from inheriting these ends. A
    // writing end held elsewhere would keep this driver's input from ending, and the destructor
    // would wait on. The copies that dup2 makes do not carry the flag.
    if (pipe2(toDriver, O_CLOEXEC) != 0 || pipe2(fromDriver, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toDriver[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromDriver[1], STDOUT_FILENO);
    const std::string program = driver.string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(const_cast<char*>("-"));
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the driver's ends closed here, its exit reaches getline as end of file instead of a
    // wait without end.
    close(toDriver[0]);
    close(fromDriver[1]);
    if (failed != 0) {
        close(toDriver[1]);
        close(fromDriver[0]);
        throw std::runtime_error("cannot start " + program);
    }
    in_ = fdopen(toDriver[1], "w");
    out_ = fdopen(fromDriver[0], "r");
}

DriverProcess::~DriverProcess() {
    // Closing the input is what ends the driver's script, so waitpid has to come after it.
    std::fclose(in_);
    std::fclose(out_);
    waitpid(pid_, nullptr, 0);
}

std::optional<Json> DriverProcess::Ask(const std::string& lines) {
    // Without the flush the lines could stay in the buffer while both sides wait for each other.
    if (std::fputs(lines.c_str(), in_) < 0 || std::fflush(in_) != 0) return std::nullopt;
    char* line = nullptr;
    std::size_t size = 0;
    const ssize_t length = getline(&line, &size, out_);
    std::optional<Json> state;
    if (length > 0) state = Json::Parse(std::string_view(line, length));
    std::free(line);
    return state;
}

Ending Play(const std::filesystem::path& driver, const Game& game) {
    DriverProcess process(driver, {"--level", std::to_string(game.level), "--seed", std::to_string(game.seed)});
    // Seed 2 on level 12 gives 2,000,006 + 12 = 2,000,018, so the same seed starts a different
    // generator on each level.
    Rng random(game.seed * 1'000'003 + static_cast<std::uint64_t>(game.level));
    std::optional<Json> state = process.Ask("ready\nsettle\nstate\n");
    double waited = 0;
    for (int taps = 0; state && taps < kMostTaps;) {
        if (IsOver(*state)) return EndingOf(*state);
        if (const auto tap = NextTap(*state, random)) {
            state = process.Ask(*tap + "\nsettle\nstate\n");
            // Only waits in a row count towards the limit: 30 s in steps of 0.25 s makes 120.
            waited = 0;
            ++taps;
        } else if (waited < kLongestWaitSeconds) {
            state = process.Ask(fmt::format("wait {}\nsettle\nstate\n", kWaitSeconds));
            waited += kWaitSeconds;
        } else {
            return Ending::Stuck;
        }
    }
    return state ? Ending::Stuck : Ending::Failed;
}

std::vector<Ending> PlayAll(const std::filesystem::path& driver, const std::vector<Game>& games, int parallel) {
    std::vector<Ending> endings(games.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> players;
    for (int i = 0; i < std::max(parallel, 1); ++i)
        players.emplace_back([&] {
            // The atomic increment hands each index to one thread, so no two write the same
            // ending.
            for (std::size_t game; (game = next++) < games.size();) {
                // An exception that left the thread's function would end the whole program.
                try {
                    endings[game] = Play(driver, games[game]);
                } catch (const std::exception& failure) {
                    fmt::print(stderr, "level {}, seed {}: {}\n", games[game].level, games[game].seed, failure.what());
                    endings[game] = Ending::Failed;
                }
            }
        });
    players.clear();  // each waits for its thread
    return endings;
}

}  // namespace lanehop::greedy
