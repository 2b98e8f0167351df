// Questions about the live box colliders. Nothing is simulated, and a query sees every change made before it.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/box_collider.h"

namespace lanehop {

struct RaycastHit {
    Handle<BoxCollider> collider;
    float distance = 0;  // travelled up to the touch
    Vec3 point{0};       // the middle of the touching region
    Vec3 normal{0};      // out of the collider

    /// The collider's node. Throws when it is gone.
    Node& GetNode() const { return collider->GetNode(); }
};

/// Directions need not have unit length. Hits come nearest first; equals in the order their colliders were made.
namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The first collider that the moving box touches. Those it overlaps at the start do not count.
std::optional<RaycastHit> BoxCast(const Box& box, Vec3 direction, float length = kUnlimited,
                                  LayerMask layers = kAllLayers);
/// Every collider on the way. One overlapped at the start has distance 0, and the box's centre as its point.
std::vector<RaycastHit> BoxCastAll(const Box& box, Vec3 direction, float length = kUnlimited,
                                   LayerMask layers = kAllLayers);

/// Whether BoxCastAll along the same way would list this collider.
bool BoxCastMeets(const Box& box, Vec3 direction, float length, const BoxCollider& collider,
                  LayerMask layers = kAllLayers);

/// The first collider that the ray enters. One that it starts in does not count.
std::optional<RaycastHit> Raycast(const Ray& ray, float length = kUnlimited, LayerMask layers = kAllLayers);

/// In the order they were made.
std::vector<BoxCollider*> OverlapBox(const Box& box, LayerMask layers = kAllLayers);

}  // namespace Physics

}  // namespace lanehop
