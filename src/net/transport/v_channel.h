// What a session needs of its transport: named events both ways, over a connection that comes back by itself.
#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/io/json.h"

namespace lanehop {

class VChannel {
public:
    virtual ~VChannel() = default;

    /// Connects, and does so again after every drop.
    virtual void Start() = 0;
    /// Closes it until the next Start. Raises OnDisconnected at once if it was connected.
    virtual void Disconnect() = 0;
    /// Dropped while it is not connected.
    virtual void Emit(const std::string& event, const Json& payload) = 0;
    /// Moves the connection on and raises what has happened, without waiting. No handler may destroy the channel.
    virtual void Poll() = 0;

    Signal<> OnConnected;
    Signal<> OnDisconnected;
    Signal<const std::string&, const Json&> OnEvent;
};

}  // namespace lanehop
