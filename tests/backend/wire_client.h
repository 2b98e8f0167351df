// Bare, blocking clients of the back end's three sockets, which can say things that the game never would.
#pragma once

#include "backend/input.h"

namespace lanehop::backend {

class WireClient {
public:
    /// Opens the WebSocket and joins the default namespace.
    explicit WireClient(std::uint16_t port);
    ~WireClient();

    void Write(const std::string& packet);
    /// None once the server has hung up.
    std::optional<std::string> Read();

    /// Sends an event, and gives all that came before the server had finished with it, as {event: message} in order.
    Json Say(const std::string& event, const Json& message);
    Json Drain();

private:
    struct Socket;
    std::unique_ptr<Socket> socket_;
};

struct PostReply {
    unsigned status = 0;
    std::string body;
};
PostReply Post(std::uint16_t port, const std::string& path, const std::string& body);

void SendDatagram(std::uint16_t port, const std::string& text);

}  // namespace lanehop::backend
