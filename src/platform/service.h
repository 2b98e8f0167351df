// Where the game finds a phone service. Each is an interface whose desktop stand-in serves until it is replaced.
#pragma once

#include <concepts>
#include <memory>

#include "engine/base/immortal.h"

namespace lanehop {

/// The interface derives from this and supplies `static std::unique_ptr<Interface> MakeStandIn()`.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    static Interface& Current() { return *Immortal<Slot>().provider; }

    /// A fresh stand-in in place of the provider, as a new process would have.
    static Interface& UseStandIn() {
        auto& provider = Immortal<Slot>().provider;
        provider = Interface::MakeStandIn();
        return *provider;
    }

    /// Replaces the provider. Call it before other threads use the service.
    template <std::derived_from<Interface> Provider, class... Args>
    static Provider& Use(Args&&... args) {
        auto& provider = Immortal<Slot>().provider;
        provider = std::make_unique<Provider>(std::forward<Args>(args)...);
        return static_cast<Provider&>(*provider);
    }

private:
    struct Slot {
        std::unique_ptr<Interface> provider = Interface::MakeStandIn();
    };
};

}  // namespace lanehop
