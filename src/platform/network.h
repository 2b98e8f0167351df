// Whether the device has a network. That does not mean that any server answers.
#pragma once

#include "platform/service.h"

namespace lanehop {

class INetwork : public Service<INetwork> {
public:
    /// A desktop counts as always connected.
    static std::unique_ptr<INetwork> MakeStandIn();

    virtual bool IsReachable() const = 0;
};

namespace Network {

/// Safe to ask from any thread.
inline bool IsReachable() { return INetwork::Current().IsReachable(); }

}  // namespace Network

}  // namespace lanehop
