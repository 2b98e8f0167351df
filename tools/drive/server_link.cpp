/*
 * Connects a run to the back end its options name and keeps the frame loop in step with it. Open
 * chooses the server, and AfterFrame then either sleeps to real time for an outside one or drains
 * the embedded one. Draining ends in CatchUp, which pings and polls until the pong sets the static
 * flag, and repeats while the game has sent more. The channel's count of sent events, kept in
 * eventsAnswered_, tells whether a ping is needed.
 */
#include "drive/server_link.h"

#include <thread>

#include "drive/driver.h"
#include "engine/base/time.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "net/net_monobehavior.h"
#include "net/session/session_messages.h"
#include "net/session/v_client_manager.h"
#include "net/transport/v_socket_io_channel.h"
#include "sdk/threads/workers.h"

namespace lanehop::drive {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using State = VSocketIOChannel::State;

/// The back end answers in order, so the pong to a ping comes after every earlier answer.
struct AwaitedPong : VPong {
    static inline bool arrived = false;
    void OnData() override { arrived = true; }
};
BOOST_DESCRIBE_STRUCT(AwaitedPong, (VMessage), ())

VSocketIOChannel* Channel() {
    // Looked up afresh on each call, since polling may end the session.
    const VSession* session = NetMonobehavior::Instance().Session();
    return session ? dynamic_cast<VSocketIOChannel*>(&session->GetChannel()) : nullptr;
}

bool ChannelIs(State state) { return Channel() && Channel()->GetState() == state; }

// Polls once before the first test, so messages already waiting are handled even if the condition
// starts out false.
void PollWhile(bool (*condition)()) {
    const auto deadline = Clock::now() + 60s;
    for (NetMonobehavior::Instance().Poll(); condition(); NetMonobehavior::Instance().Poll()) {
        if (Clock::now() > deadline) Fail("the back end does not answer");
        std::this_thread::sleep_for(100us);
    }
}

}  // namespace

ServerLink& ServerLink::Instance() { return Immortal<ServerLink>(); }

std::filesystem::path ServerLink::LevelsFolder() { return Paths::Data() / "backend-levels"; }

std::filesystem::path ServerLink::CalendarFile() { return Paths::Data() / "backend-calendar.json"; }

std::filesystem::path ServerLink::ConfigFile() { return Paths::Data() / "backend-config.json"; }

void ServerLink::Open(const Options& options, std::int64_t serverAheadMs) {
    UseNoServer();
    if (options.backend) {
        // The game's own seasons, until a script gives others.
        std::error_code ignored;
        std::filesystem::copy_file(Paths::Assets() / "calendar.json", CalendarFile(),
                                   std::filesystem::copy_options::skip_existing, ignored);
        if (!std::filesystem::exists(ConfigFile()) && !Files::Write(ConfigFile(), "{}"))
            Fail("cannot write {}", ConfigFile().string());
        embedded_.emplace(LevelsFolder(), CalendarFile(), ConfigFile(),
                          [serverAheadMs] { return WallClock::NowMilliseconds() + serverAheadMs; });
        VClientManager::Instance().Register<AwaitedPong>();
    } else if (!options.server.empty()) {
        UseServer(options.server);
        // Later frames add to this time, not to the current one, so a slow frame shortens the
        // sleeps after it.
        frameEnd_ = Clock::now();
    }
}

void ServerLink::AfterFrame(double frameSeconds) {
    if (frameEnd_) {
        *frameEnd_ += std::chrono::round<Clock::duration>(std::chrono::duration<double>(frameSeconds));
        std::this_thread::sleep_until(*frameEnd_);
    }
    if (!embedded_) return;

    NetMonobehavior::Instance().SetEnabled(false);  // from here on it hears the server only between frames
    PollWhile([] { return ChannelIs(State::Connecting) || !Workers::Idle(); });
    if (Channel() && Channel()->EventsSent() != eventsAnswered_) CatchUp();
    if (!Channel()) eventsAnswered_ = 0;
}

void ServerLink::CatchUp() {
    // An answer may make the game send more.
    while (ChannelIs(State::Connected)) {
        const VPing ping;
        // Cleared before the ping goes out; a flag left from the last round would end the wait at
        // once.
        AwaitedPong::arrived = false;
        Channel()->Emit(ping.GetEvent(), ping.Payload());
        // Read after the ping, so that the ping does not pass for a new request.
        eventsAnswered_ = Channel()->EventsSent();
        // A lost connection ends this wait too, and then the outer loop.
        PollWhile([] { return !AwaitedPong::arrived && ChannelIs(State::Connected); });
        if (Channel() && Channel()->EventsSent() == eventsAnswered_) return;
    }
}

}  // namespace lanehop::drive
