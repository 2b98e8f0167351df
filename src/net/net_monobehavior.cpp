/*
 * Keeps a session with the game server going, from the first connection through handshakes, long
 * pauses and replacements. ReConnectToServer retries until a session exists and its channel has
 * started; Poll then drives that channel, and the server's answer to the handshake arrives as
 * OnNewSession, which sets up UDP. A stranded session only raises a flag while its channel is
 * being polled, and Poll replaces it once that call has returned.
 */
#include "net/net_monobehavior.h"

#include "engine/base/time.h"
#include "engine/io/settings.h"
#include "engine/loop/application.h"
#include "net/transport/v_socket_io_channel.h"
#include "platform/network.h"

namespace lanehop {
namespace {

constexpr char kEndpointPath[] = "/qm_lane_hop/";
constexpr float kNetworkPollSeconds = 0.1f;
constexpr float kUdpStepSeconds = 1;

}  // namespace

void NetMonobehavior::OnInstanceCreated() {
    Application::OnPause().Add(Bind(&NetMonobehavior::OnPause));
    StartRoutine(futures_.Run());
    After(EndOfFrame(), [this] { StartRoutine(ReConnectToServer()); });
}

std::shared_ptr<VFuture> NetMonobehavior::Send(CSMessage& request, VFuture::Moment moment, int timeOutSeconds) {
    if (!SocketClient::Instance().ActiveSession()) return nullptr;
    // Put must come before the sending, since it writes the id and the answer moment into the
    // request.
    auto future = futures_.Put(request, moment, timeOutSeconds);
    request.Send();
    return future;
}

void NetMonobehavior::Send(CSMessage& message, TransportType transport) {
    if (transport == TransportType::TCP) return message.Send();
    if (!session_) return;
    // Takes its number from the same counter as the session's TCP messages, so the two transports
    // share one sequence.
    session_->Stamp(message);
    const bool serverKnowsIt = SocketClient::Instance().ActiveSession() == session_.get();
    udp_.SendDirect(message.GetEvent(), serverKnowsIt ? session_->GetSessionId() : "", message.Payload());
}

void NetMonobehavior::ReConnect() {
    if (!IsSessionActive()) return;
    ReplaceSession();
    Time::SetScale(1);
}

void NetMonobehavior::Poll() {
    if (session_) session_->GetChannel().Poll();
    if (std::exchange(stranded_, false)) ReplaceSession();
    udp_.ReceiveMessages();
}

void NetMonobehavior::OnPause(bool paused) {
    const std::int64_t now = WallClock::NowMilliseconds();
    const auto since = std::exchange(pausedAt_, paused && IsSessionActive() ? std::optional(now) : std::nullopt);
    // The limit is 119,000 ms: a pause of exactly that long reconnects, one of 118,999 ms does
    // not. A pause that began without an active session leaves no start time, so it is not
    // measured.
    if (since && now - *since >= kLongPauseSeconds * 1000) ReConnect();
}

void NetMonobehavior::OnNewSession() {
    // A channel that drops and returns brings another handshake, perhaps within the two seconds
    // InitUDP takes, so the earlier run is stopped first.
    udpSetUp_.Stop();
    udpSetUp_ = StartRoutine(InitUDP());
    OnInitializedSession();
}

void NetMonobehavior::ReplaceSession() {
    session_->Close();
    session_.reset();
    udpSetUp_.Stop();
    StartRoutine(ReConnectToServer());
}

Routine NetMonobehavior::ReConnectToServer() {
    for (bool connected = false; !connected;) {
        co_await WaitSeconds(kNetworkPollSeconds);
        // True means that the channel was started, not that the server has answered.
        Guarded("connecting", [&] { connected = ConnectedToServer(); });
    }
}

bool NetMonobehavior::ConnectedToServer() {
    if (!Network::IsReachable()) return false;
    session_ = std::make_unique<VSession>(MakeChannel());
    session_->OnNewSession.Add(Bind(&NetMonobehavior::OnNewSession));
    session_->OnStranded.Add(Bind([this] { stranded_ = true; }));  // it cannot be replaced from inside its own call
    session_->GetChannel().Start();
    return true;
}

std::unique_ptr<VChannel> NetMonobehavior::MakeChannel() {
    return std::make_unique<VSocketIOChannel>(
        WebSocketAddress{Settings().serverHost, Settings().serverTcpPort, kEndpointPath});
}

Routine NetMonobehavior::InitUDP() {
    co_await WaitSeconds(kUdpStepSeconds);
    udp_.Init(Settings().serverHost, Settings().serverUdpPort);
    co_await WaitSeconds(kUdpStepSeconds);
    CSUDPInit announcement;
    Send(announcement, TransportType::UDP);
}

}  // namespace lanehop
