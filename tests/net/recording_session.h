// A server session that only writes down what it is given. It is the active one for as long as it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/base/object.h"
#include "net/socket_client.h"

namespace lanehop {

class RecordingSession : public Object, public ISession {
public:
    RecordingSession() { SocketClient::Instance().SetActiveSession(this); }

    void Send(VMessage& message, bool) override {
        message.seq = ++sequence_;
        events.push_back(message.GetEvent());
        payloads.push_back(message.Payload());
    }

    /// The payloads sent under that event, oldest first.
    std::vector<Json> Sent(std::string_view event) const {
        std::vector<Json> sent;
        for (std::size_t i = 0; i < events.size(); ++i)
            if (events[i] == event) sent.push_back(payloads[i]);
        return sent;
    }

    std::vector<std::string> events;
    std::vector<Json> payloads;

private:
    std::int64_t sequence_ = 0;
};

}  // namespace lanehop
