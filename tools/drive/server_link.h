// The game's server during a run: none, another process, or the embedded back end.
//
// The embedded one is kept in step with the frames. Whatever the game asks in a frame is answered before the next
// begins, however busy the machine, so that a script gives the same result every time.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "app/server/server_choice.h"
#include "drive/options.h"

namespace lanehop::drive {

class ServerLink {
public:
    static ServerLink& Instance();

    /// Before Boot, once the data folder is set. The embedded back end's clock runs `serverAheadMs` ahead of the
    /// phone's, which the owner may have set wrong.
    void Open(const Options& options, std::int64_t serverAheadMs = 0);
    void Close() { embedded_.reset(); }
    /// Lets the embedded back end answer; with an outside server, waits until the frame has taken its real time.
    void AfterFrame(double frameSeconds);

    /// The levels that the embedded back end offers.
    static std::filesystem::path LevelsFolder();
    /// The embedded back end's calendar of seasons, read at each login.
    static std::filesystem::path CalendarFile();
    /// The A/B answer that the embedded back end gives, read at each request: {"configs": {...}}.
    static std::filesystem::path ConfigFile();
    /// Null without --backend.
    EmbeddedBackend* Embedded() { return embedded_ ? &*embedded_ : nullptr; }
    /// Waits until the game has handled all that the back end has sent, or has noticed that it is gone.
    void CatchUp();

private:
    std::optional<EmbeddedBackend> embedded_;
    std::int64_t eventsAnswered_ = 0;
    std::optional<std::chrono::steady_clock::time_point> frameEnd_;  // only with an outside server
};

}  // namespace lanehop::drive
