// Games of the greedy player against the real game: each in a driver of its own, talking to it over pipes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/io/json.h"

namespace lanehop::greedy {

/// A driver that reads its script line by line from a pipe, and answers on another. Its errors go to standard error.
class DriverProcess {
public:
    /// The arguments come before the script's "-".
    DriverProcess(const std::filesystem::path& driver, const std::vector<std::string>& arguments);
    /// Ends the script, and so the driver, and waits for it.
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    /// Sends the lines, the last of them "state", and reads the state. Nothing once the driver has failed.
    std::optional<Json> Ask(const std::string& lines);

private:
    pid_t pid_ = 0;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

enum class Ending { Won, OutOfSpace, OutOfTime, Stuck, Failed };

/// Nothing is free and the level is not over, for this long of the game's time.
inline constexpr double kLongestWaitSeconds = 30;
/// More taps than this, and the game counts as stuck.
inline constexpr int kMostTaps = 400;

struct Game {
    int level = 0;
    std::uint64_t seed = 0;
};

/// Plays one game with that driver, from the level's opening. The driver's seed and the player's choices both come
/// from the game's seed. Failed when the driver fails.
Ending Play(const std::filesystem::path& driver, const Game& game);

/// Plays them all, `parallel` at a time. The endings come in the order of the games.
std::vector<Ending> PlayAll(const std::filesystem::path& driver, const std::vector<Game>& games, int parallel);

}  // namespace lanehop::greedy
