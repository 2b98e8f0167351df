// What a client sends the stand-in server: Engine.IO and Socket.IO packets, split at Engine.IO's record separator,
// read by the server's own end of the protocol, with its state in memory.
#include "backend/backend.h"
#include "backend/transport/socket_io_peer.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lanehop;
    static const backend::Options options{.clock = [] { return std::int64_t{1'767'614'400'000}; },
                                          .log = [](const std::string&) {}};
    backend::Store store(options.stateFile);
    backend::GameServer server(options, store);
    backend::SocketIoPeer peer(server, options, [](std::string) {});
    for (const std::string& packet : fuzz::Packets(fuzz::Text(data, size))) peer.OnPacket(packet);
    return 0;
}
