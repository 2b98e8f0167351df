/*
 * Lists the colliders that have been created and works out their world boxes on demand. WorldBox
 * and WorldBounds go through Refit, whose cached result holds until the node's pose version
 * changes or a setter clears fittedPose_.
 */
#include "engine/physics/box_collider.h"

#include "engine/base/immortal.h"

namespace lanehop {
namespace {

struct Registry {
    std::vector<Handle<BoxCollider>> colliders;
};

}  // namespace

void BoxCollider::OnCreated() {
    auto& colliders = Immortal<Registry>().colliders;
    // Drops handles whose collider is gone, so that the list does not keep growing.
    std::erase_if(colliders, [](const Handle<BoxCollider>& collider) { return !collider; });
    colliders.push_back(this);
}

std::vector<BoxCollider*> BoxCollider::Live(LayerMask layers) {
    std::vector<BoxCollider*> live;
    for (const Handle<BoxCollider>& handle : Immortal<Registry>().colliders)
        if (BoxCollider* collider = handle.Get(); collider && collider->IsLive() && (collider->layer_ & layers))
            live.push_back(collider);
    return live;
}

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    fittedPose_.reset();
}

void BoxCollider::SetCenter(Vec3 center) {
    center_ = center;
    fittedPose_.reset();
}

const Box& BoxCollider::WorldBox() const {
    Refit();
    return worldBox_;
}

const Bounds& BoxCollider::WorldBounds() const {
    Refit();
    return worldBounds_;
}

void BoxCollider::Refit() const {
    const Node& node = GetNode();
    // Stores the current version while testing the previous one; an empty fittedPose_ equals no
    // version.
    if (std::exchange(fittedPose_, node.PoseVersion()) == node.PoseVersion()) return;
    // A negative scale must not give negative half extents.
    worldBox_ = {node.ToWorld(center_), glm::abs(size_ * node.WorldScale()) / 2.f, node.Rotation()};
    worldBounds_ = BoundsOf(worldBox_);
}

}  // namespace lanehop
