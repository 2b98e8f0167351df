// A session with the game server: the handshake, the numbering of messages, and the acknowledgements.
// It keeps its id while its channel drops and returns, and shakes hands again each time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/object.h"
#include "net/socket_client.h"
#include "net/transport/v_channel.h"

namespace lanehop {

class VSession : public Object, public ISession {
public:
    /// The channel is not started.
    explicit VSession(std::unique_ptr<VChannel> channel);

    VChannel& GetChannel() const { return *channel_; }
    const std::string& GetSessionId() const { return sessionId_; }
    /// The handshake has been answered, and the channel has not dropped since.
    bool IsActive() const { return active_; }
    bool IsOpen() const override { return active_; }

    /// Dropped unless the session is active. An important message is no exception, and is never sent again.
    void Send(VMessage& message, bool important = false) override;
    /// Gives the message a number above every one seen in either direction.
    void Stamp(VMessage& message);
    /// It stays closed.
    void Close() { channel_->Disconnect(); }
    /// A keep-alive without end, for a channel that has none of its own.
    Routine Ping();

    /// After each handshake; by then this is SocketClient's active session.
    Signal<> OnNewSession;
    /// The channel connected at a moment when no handshake could be sent. Only a new session recovers from that.
    Signal<> OnStranded;

private:
    void OnChannelConnected();
    void OnChannelDisconnected();
    void OnEvent(const std::string& event, const Json& payload);
    void OnMessage(SCMessage& message);
    void NewSession();
    void Acknowledge(const SCMessage& message);
    void Transmit(VMessage& message);

    const std::unique_ptr<VChannel> channel_;
    const std::string sessionId_;
    bool active_ = false;
    std::int64_t maxCSSequence_ = 0;
};

}  // namespace lanehop
