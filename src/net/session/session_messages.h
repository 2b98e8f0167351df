// The messages by which a session opens, closes and keeps alive.
#pragma once

#include "net/message.h"

namespace lanehop {

struct CSInitSession : WithFields<CSInitSession, CSMessage> {
    std::string GetEvent() const override { return "v_cs_init_session"; }

    std::string sessionId;
};
BOOST_DESCRIBE_STRUCT(CSInitSession, (VMessage), (sessionId))

struct SCInitSession : WithFields<SCInitSession, SCMessage> {
    static constexpr int STATE_NEW_SESSION = 0, STATE_OLD_SESSION = 1;

    std::string GetEvent() const override { return "v_sc_init_session"; }
    /// The session itself acts on it, and alike for either state.
    void OnData() override {}

    int state = STATE_NEW_SESSION;
};
BOOST_DESCRIBE_STRUCT(SCInitSession, (VMessage), (state))

struct SCCloseSession : WithFields<SCCloseSession, SCMessage> {
    std::string GetEvent() const override { return "v_sc_close_session"; }
    /// The session itself acts on it.
    void OnData() override {}

    int reason = 0;
};
BOOST_DESCRIBE_STRUCT(SCCloseSession, (VMessage), (reason))

struct VPing : CSMessage {
    std::string GetEvent() const override { return "v_ping"; }
};

struct VPong : SCMessage {
    std::string GetEvent() const override { return "v_pong"; }
    void OnData() override {}
};
BOOST_DESCRIBE_STRUCT(VPong, (VMessage), ())

}  // namespace lanehop
