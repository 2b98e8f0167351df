#include "net/session/v_client_manager.h"

#include "net/session/session_messages.h"

namespace lanehop {

VClientManager::VClientManager() { Register<SCInitSession, SCCloseSession, VPong, CSSCResponse>(); }

std::unique_ptr<SCMessage> VClientManager::Read(std::string_view event, const Json& payload) const {
    const auto entry = evt2Type_.find(event);
    if (entry == evt2Type_.end()) throw JsonError("unknown event");
    if (!payload.IsObject()) throw JsonError("expected an object");
    auto message = entry->second(payload);
    message->Check(payload, *rules_);
    return message;
}

}  // namespace lanehop
