// The server's end of Engine.IO 4 and Socket.IO 5 on one WebSocket: text packets, and the default namespace only.
#pragma once

#include "backend/game/game_server.h"

namespace lanehop::backend {

class SocketIoPeer {
public:
    static constexpr std::size_t kMaxPacketBytes = 1'000'000;

    /// Whether a request for this target is one we can take.
    static bool Serves(std::string_view target);

    /// Sends the opening packet.
    SocketIoPeer(GameServer& server, const Options& options, std::function<void(std::string packet)> send);

    /// Whatever it cannot accept is logged and dropped.
    void OnPacket(std::string_view packet);

    void Ping();
    bool AwaitsPong() const { return awaitsPong_; }
    bool HasLeft() const { return hasLeft_; }

private:
    void OnConnect(std::string_view rest);
    void OnEvent(std::string_view rest);

    GameServer& server_;
    const Options& options_;
    std::function<void(std::string)> send_;
    std::optional<Session> session_;  // while it is in the namespace
    bool awaitsPong_ = false;
    bool hasLeft_ = false;
};

}  // namespace lanehop::backend
