/*
 * Runs the session's side of the protocol on top of a channel. Each time the channel connects, the
 * session sends its unchanged id, and it becomes active when the server's SCInitSession arrives.
 * From then until the channel drops, Send lets messages through, and incoming events are read,
 * numbered, acknowledged if asked, and handled.
 */
#include "net/session/v_session.h"

#include <limits>

#include "net/session/session_messages.h"
#include "net/session/v_client_manager.h"
#include "platform/network.h"
#include "sdk/facts/random_id.h"

namespace lanehop {
namespace {

constexpr float kPingSeconds = 5;

}  // namespace

VSession::VSession(std::unique_ptr<VChannel> channel) : channel_(std::move(channel)), sessionId_(NewGuid()) {
    channel_->OnConnected.Add(Bind(&VSession::OnChannelConnected));
    channel_->OnDisconnected.Add(Bind(&VSession::OnChannelDisconnected));
    channel_->OnEvent.Add(Bind(&VSession::OnEvent));
}

void VSession::Send(VMessage& message, bool) {
    if (active_) Transmit(message);
}

void VSession::Stamp(VMessage& message) {
    // If the last number sent was 7 and the server's message carries 12, the next one sent gets
    // 13. At the type's maximum the number stays put, since signed overflow is undefined.
    if (maxCSSequence_ < std::numeric_limits<std::int64_t>::max()) ++maxCSSequence_;  // the server can raise it at will
    message.seq = maxCSSequence_;
}

Routine VSession::Ping() {
    for (VPing ping;;) {
        Send(ping);
        co_await WaitRealSeconds(kPingSeconds);
    }
}

void VSession::OnChannelConnected() {
    Log::Info("Channel connected!");
    // Being active here means that no disconnection was reported since the last handshake.
    if (active_ || !Network::IsReachable()) {
        active_ = false;
        return OnStranded();
    }
    CSInitSession handshake;
    handshake.sessionId = sessionId_;
    // Goes through Transmit because Send drops everything until the handshake has been answered.
    if (!Guarded("handshake", [&] { Transmit(handshake); })) Log::Warning("Channel not ready!");
}

void VSession::OnChannelDisconnected() {
    if (std::exchange(active_, false)) Log::Info("Channel disconnected!");
}

void VSession::OnEvent(const std::string& event, const Json& payload) {
    std::unique_ptr<SCMessage> message;
    try {
        message = VClientManager::Instance().Read(event, payload);
    } catch (const JsonError& error) {
        return Log::Error("Dropped the message {:.80}: {:.200}", Json(event).Dump(), error.what());
    }
    Guarded(event, [&] { OnMessage(*message); });
}

void VSession::OnMessage(SCMessage& message) {
    // Returns before the server's number is taken in, so the counter that NewSession sets to 0
    // stays there and the next message sent is number 1.
    if (dynamic_cast<SCInitSession*>(&message)) return NewSession();
    maxCSSequence_ = std::max(maxCSSequence_, message.seq);
    if (dynamic_cast<SCCloseSession*>(&message)) return Close();

    if (message.r == VMessage::kAckOnReceipt) Acknowledge(message);
    // If this throws, the acknowledgement below is skipped, whereas one due on receipt has already
    // been handed to Send.
    message.OnData();
    if (message.r == VMessage::kAckAfterHandling) Acknowledge(message);
}

void VSession::NewSession() {
    maxCSSequence_ = 0;
    // Both this flag and the active session are set before the signal, so that its handlers can
    // already send.
    active_ = true;
    SocketClient::Instance().SetActiveSession(this);
    OnNewSession();
}

void VSession::Acknowledge(const SCMessage& message) {
    CSSCResponse response(message._id, true);
    Send(response);
}

void VSession::Transmit(VMessage& message) {
    // The number has to be set before the payload is taken from the message.
    Stamp(message);
    channel_->Emit(message.GetEvent(), message.Payload());
}

}  // namespace lanehop
