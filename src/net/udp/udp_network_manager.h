// The side channel: datagrams of ASCII text, never resent or acknowledged.
// To the server "EVENT:SESSION ID:JSON"; from it "EVENT:JSON".
#pragma once

#include <string>
#include <string_view>

#include "net/message.h"

namespace lanehop {

/// Tells the server which session this socket belongs to.
struct CSUDPInit : CSMessage {
    std::string GetEvent() const override { return "v_cs_udp_init"; }
};

class UDPNetworkManager {
public:
    UDPNetworkManager() = default;
    UDPNetworkManager(const UDPNetworkManager&) = delete;
    UDPNetworkManager& operator=(const UDPNetworkManager&) = delete;
    ~UDPNetworkManager() { Close(); }

    /// Replaces the socket with one that hears this server alone. The address is numeric: for any other a warning is
    /// logged, and there is no side channel.
    void Init(const std::string& serverIp, int port);
    void SendDirect(std::string_view event, std::string_view sessionId, const Json& data) const;
    /// Handles the datagrams that have arrived, in order, without waiting.
    void ReceiveMessages() const;

private:
    void Close();

    int socket_ = -1;
};

}  // namespace lanehop
