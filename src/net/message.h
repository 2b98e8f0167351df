// Messages to and from the game server. On the wire each is an event name and one JSON object, in which the message's
// own fields lie flat behind the envelope's.
//
//     struct CSLastJump : CSMessage {};  // no fields; its event is "CSLastJump"
//
//     struct CSLogin : WithFields<CSLogin, CSMessage> {
//         std::string GetEvent() const override { return "cs_login"; }
//         std::string device_id;
//     };
//     BOOST_DESCRIBE_STRUCT(CSLogin, (VMessage), (device_id))
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/record.h"
#include "engine/io/record_check.h"

namespace lanehop {

/// The most that a message of the server may hold, whatever its kind: no list, map or text from outside is ever larger
/// than this, and the longest text is a downloaded level. SCMessage::LongestText is each kind's own.
inline constexpr JsonLimits kMessageLimits{
    .depth = 32, .bytes = 32 << 20, .members = 4'096, .items = 4'096, .text = 1 << 20};

struct VMessage {
    /// The values of `r`.
    static constexpr int kNoAck = 0, kAckOnReceipt = 1, kAckAfterHandling = 2;

    virtual ~VMessage() = default;

    /// The name of the message's class, unless overridden. It never depends on the fields.
    virtual std::string GetEvent() const;
    /// The event's argument.
    virtual Json Payload() const;

    std::optional<std::string> _id;  // only on a request that awaits an answer, and on that answer
    std::int64_t seq = 0;            // stamped by the session
    int r = kNoAck;                  // when the sender wants it acknowledged
};
BOOST_DESCRIBE_STRUCT(VMessage, (), (_id, seq, r))

/// Client to server.
struct CSMessage : VMessage {
    /// Goes through SocketClient. With no session the message is dropped: nothing is kept for later.
    void Send(bool important = false);
};

/// Server to client.
struct SCMessage : VMessage {
    /// The message's effect. Runs on the main thread, once the fields are filled and checked.
    virtual void OnData() = 0;
    /// The bytes of the longest text or key that this kind may carry.
    virtual std::size_t LongestText() const { return kLongestPlainText; }
    static constexpr std::size_t kLongestPlainText = 4'096;
    /// Throws JsonError when the payload breaks the rules of the records it carries.
    virtual void Check(const Json& payload, const RecordRules& rules) const {
        (void)payload;
        (void)rules;
    }
};

/// The base of a message with fields of its own: it puts those described for `Self` into the payload and, coming from
/// the server, checks them all.
template <class Self, class Direction>
struct WithFields : Direction {
    Json Payload() const override { return ToJsonValue(static_cast<const Self&>(*this)); }
};

template <class Self>
struct WithFields<Self, SCMessage> : SCMessage {
    Json Payload() const override { return ToJsonValue(static_cast<const Self&>(*this)); }
    void Check(const Json& payload, const RecordRules& rules) const override {
        CheckRecord(payload, static_cast<const Self&>(*this), rules);
    }
};

/// Travels both ways: the client's acknowledgement, and the server's answer to the request with the same `_id`.
struct CSSCResponse : WithFields<CSSCResponse, SCMessage> {
    CSSCResponse() = default;
    CSSCResponse(std::optional<std::string> messageId, bool success, std::string message = {}, std::string code = {});

    std::string GetEvent() const override { return "cs_sc_response"; }
    /// Raises SocketClient::OnResponse.
    void OnData() override;

    bool success = false;
    std::string code;
    std::string message;
};
BOOST_DESCRIBE_STRUCT(CSSCResponse, (VMessage), (success, code, message))

}  // namespace lanehop
