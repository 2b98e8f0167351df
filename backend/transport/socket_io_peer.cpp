/*
 * Turns the text packets of one connection into calls on a game session, and the session's
 * messages back into packets. The constructor sends the opening packet. From then on OnPacket
 * sorts what arrives by its prefix: a connect creates the session, events are handed to it, and a
 * disconnect destroys it. What these steps throw ends in OnPacket's log line, so the caller sees
 * no exception from a bad packet.
 */
#include "backend/transport/socket_io_peer.h"

#include <random>

#include <fmt/core.h>

namespace lanehop::backend {
namespace {

// A packet opens with its Engine.IO type. A message (4) goes on with its Socket.IO type.
constexpr std::string_view kOpen = "0", kClose = "1", kPing = "2", kPong = "3";
constexpr std::string_view kConnect = "40", kDisconnect = "41", kEvent = "42", kAck = "43", kConnectError = "44";

std::string NewId() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}", random(), random());
}

std::string Packet(std::string_view type, const Json& payload) { return std::string(type) + Dump(payload); }

}  // namespace

bool SocketIoPeer::Serves(std::string_view target) {
    return target.starts_with("/qm_lane_hop/?") && target.find("EIO=4") != target.npos;
}

SocketIoPeer::SocketIoPeer(GameServer& server, const Options& options, std::function<void(std::string)> send)
    : server_(server), options_(options), send_(std::move(send)) {
    send_(Packet(kOpen, {{"sid", NewId()},
                         {"upgrades", Json::array()},
                         {"pingInterval", options.pingInterval.count()},
                         {"pingTimeout", options.pingTimeout.count()},
                         {"maxPayload", kMaxPacketBytes}}));
}

void SocketIoPeer::OnPacket(std::string_view packet) {
    try {
        // Events and connects are known by their prefix, since data follows it. The other types
        // must match whole: "41/other," is no disconnect here and is logged as unknown.
        if (packet.starts_with(kEvent)) return OnEvent(packet.substr(kEvent.size()));
        if (packet.starts_with(kConnect)) return OnConnect(packet.substr(kConnect.size()));
        if (packet == kDisconnect) return session_.reset();
        Require(packet == kPong || packet == kClose, "unknown packet");
        awaitsPong_ = false;
        hasLeft_ = packet == kClose;
    } catch (const std::exception& failure) {
        // Only as far as the first field: the rest may hold a device id, which is all that a login takes.
        options_.log(fmt::format("Dropped {}: {}", Dump(packet.substr(0, std::min<std::size_t>(packet.find('{'), 48))),
                                 failure.what()));
    }
}

void SocketIoPeer::Ping() {
    awaitsPong_ = true;
    send_(std::string(kPing));
}

void SocketIoPeer::OnConnect(std::string_view rest) {
    if (rest.starts_with('/')) {
        // From "/chat,{}" this takes "/chat". Without a comma, find gives npos and the whole rest
        // is the name.
        const std::string_view name = rest.substr(0, rest.find(','));
        if (name != "/") return send_(fmt::format(R"({}{},{{"message":"Invalid namespace"}})", kConnectError, name));
    }
    Require(!session_, "already connected");
    // The callback holds `this`, so the peer has to stay where it is while the session lives.
    session_.emplace(server_, [this](std::string_view event, Json message) {
        send_(Packet(kEvent, Json::array({event, std::move(message)})));
    });
    send_(Packet(kConnect, {{"sid", NewId()}}));
}

void SocketIoPeer::OnEvent(std::string_view rest) {
    Require(session_.has_value(), "not connected");
    // For the packet 4212["move",{}] the id is "12" and the answer is 4312[]. An event without
    // digits gets no answer.
    const std::string_view ackId = rest.substr(0, rest.find_first_not_of("0123456789"));
    const Json arguments = Parse(rest.substr(ackId.size()));
    // Both `at` calls throw when the element is not there, so an event needs a name and one
    // argument. The answer follows only when OnMessage has returned.
    session_->OnMessage(arguments.at(0).get<std::string>(), arguments.at(1));
    if (!ackId.empty()) send_(fmt::format("{}{}[]", kAck, ackId));
}

}  // namespace lanehop::backend
