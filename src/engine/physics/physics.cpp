/*
 * Answers casts and overlap questions by testing the live colliders one by one. A cast normalises
 * its direction, Sweep collects and sorts the meetings, and Describe turns a meeting into a hit.
 * Meet is the test that sweeps share with BoxCastMeets, so that both agree on what counts as met.
 */
#include "engine/physics/physics.h"

namespace lanehop::Physics {
namespace {

struct Meeting {
    BoxCollider* collider;
    Touch touch;
};

// Normalising zero would give NaN. A zero direction stays zero, and the cast then meets just what
// the box overlaps at the start, at distance 0.
Vec3 Normalized(Vec3 direction) { return direction == Vec3(0) ? direction : glm::normalize(direction); }

/// Where the box, whose bounds are given, meets the collider within that length.
std::optional<Touch> Meet(const Box& box, const Bounds& bounds, Vec3 direction, float length,
                          const BoxCollider& collider) {
    if (!MayTouch(bounds, direction, length, collider.WorldBounds())) return std::nullopt;
    const std::optional<Touch> touch = FirstTouch(box, direction, collider.WorldBox());
    // FirstTouch knows no limit: a touch at distance 7 on a way of length 5 is dropped here.
    return touch && touch->distance <= length ? touch : std::nullopt;
}

/// Nearest first.
std::vector<Meeting> Sweep(const Box& box, Vec3 direction, float length, LayerMask layers) {
    const Bounds bounds = BoundsOf(box);
    std::vector<Meeting> meetings;
    for (BoxCollider* collider : BoxCollider::Live(layers))
        if (const auto touch = Meet(box, bounds, direction, length, *collider)) meetings.push_back({collider, *touch});
    // Has to be stable, so that equal distances keep the order in which Live lists the colliders.
    std::ranges::stable_sort(meetings, {}, [](const Meeting& meeting) { return meeting.touch.distance; });
    return meetings;
}

RaycastHit Describe(Box box, Vec3 direction, const Meeting& meeting) {
    const auto& [collider, touch] = meeting;
    box.center += direction * touch.distance;
    // A ray's box is a single point, so its moved centre is already the touching point. Other
    // boxes need ContactPoint, which expects them where they touch, hence the move above.
    const bool atCenter = touch.atStart || box.halfExtents == Vec3(0);
    return {collider, touch.distance, atCenter ? box.center : ContactPoint(box, collider->WorldBox()), touch.normal};
}

}  // namespace

std::optional<RaycastHit> BoxCast(const Box& box, Vec3 direction, float length, LayerMask layers) {
    direction = Normalized(direction);
    for (const Meeting& meeting : Sweep(box, direction, length, layers))
        if (!meeting.touch.atStart) return Describe(box, direction, meeting);
    return std::nullopt;
}

std::vector<RaycastHit> BoxCastAll(const Box& box, Vec3 direction, float length, LayerMask layers) {
    direction = Normalized(direction);
    std::vector<RaycastHit> hits;
    for (const Meeting& meeting : Sweep(box, direction, length, layers))
        hits.push_back(Describe(box, direction, meeting));
    return hits;
}

// Applies the filters of Live and then Meet to the one collider, without sweeping or sorting the
// rest.
bool BoxCastMeets(const Box& box, Vec3 direction, float length, const BoxCollider& collider, LayerMask layers) {
    return collider.IsLive() && (collider.Layer() & layers) &&
           Meet(box, BoundsOf(box), Normalized(direction), length, collider);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float length, LayerMask layers) {
    return BoxCast({.center = ray.origin}, ray.direction, length, layers);
}

std::vector<BoxCollider*> OverlapBox(const Box& box, LayerMask layers) {
    std::vector<BoxCollider*> colliders = BoxCollider::Live(layers);
    std::erase_if(colliders, [&](const BoxCollider* collider) { return !Overlaps(box, collider->WorldBox()); });
    return colliders;
}

}  // namespace lanehop::Physics
