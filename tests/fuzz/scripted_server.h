// A game server that sends a script of packets, read by the game's own session a frame at a time.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "harness.h"
#include "net/session/v_session.h"
#include "net/transport/v_socket_io_channel.h"
#include "support/scripted_socket.h"

namespace lanehop::fuzz {

/// A close makes the channel try again later, on a socket of its own, which goes on with the packets left. The
/// session closes when this goes.
class ScriptedServer {
public:
    explicit ScriptedServer(std::deque<std::string> packets) : packets_(std::move(packets)) {
        auto channel = std::make_unique<VSocketIOChannel>(
            WebSocketAddress{.host = "127.0.0.1", .port = 1, .path = "/qm_lane_hop/"},
            [this](const WebSocketAddress&) { return std::make_unique<ScriptedSocket>(packets_); });
        link_ = channel.get();
        session_ = std::make_unique<VSession>(std::move(channel));
        link_->Start();
    }
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;
    ~ScriptedServer() { session_->Close(); }

    /// Polls the link a frame at a time until every packet has been read, or for `mostFrames` frames.
    void Play(int mostFrames) {
        for (int frame = 0; frame < mostFrames && !packets_.empty(); ++frame) {
            link_->Poll();
            RunFrames(1);
        }
    }

private:
    std::deque<std::string> packets_;
    VChannel* link_ = nullptr;
    std::unique_ptr<VSession> session_;
};

}  // namespace lanehop::fuzz
