/*
 * Works out whether a component is live and tells it when that changes.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/node.h"

namespace lanehop {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

bool Component::CanHostRoutines() const { return node_ && node_->IsActiveInScene(); }

void Component::Refresh() {
    const bool live = created_ && enabled_ && node_->IsActiveInScene();
    // Callbacks hear of changes only, so switching on a component under an inactive node calls
    // nothing.
    if (live == live_) return;
    live_ = live;
    if (live) LifeCycle::Enlist(*this);
    Guarded(node_->Name(), [&] { live ? OnEnabled() : OnDisabled(); });
}

}  // namespace lanehop
