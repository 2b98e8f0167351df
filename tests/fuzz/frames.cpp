// What the game server sends, as the client reads it: Engine.IO and Socket.IO packets on the WebSocket, one input
// holding several, split at Engine.IO's record separator. The session hands each message to the game's own
// handlers, on a player who has just started.
#include <deque>
#include <memory>

#include "harness.h"
#include "net/session/v_session.h"
#include "net/transport/v_socket_io_channel.h"
#include "support/scripted_socket.h"

namespace lanehop::fuzz {
namespace {

/// Frames enough for the debounced saves and sends that a message starts.
constexpr int kFramesToSettle = 30;
/// Each close costs a pause of up to five seconds before the next attempt; after these the rest is dropped.
constexpr int kMostFrames = 1200;

void Receive(std::string_view payload) {
    Reinstall();
    CreateFeatures();
    RunFrames(1);

    // A close makes the channel try again later, on a socket of its own, which goes on with the packets left.
    std::deque<std::string> packets;
    for (std::string& packet : Packets(payload)) packets.push_back(std::move(packet));
    auto channel = std::make_unique<VSocketIOChannel>(
        WebSocketAddress{.host = "127.0.0.1", .port = 1, .path = "/qm_lane_hop/"},
        [&](const WebSocketAddress&) { return std::make_unique<ScriptedSocket>(packets); });
    VChannel& link = *channel;
    VSession session(std::move(channel));
    link.Start();
    for (int frame = 0; frame < kMostFrames && !packets.empty(); ++frame) {
        link.Poll();
        RunFrames(1);
    }
    RunFrames(kFramesToSettle);
    session.Close();
}

}  // namespace
}  // namespace lanehop::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lanehop::fuzz::Receive(lanehop::fuzz::Text(data, size));
    return 0;
}
