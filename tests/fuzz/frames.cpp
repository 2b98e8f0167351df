// What the game server sends, as the client reads it: Engine.IO and Socket.IO packets on the WebSocket, one input
// holding several, split at Engine.IO's record separator. The session hands each message to the game's own
// handlers, on a player who has just started.
#include <deque>

#include "harness.h"
#include "scripted_server.h"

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

    std::deque<std::string> packets;
    for (std::string& packet : Packets(payload)) packets.push_back(std::move(packet));
    ScriptedServer server(std::move(packets));
    server.Play(kMostFrames);
    RunFrames(kFramesToSettle);
}

}  // namespace
}  // namespace lanehop::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lanehop::fuzz::Receive(lanehop::fuzz::Text(data, size));
    return 0;
}
