/*
 * Checks casts and overlaps of boxes against colliders placed under the root. Random sweeps are
 * compared with a slow reference that walks the box along and measures the gap, while the other
 * tests use positions whose distances can be worked out by hand. The queries run straight after
 * the colliders are placed or changed, with no frame in between.
 */
#include "engine/physics/physics.h"

#include "engine/base/random.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

class PhysicsQueries : public EngineTest {
protected:
    static BoxCollider& Place(Vec3 position, Vec3 size = Vec3(1), LayerMask layer = kDefaultLayer) {
        Node& node = Root().AddChild();
        node.SetPosition(position);
        return node.Add<BoxCollider>(size, Vec3(0), layer);
    }
};

Vec3 RandomVector(float min, float max) {
    return {Random().Range(min, max), Random().Range(min, max), Random().Range(min, max)};
}

Vec3 ClosestPoint(const Box& box, Vec3 point) {
    // The conjugate of a unit quaternion is its inverse, so this turns the point into the box's
    // own axes, where clamping finds the nearest point. For a unit box at x = 4 and the origin, -4
    // is clamped to -0.5, which gives x = 3.5.
    const Vec3 local = glm::conjugate(box.rotation) * (point - box.center);
    return box.center + box.rotation * glm::clamp(local, -box.halfExtents, box.halfExtents);
}

/// By stepping back and forth between the two, which shares nothing with the code under test.
float Gap(const Box& a, const Box& b) {
    // Both boxes are convex, so going from the closest point on one to the closest on the other
    // approaches the shortest gap. Boxes that overlap give about 0.
    Vec3 onA = a.center;
    for (int i = 0; i < 400; ++i) {
        const Vec3 next = ClosestPoint(a, ClosestPoint(b, onA));
        // exchange stores the new point and returns the old one, so the loop ends once a round
        // moves the point by less than 1e-6.
        if (glm::distance(std::exchange(onA, next), next) < 1e-6f) break;
    }
    return glm::distance(onA, ClosestPoint(b, onA));
}

TEST_F(PhysicsQueries, SweepsAgreeWithSteppingOnRandomRotatedBoxes) {
    constexpr float kStep = 0.1f, kLength = 7;
    BoxCollider& obstacle = Place({4, 0, 0});
    int hits = 0, misses = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        obstacle.SetSize(RandomVector(0.4f, 2));
        obstacle.GetNode().SetLocalEuler(RandomVector(0, 360));
        Box mover{Vec3(0), RandomVector(0.1f, 1), FromEuler(RandomVector(0, 360))};
        // Every fourth box is flat, so boxes without volume are swept too.
        if (round % 4 == 0) mover.halfExtents.y = 0;
        const Vec3 direction = glm::normalize(kRight + RandomVector(-0.4f, 0.4f));

        const auto hit = Physics::BoxCast(mover, direction);
        ++(hit ? hits : misses);
        // Up to 0.01 before the reported hit, or along the whole length after a miss, the boxes
        // must stay apart. A hit reported too late, or missed, fails here.
        for (float along = 0; along < (hit ? hit->distance - 0.01f : kLength); along += kStep) {
            mover.center = direction * along;
            ASSERT_GT(Gap(mover, obstacle.WorldBox()), 1e-4f) << "passed through it at " << along;
        }
        if (!hit) continue;
        // At the reported distance the point must lie on both boxes, which catches a hit reported
        // too early.
        mover.center = direction * hit->distance;
        for (const Box& box : {mover, obstacle.WorldBox()})
            EXPECT_LT(glm::distance(ClosestPoint(box, hit->point), hit->point), 0.01f);
        EXPECT_LT(glm::dot(hit->normal, direction), 0);
    }
    // Without enough of both outcomes, one half of the checks above would prove little.
    EXPECT_GT(std::min(hits, misses), 5);
}

