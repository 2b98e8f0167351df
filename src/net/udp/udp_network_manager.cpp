/*
 * Exchanges short text datagrams with one server over a connected UDP socket that never blocks.
 * Outgoing events are flattened to ASCII and joined with the session id and JSON; incoming ones
 * are drained in a batch, split at the first colon, and either logged or handed to VClientManager.
 * A socket_ of -1 means that there is no channel, and sending and receiving then do nothing.
 */
#include "net/udp/udp_network_manager.h"

#include <array>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "net/session/v_client_manager.h"

namespace lanehop {
namespace {

constexpr char kSeparator = ':';
constexpr std::size_t kLongestDatagram = 64 << 10;
constexpr int kDatagramsPerFrame = 256;

/// One question mark for each character beyond ASCII.
std::string ToAscii(std::string_view utf8) {
    std::string ascii;
    for (const unsigned char byte : utf8) {
        // UTF-8 marks the later bytes of a character as 10xxxxxx. Skipping them leaves one mark
        // for each character: the two bytes C3 A9 become a single "?".
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

void HandleDatagram(std::string_view datagram) {
    // Only the first colon splits, so those inside the JSON stay with it.
    const std::size_t separator = datagram.find(kSeparator);
    if (separator == datagram.npos) throw JsonError("no event name");
    const std::string_view event = datagram.substr(0, separator);
    const Json data = Json::Parse(datagram.substr(separator + 1));
    const auto field = [&](const char* name) { return data[name].AsString(); };

    // What other players do is only noted: this game is played alone.
    if (event == "player_position") {
        Log::Info("[UDP] Player {} at ({}, {}, {})", field("playerId"), field("x"), field("y"), field("z"));
    } else if (event == "game_sync") {
        Log::Info("[UDP] Game sync: Score={}, Time={}", field("score"), field("time"));
    } else if (event == "player_action") {
        Log::Info("[UDP] Player {} action: {}", field("playerId"), field("action"));
    } else {
        VClientManager::Instance().Read(event, data)->OnData();
    }
}

}  // namespace

void UDPNetworkManager::Init(const std::string& serverIp, int port) {
    // Leaves socket_ at -1, which the check at the end takes for failure if the address does not
    // parse.
    Close();
    const addrinfo wanted{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
    addrinfo* server = nullptr;
    if (getaddrinfo(serverIp.c_str(), std::to_string(port).c_str(), &wanted, &server) == 0) {
        socket_ = socket(server->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // On a datagram socket this sends nothing. It fixes the peer, so that send needs no
        // address and the kernel drops what others send.
        if (connect(socket_, server->ai_addr, server->ai_addrlen) != 0) Close();
        freeaddrinfo(server);
    }
    if (socket_ < 0) Log::Warning("[UDP] No side channel to {}", serverIp);
}

void UDPNetworkManager::SendDirect(std::string_view event, std::string_view sessionId, const Json& data) const {
    if (socket_ < 0) return;
    const std::string datagram = ToAscii(fmt::format("{1}{0}{2}{0}{3}", kSeparator, event, sessionId, data.Dump()));
    send(socket_, datagram.data(), datagram.size(), 0);
}

void UDPNetworkManager::ReceiveMessages() const {
    std::array<char, kLongestDatagram> buffer;
    // The limit keeps a flood from holding up the frame; what is left waits in the kernel for the
    // next call.
    for (int i = 0; socket_ >= 0 && i < kDatagramsPerFrame; ++i) {
        const ssize_t size = recv(socket_, buffer.data(), buffer.size(), 0);
        // Negative when nothing is waiting, or on an error. An empty datagram gives 0 and goes on,
        // to be refused for its missing event name.
        if (size < 0) return;
        try {
            // A malformed datagram throws and is logged, and the loop goes on to the next.
            HandleDatagram(ToAscii({buffer.data(), static_cast<std::size_t>(size)}));
        } catch (const std::exception& failure) {
            Log::Error("[UDP] Error processing message: {:.200}", failure.what());
        }
    }
}

void UDPNetworkManager::Close() {
    if (socket_ >= 0) close(std::exchange(socket_, -1));
}

}  // namespace lanehop
