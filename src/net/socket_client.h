// Where outgoing messages meet the server session, if there is one.
#pragma once

#include "engine/base/immortal.h"
#include "engine/base/signal.h"
#include "net/message.h"

namespace lanehop {

/// Implemented by an Object.
class ISession {
public:
    virtual ~ISession() = default;
    /// Stamps `seq` and sends, or drops the message while the link is down. Keeps no reference to it.
    virtual void Send(VMessage& message, bool important) = 0;
    /// Whether a message sent now would reach the server.
    virtual bool IsOpen() const { return true; }
};

class SocketClient {
public:
    static SocketClient& Instance() { return Immortal<SocketClient>(); }

    /// The latest session to have completed its handshake; null when there is none.
    ISession* ActiveSession() const { return activeSession_.Get(); }
    void SetActiveSession(Handle<ISession> session) { activeSession_ = std::move(session); }

    /// A session is up and its link has not dropped: what a screen that waits on the server asks before it waits.
    bool Connected() const { return activeSession_ && activeSession_->IsOpen(); }

    void Send(VMessage& message, bool important = false) {
        if (activeSession_) activeSession_->Send(message, important);
    }

    /// The server's answers, for whoever keeps the requests that await them.
    Signal<const CSSCResponse&> OnResponse;

private:
    Handle<ISession> activeSession_;
};

}  // namespace lanehop
