// A socket that plays the server from a queue of packets, for the link's tests and the fuzz targets.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "net/transport/web_socket.h"

namespace lanehop {

/// Hands over the packets, one at a time, and takes whatever the client answers.
class ScriptedSocket : public TextSocket {
public:
    explicit ScriptedSocket(std::deque<std::string>& packets) : packets_(packets) {}

    void Send(std::string) override {}
    std::optional<std::string> Receive() override {
        if (packets_.empty()) return std::nullopt;
        std::string packet = std::move(packets_.front());
        packets_.pop_front();
        return packet;
    }
    bool IsLost() const override { return false; }

private:
    std::deque<std::string>& packets_;
};

}  // namespace lanehop
