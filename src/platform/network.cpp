/*
 * Provides a network service without state that reports a connection whenever it is asked.
 */
#include "platform/network.h"

namespace lanehop {

std::unique_ptr<INetwork> INetwork::MakeStandIn() {
    struct AlwaysConnected : INetwork {
        bool IsReachable() const override { return true; }
    };
    return std::make_unique<AlwaysConnected>();
}

}  // namespace lanehop
