/*
 * Turns a named JSON event from the server into a typed message, or throws before the message can
 * have any effect. Read finds the entry for the event, measures the payload's texts, builds the
 * object through the entry's function pointer, and lastly checks it against the current record
 * rules.
 */
#include "net/session/v_client_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "net/session/session_messages.h"

namespace lanehop {
namespace {

// Counts bytes, and object keys as well as values, at any depth; numbers and other plain values
// count as 0. For {"name":"abc","tags":["abcdef"]} the result is 6, from the array's item.
std::size_t LongestText(const Json& value) {
    if (value.IsString()) return value.AsString().size();
    std::size_t longest = 0;
    for (const Json& item : value.IsArray() ? value.Items() : std::span<const Json>())
        longest = std::max(longest, LongestText(item));
    for (const Json::Member& member : value.IsObject() ? value.Members() : std::span<const Json::Member>())
        longest = std::max({longest, member.key.size(), LongestText(member.value)});
    return longest;
}

}  // namespace

VClientManager::VClientManager() { Register<SCInitSession, SCCloseSession, VPong, CSSCResponse>(); }

std::unique_ptr<SCMessage> VClientManager::Read(std::string_view event, const Json& payload) const {
    const auto entry = evt2Type_.find(event);
    if (entry == evt2Type_.end()) throw JsonError("unknown event");
    if (!payload.IsObject()) throw JsonError("expected an object");
    // Measured on the raw JSON, before any message is built from it. A text exactly at the limit
    // passes.
    if (const std::size_t longest = LongestText(payload); longest > entry->second.longestText)
        throw JsonError(
            fmt::format("a text of {} bytes, and this kind holds at most {}", longest, entry->second.longestText));
    auto message = entry->second.read(payload);
    message->Check(payload, *rules_);
    return message;
}

}  // namespace lanehop
