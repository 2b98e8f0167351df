// The back end's three sockets and the two threads that serve them: one for the game server and its side channel,
// one for the HTTP services.
#pragma once

#include "backend/game/game_server.h"

namespace lanehop::backend {

class Network {
public:
    /// Binds the ports, or throws. From here on the server and the store belong to the game server's thread.
    Network(const Options& options, GameServer& server, Store& store);
    /// Ends the threads, then closes every connection.
    ~Network();

    Ports BoundPorts() const { return ports_; }
    /// Runs the work on the game server's thread and waits for it. What it throws is thrown here.
    void Run(const std::function<void()>& work);

private:
    class Loop;
    Ports ports_;
    std::unique_ptr<Loop> loop_;
};

}  // namespace lanehop::backend
