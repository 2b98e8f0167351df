/*
 * Checks that pooled nodes are reused cleanly: reset, free of old tweens and delayed despawns, and
 * never handed out twice. Spawn in the fixture takes a coin from the general pool, and the tests
 * compare node addresses to see whether it is the same one. The last test lets nodes die before
 * their pool and the pool go before a node.
 */
#include "engine/scene/pool.h"

#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

struct Coin : Component {
    void OnCreated() override { GetNode().AddChild("Face"); }
};

class Pools : public EngineTest {
protected:
    Node& Spawn(Node& parent = Root()) { return Pool::Named(Pool::kGeneral).Spawn(coin, parent); }

    const Prefab coin = Prefab::Of<Coin>("Coin");
};

TEST_F(Pools, ANodeComesBackOnceWithItsFirstPoseAndNoTweens) {
    Node& first = Spawn();
    first.SetLocalScale(3);
    // One tween moves a child and the other moves the root but is bound to the coin's component.
    // Despawning must end both.
    const Tween spin = Tween::RotateZ(first.Child(0), 90, 1),
                bound = Tween::Move(Root(), kUp, 1).BindTo(first.Get<Coin>());
    Pool::Despawn(first);
    // If the second call put the node into the pool again, two later spawns would share it.
    Pool::Despawn(first);
    EXPECT_FALSE(first.IsActive() || spin.IsActive() || bound.IsActive());

    Node& hand = Root().AddChild();
    EXPECT_EQ(&Spawn(hand), &first);
    EXPECT_EQ(first.Parent(), &hand);
    EXPECT_EQ(first.LocalScale(), Vec3(1));
    EXPECT_NE(&Spawn(), &first);
}

TEST_F(Pools, ADelayedDespawnNeverTakesANodeFromItsNextUser) {
    Node& node = Spawn();
    Pool::Despawn(node, 0.5f);
    Pool::Despawn(node);
    // The spawn takes the same node back. The first user's delay of 0.5 s must not reach it, and
    // KillAll must not cancel the new delay of 1 s.
    Pool::Despawn(Spawn(), 1);
    Tween::KillAll(node);
    RunSeconds(0.9);
    EXPECT_TRUE(Pool::IsSpawned(node));
    RunSeconds(0.1);
    EXPECT_FALSE(Pool::IsSpawned(node));
}

TEST_F(Pools, NodesAndPoolsMayOutliveEachOther) {
    Node& parent = Root().AddChild();
    const Handle<Node> doomed = Spawn(parent);
    Spawn();
    parent.Destroy();
    RunFrames(1);
    // The node was destroyed along with its parent, so the handle is empty and only the other coin
    // still counts as spawned.
    Pool::Despawn(doomed);
    EXPECT_EQ(Pool::Named(Pool::kGeneral).SpawnedCount(), 1);
    Pool::Named(Pool::kGeneral).DespawnAll();
    EXPECT_EQ(Pool::Named(Pool::kGeneral).SpawnedCount(), 0);

    // Under the persistent root the coin survives the scene change but its pool does not.
    // Despawning it only switches it off, and the new pool never hands it out.
    Node& survivor = Spawn(Scenes::PersistentRoot());
    Scenes::Load("Test");
    RunFrames(1);
    Pool::Despawn(survivor);
    EXPECT_FALSE(survivor.IsActive());
    EXPECT_NE(&Spawn(), &survivor);
}

}  // namespace
}  // namespace lanehop
