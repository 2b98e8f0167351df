/*
 * Gives messages their default name and payload, and routes them through the one SocketClient.
 */
#include "net/message.h"

#include "net/socket_client.h"
#include "toolkit/context/type_name.h"

namespace lanehop {

std::string VMessage::GetEvent() const { return TypeName(typeid(*this)); }

// Sees just the envelope's fields, as the type here is VMessage; WithFields overrides it for a
// message's own.
Json VMessage::Payload() const { return ToJsonValue(*this); }

void CSMessage::Send(bool important) { SocketClient::Instance().Send(*this, important); }

CSSCResponse::CSSCResponse(std::optional<std::string> messageId, bool success, std::string message, std::string code)
    : success(success), code(std::move(code)), message(std::move(message)) {
    _id = std::move(messageId);
}

void CSSCResponse::OnData() { SocketClient::Instance().OnResponse(*this); }

}  // namespace lanehop
