// Owns the link to the game server for the whole run: connects to the server in the settings, opens the side channel
// after each handshake, and starts afresh when the game returns from a long pause. All of it is on the main thread.
//
// Most messages need only their own Send(). For the rest:
//
//     if (auto future = link.Send(request, VFuture::PROCESSED)) future->onResponse = Bind(&Feature::OnAnswer);
//     link.Send(position, TransportType::UDP);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "net/session/v_future.h"
#include "net/session/v_session.h"
#include "net/udp/udp_network_manager.h"
#include "toolkit/context/singleton.h"

namespace lanehop {

enum class TransportType { TCP, UDP };

class NetMonobehavior : public PersistentSingleton<NetMonobehavior> {
public:
    static constexpr double kLongPauseSeconds = 119;

    /// Null until the network has been reachable, and during a full reconnect.
    VSession* Session() const { return session_.get(); }
    bool IsSessionActive() const { return session_ && session_->IsActive(); }

    /// Null before the first handshake. While the link is down the future is simply never answered.
    std::shared_ptr<VFuture> Send(CSMessage& request, VFuture::Moment moment,
                                  int timeOutSeconds = VFuture::kDefaultTimeOutSeconds);
    void Send(CSMessage& message, TransportType transport);

    /// Ends an active session and makes a new one, with a new id. Not for a message's OnData.
    void ReConnect();
    /// Handles all that has arrived. It is the update step: switch the component off to call it by hand.
    void Poll();

protected:
    void OnInstanceCreated() override;
    /// After each handshake.
    virtual void OnInitializedSession() {}

private:
    void OnUpdate() override { Poll(); }
    void OnPause(bool paused);
    void OnNewSession();

    void ReplaceSession();
    Routine ReConnectToServer();
    bool ConnectedToServer();
    virtual std::unique_ptr<VChannel> MakeChannel();
    Routine InitUDP();

    std::unique_ptr<VSession> session_;
    bool stranded_ = false;
    std::optional<std::int64_t> pausedAt_;  // device milliseconds
    VFutureManager futures_;
    UDPNetworkManager udp_;
    RoutineHandle udpSetUp_;
};

}  // namespace lanehop