TEST_F(PhysicsQueries, OnlyTheCastForAllReportsStartOverlapsAndLayersAndLengthFilter) {
    BoxCollider &far = Place({9, 0, 0}), &near = Place({3, 0.6f, 0}), &own = Place(Vec3(0));
    Place({2, 0, 0}, Vec3(1), 2);
    Place({-3, 0, 0});
    const Box box{.halfExtents = Vec3(0.5f)};

    // The direction has length 3, yet the distance is in world units: the faces at 0.5 and 2.5 are
    // 2 apart. In y the boxes share 0.1 to 0.5, so the contact is at the middle, 0.3. The box at x
    // = 2 is on another layer.
    const auto first = Physics::BoxCast(box, kRight * 3.f, Physics::kUnlimited, kDefaultLayer);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collider.Get(), &near);
    EXPECT_FLOAT_EQ(first->distance, 2);
    EXPECT_EQ(first->normal, -kRight);
    EXPECT_LT(glm::distance(first->point, Vec3(2.5f, 0.3f, 0)), 0.005f);

    std::vector<BoxCollider*> met;
    // own overlaps the start and comes first, then near at 2 and far at 8. The box at x = -3 lies
    // behind.
    for (const RaycastHit& hit : Physics::BoxCastAll(box, kRight, 10, kDefaultLayer)) met.push_back(hit.collider.Get());
    EXPECT_EQ(met, (std::vector{&own, &near, &far}));
    for (const BoxCollider* collider : BoxCollider::Live())
        EXPECT_EQ(Physics::BoxCastMeets(box, kRight, 10, *collider, kDefaultLayer),
                  std::ranges::count(met, collider) == 1);
    far.SetEnabled(false);
    EXPECT_FALSE(Physics::BoxCastMeets(box, kRight, 10, far));
    EXPECT_FALSE(Physics::BoxCast(box, kRight, 1.9f, kDefaultLayer));
    EXPECT_EQ(Physics::OverlapBox(box), std::vector{&own});
}

TEST_F(PhysicsQueries, SeeChangesOfTheSameFrame) {
    BoxCollider& collider = Place({5, 0, 0});
    const auto distance = [] { return Physics::Raycast({Vec3(0), kRight}).value_or(RaycastHit{}).distance; };
    EXPECT_FLOAT_EQ(distance(), 4.5f);
    // The scale doubles position and size: the centre is at 10, the half size is 1 and the face is
    // at 9. The centre offset of 1 below then counts as 2, which moves the face to 11.
    Root().SetLocalScale(2);
    EXPECT_FLOAT_EQ(distance(), 9);
    collider.SetCenter({1, 0, 0});
    EXPECT_FLOAT_EQ(distance(), 11);
    collider.SetEnabled(false);
    EXPECT_EQ(distance(), 0);
}

TEST_F(PhysicsQueries, ALineAlongTheGroundMeetsWhatStandsOnATurnedBoard) {
    Root().SetLocalEuler({90, 0, 0});
    Node& car = Root().AddChild();
    // The root's turn makes the car's local -z point up, so the box spans heights 0 to 0.37 and
    // its bottom lies exactly at the height of the swept line.
    car.Add<BoxCollider>(Vec3(0.8f, 0.48f, 0.37f), Vec3(0, 0, -0.185f));
    for (float angle = 0; angle < 360; angle += 15) {
        car.SetLocalPosition({angle / 100, -angle / 70, 0});
        car.SetLocalEuler({0, 0, angle});
        // The box has length in z only, from -7.5 to 2.5, which covers the car at every angle. It
        // first touches the car's smallest x, so the distance is that x plus 6.
        const auto hit = Physics::BoxCast({{-6, 0, -2.5f}, {0, 0, 5}}, kRight);
        ASSERT_TRUE(hit) << angle;
        EXPECT_NEAR(hit->distance, 6 + car.Get<BoxCollider>()->WorldBounds().Min().x, 1e-3f) << angle;
    }
}

}  // namespace
}  // namespace lanehop
