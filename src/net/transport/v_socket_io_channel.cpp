/*
 * Speaks Socket.IO over a text socket and reconnects by itself. Start opens a socket, the server's
 * open packet is answered with a connect request, and the server's own connect packet completes
 * the connection. Poll drives all of this: it starts a due retry, handles the packets that have
 * arrived, then checks for a lost or silent connection. RetryLater and Disconnect both end in
 * LetGo, which drops the socket and reports the disconnection if there had been a connection.
 */
#include "net/transport/v_socket_io_channel.h"

#include "engine/base/time.h"
#include "net/message.h"

namespace lanehop {
namespace {

// A packet begins with its Engine.IO type. Type 4 carries Socket.IO, whose own type follows.
constexpr std::string_view kOpen = "0", kClose = "1", kPing = "2", kPong = "3", kNoop = "6";
constexpr std::string_view kConnect = "40", kDisconnect = "41", kEvent = "42", kConnectError = "44";

constexpr std::chrono::seconds kConnectTimeout{20};
// So that no server holds a frame up for long, however much it sends: what is left waits for the next frame.
constexpr int kPacketsPerPoll = 256;
constexpr std::size_t kBytesPerPoll = 4 << 20;

}  // namespace

VSocketIOChannel::VSocketIOChannel(WebSocketAddress address, Connect connect)
    : address_(std::move(address)), connect_(std::move(connect)) {
    // "/socket.io/" becomes "/socket.io/?EIO=4&transport=websocket".
    address_.path += "?EIO=4&transport=websocket";
}

std::unique_ptr<TextSocket> VSocketIOChannel::ConnectWebSocket(const WebSocketAddress& address) {
    return std::make_unique<WebSocket>(address);
}

void VSocketIOChannel::Start() {
    if (socket_) return;
    socket_ = connect_(address_);
    state_ = State::Connecting;
    longestSilence_ = kConnectTimeout;
    giveUpAt_ = Clock::now() + kConnectTimeout;
}

void VSocketIOChannel::Disconnect() { LetGo(State::Closed); }

void VSocketIOChannel::Emit(const std::string& event, const Json& payload) {
    if (state_ != State::Connected) return;
    // An event "v_ping" with the payload {} goes out as 42["v_ping",{}].
    socket_->Send(fmt::format("{}[{},{}]", kEvent, Json(event).Dump(), payload.Dump()));
    ++eventsSent_;
}

void VSocketIOChannel::Poll() {
    if (state_ == State::WaitingToRetry && Time::RealNow() >= retryAt_) Start();

    std::size_t bytes = 0;
    // The socket is tested on every turn because handling a packet can release it. Bytes are
    // counted after receipt, so the last packet may overshoot the limit.
    for (int i = 0; socket_ && i < kPacketsPerPoll && bytes < kBytesPerPoll; ++i) {
        const std::optional<std::string> packet = socket_->Receive();
        if (!packet) break;
        bytes += packet->size();
        try {
            OnPacket(*packet);
        } catch (const JsonError& error) {
            Log::Error("Dropped a malformed packet: {}", error.what());
        }
        // Until the connection is complete, packets do not extend the 20 seconds allowed from
        // Start.
        if (state_ == State::Connected) giveUpAt_ = Clock::now() + longestSilence_;
    }
    if (socket_ && (socket_->IsLost() || Clock::now() > giveUpAt_)) RetryLater();
}

void VSocketIOChannel::OnPacket(std::string_view packet) {
    if (packet.starts_with(kEvent) && state_ == State::Connected) {
        OnEventPacket(packet.substr(kEvent.size()));
    } else if (packet == kPing) {
        socket_->Send(std::string(kPong));
    } else if (packet.starts_with(kOpen) && state_ == State::Connecting) {
        OnOpenPacket(Json::Parse(packet.substr(kOpen.size()), kMessageLimits));
    } else if (packet.starts_with(kConnect) && state_ == State::Connecting) {
        // The state must change before the signal: a handler that sends its handshake at once
        // would otherwise have it dropped by Emit.
        state_ = State::Connected;
        retrySeconds_ = kFirstRetrySeconds;
        OnConnected();
    } else if (packet == kClose || packet == kDisconnect || packet.starts_with(kConnectError)) {
        RetryLater();
    } else if (packet != kNoop) {
        Log::Error("Dropped an unexpected packet of {} bytes", packet.size());
    }
}

void VSocketIOChannel::OnOpenPacket(const Json& terms) {
    using std::chrono::milliseconds;
    // With an interval of 25000 and a time-out of 20000, the connection is given up after more
    // than 45 seconds of silence.
    longestSilence_ = milliseconds(terms["pingInterval"].AsInt()) + milliseconds(terms["pingTimeout"].AsInt());
    socket_->Send(std::string(kConnect));
}

// Takes what follows "42". In 4217["v_pong",{}] the digits 17 are skipped, "v_pong" is the event
// and {} its argument; further items are ignored. A body of digits alone leaves an empty text for
// the parser.
void VSocketIOChannel::OnEventPacket(std::string_view body) {
    // Digits in front ask for Socket.IO's own kind of acknowledgement, which the game's messages do not use.
    body.remove_prefix(std::min(body.find_first_not_of("0123456789"), body.size()));
    const Json packet = Json::Parse(body, kMessageLimits);
    const auto items = packet.Items();
    if (items.size() < 2) throw JsonError("expected an event name and its argument");
    OnEvent(items[0].AsString(), items[1]);
}

void VSocketIOChannel::RetryLater() {
    // Uses the current pause and then doubles it for the next failure: 0.5, 1, 2, 4, then 5
    // seconds from there on. A completed connection sets it back to 0.5.
    retryAt_ = Time::RealNow() + retrySeconds_;
    retrySeconds_ = std::min(2 * retrySeconds_, kLongestRetrySeconds);
    LetGo(State::WaitingToRetry);
}

void VSocketIOChannel::LetGo(State next) {
    socket_.reset();
    // The new state is in place before handlers run, so anything they emit is dropped. An attempt
    // that never connected ends without the signal.
    if (std::exchange(state_, next) == State::Connected) OnDisconnected();
}

}  // namespace lanehop
