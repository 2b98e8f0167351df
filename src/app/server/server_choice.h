// Which server the game talks to. Each choice only changes the settings, so make it before Boot.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "backend/backend.h"

namespace lanehop {

/// No game server, event log or A/B service.
void UseNoServer();

/// The game server at "HOST", "HOST:PORT" or "[IPV6]:PORT". Throws std::invalid_argument for anything else.
void UseServer(std::string_view address);

/// All three, inside this process: on free loopback ports, on the game's clock, with their state in the data folder.
class EmbeddedBackend {
public:
    /// Throws if it cannot start. The seasons come from the game's own calendar unless another file is named; the
    /// remote configuration from `abFile`, read at each request, when one is named. Its time is the game's wall clock
    /// unless `clock` (milliseconds since 1970, called on its threads) gives another, as a phone's clock set wrong
    /// leaves the server's.
    explicit EmbeddedBackend(const std::filesystem::path& levelsFolder = {},
                             const std::filesystem::path& calendarFile = {}, const std::filesystem::path& abFile = {},
                             std::function<std::int64_t()> clock = {});

    void Stop() { running_.reset(); }
    /// On the same ports as before.
    void Start();
    /// Null while it is stopped.
    backend::Backend* Running() { return running_ ? &*running_ : nullptr; }

private:
    backend::Options options_;
    std::optional<backend::Backend> running_;
};

}  // namespace lanehop
