// A piece of behaviour or looks attached to a node.
#pragma once

#include "engine/base/object.h"

namespace lanehop {

class Node;

/// Made by Node::Add. Its life, in order: created, enabled, started, updated every frame, disabled, destroyed.
/// An object that goes into a pool and out again is only disabled and enabled. A step that throws is logged.
class Component : public Object {
public:
    /// The node it sits on. Known from OnCreated on, not in the constructor.
    Node& GetNode() const { return *node_; }

    /// A component that is switched off gets no updates, but its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    /// Switched on, and on a node that is active in its scene.
    bool IsLive() const { return live_; }

protected:
    /// Inside Node::Add, even on an inactive node. The place to build children.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, when it is first live, after every creation of that frame and before its first update.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    /// At the end of the frame in which its node was destroyed; its neighbours still exist.
    virtual void OnDestroyed() {}

private:
    friend class Node;
    friend class LifeCycle;

    // Override freely. The defaults take the component off the update lists, so idle ones cost nothing.
    virtual void OnUpdate() { updates_.wanted = false; }
    virtual void OnLateUpdate() { lateUpdates_.wanted = false; }

    bool CanHostRoutines() const override;
    /// Brings `live_` in line with the two switches and tells the component.
    void Refresh();

    struct Subscription {
        bool wanted = true;
        bool listed = false;
    };

    Node* node_ = nullptr;
    bool created_ = false;
    bool enabled_ = true;
    bool live_ = false;
    Subscription start_, updates_, lateUpdates_;
};

}  // namespace lanehop
