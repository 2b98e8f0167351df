// One WebSocket connection, for text messages. Threadless: it moves only inside Send and Receive, which never wait.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace lanehop {

struct WebSocketAddress {
    std::string host;
    int port = 0;
    std::string path;
};

class WebSocket {
public:
    /// A longer message is logged and skipped, as is a binary one.
    static constexpr std::size_t kLongestMessage = 32 << 20;

    /// Begins to connect.
    explicit WebSocket(WebSocketAddress address);
    ~WebSocket();

    /// Queued until it can be written.
    void Send(std::string text);
    /// The oldest message that has arrived whole.
    std::optional<std::string> Receive();
    /// It could not connect, or has ended and every message has been received.
    bool IsLost() const;

private:
    class Connection;
    std::shared_ptr<Connection> connection_;
};

}  // namespace lanehop
