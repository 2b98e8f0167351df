// Walks components through their life. Used by Node, Scenes and the frame loop; game code has no need of it.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace lanehop {

class LifeCycle {
public:
    /// A component became live.
    static void Enlist(Component& component);
    /// A node is to go at the end of the frame.
    static void Condemn(Node& node);

    static void StartNewcomers();
    static void Update();
    static void LateUpdate();
    static void DestroyCondemned();
    /// Disables, tells and frees a branch at once. Only safe between frames' steps.
    static void DestroyNow(Node& node);

private:
    using List = std::vector<Handle<Component>>;
    static void Run(List& list, Component::Subscription Component::*subscription, void (Component::*step)());
    static void Expire(Node& node);
};

}  // namespace lanehop
