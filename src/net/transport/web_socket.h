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

/// A connection that carries text messages both ways, and never waits.
class TextSocket {
public:
    virtual ~TextSocket() = default;

    /// Queued until it can be written.
    virtual void Send(std::string text) = 0;
    /// The oldest message that has arrived whole.
    virtual std::optional<std::string> Receive() = 0;
    /// It could not connect, or has ended and every message has been received.
    virtual bool IsLost() const = 0;
};

class WebSocket final : public TextSocket {
public:
    /// A longer message is logged and skipped, as is a binary one.
    static constexpr std::size_t kLongestMessage = 32 << 20;

    /// Begins to connect.
    explicit WebSocket(WebSocketAddress address);
    ~WebSocket() override;

    void Send(std::string text) override;
    std::optional<std::string> Receive() override;
    bool IsLost() const override;

private:
    class Connection;
    std::shared_ptr<Connection> connection_;
};

}  // namespace lanehop
