// A Socket.IO 5 client: Engine.IO 4 over WebSocket alone, text packets, the default namespace.
// A packet that makes no sense is logged and dropped, and the connection goes on.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "net/transport/v_channel.h"
#include "net/transport/web_socket.h"

namespace lanehop {

class VSocketIOChannel : public VChannel {
public:
    /// The pause before a new attempt doubles with each failure, between these two.
    static constexpr double kFirstRetrySeconds = 0.5, kLongestRetrySeconds = 5;

    enum class State { Closed, Connecting, Connected, WaitingToRetry };

    /// Opens the connection beneath for each attempt: a WebSocket, or a stand-in that a test scripts.
    using Connect = std::function<std::unique_ptr<TextSocket>(const WebSocketAddress&)>;

    /// The path is the endpoint's, such as "/socket.io/".
    explicit VSocketIOChannel(WebSocketAddress address, Connect connect = ConnectWebSocket);
    static std::unique_ptr<TextSocket> ConnectWebSocket(const WebSocketAddress& address);

    void Start() override;
    void Disconnect() override;
    void Emit(const std::string& event, const Json& payload) override;
    void Poll() override;

    State GetState() const { return state_; }
    std::int64_t EventsSent() const { return eventsSent_; }

private:
    /// The server keeps its time-outs by a real clock, whichever one the game runs on.
    using Clock = std::chrono::steady_clock;

    void OnPacket(std::string_view packet);
    void OnOpenPacket(const Json& terms);
    void OnEventPacket(std::string_view body);
    void RetryLater();
    void LetGo(State next);

    WebSocketAddress address_;
    Connect connect_;
    std::unique_ptr<TextSocket> socket_;
    State state_ = State::Closed;
    double retrySeconds_ = kFirstRetrySeconds;
    double retryAt_ = 0;
    Clock::duration longestSilence_{};
    Clock::time_point giveUpAt_;
    std::int64_t eventsSent_ = 0;
};

}  // namespace lanehop
