/*
 * Keeps built nodes for re-use, with one idle list per prefab name. Take hands out the node that
 * went back last, or builds one and marks it with a Member. Despawn switches a node off, finds its
 * pool through that mark and puts it on the idle list again. Both lists hold handles, so a node
 * destroyed elsewhere reads as null and is passed over.
 */
#include "engine/scene/pool.h"

#include "engine/base/immortal.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"

namespace lanehop {
namespace {

struct Directory {
    std::map<std::string, Handle<Pool>> pools;
};

Node& NewestScene() {
    const std::vector<std::string> scenes = Scenes::Loaded();
    return scenes.empty() ? Scenes::PersistentRoot() : *Scenes::Root(scenes.back());
}

}  // namespace

/// Marks a node as a pool's, and remembers the pose it was built with.
class Pool::Member : public Component {
public:
    Member(Pool& pool, std::string prefab) : pool(pool), prefab(std::move(prefab)) {}

    static Member* Of(const Handle<Node>& node) { return node ? node->Get<Member>() : nullptr; }

    void RestorePose() const {
        GetNode().SetLocalPosition(position_);
        GetNode().SetLocalRotation(rotation_);
        GetNode().SetLocalScale(scale_);
    }

    Handle<Pool> pool;
    std::string prefab;
    bool spawned = true;

private:
    void OnCreated() override {
        position_ = GetNode().LocalPosition();
        rotation_ = GetNode().LocalRotation();
        scale_ = GetNode().LocalScale();
    }

    Vec3 position_, scale_;
    Quat rotation_;
};

Node& Prefab::Build(Node& parent) const {
    if (!build_) throw std::logic_error("an empty prefab builds nothing");
    return build_(parent);
}

Pool& Pool::Named(std::string_view name) {
    Handle<Pool>& pool = Immortal<Directory>().pools[std::string(name)];
    // The handle is null on first use, and again once the scene that held the pool has closed, so
    // a new pool is made then.
    if (!pool) pool = NewestScene().AddChild("Pool " + std::string(name)).Add<Pool>();
    return *pool;
}

Node& Pool::Take(const Prefab& prefab, Node& parent) {
    for (auto& idle = idle_[prefab.Name()]; !idle.empty();) {
        Member* member = idle.back().Get();
        idle.pop_back();
        if (!member) continue;
        member->spawned = true;
        // Parent and pose are set before SetActive, so components it enables already find the node
        // in its new place.
        member->GetNode().SetParent(parent, Keep::LocalPose);
        member->RestorePose();
        member->GetNode().SetActive(true);
        return member->GetNode();
    }

    Node& node = prefab.Build(parent);
    std::erase_if(members_, [](const Handle<Member>& member) { return !member; });
    // The mark is created before Add returns, so it records the pose from the builder, before the
    // caller can move the node.
    members_.push_back(node.Add<Member>(*this, prefab.Name()));
    node.SetActive(true);
    return node;
}

void Pool::Despawn(Handle<Node> node) {
    Member* member = Member::Of(node);
    // Tests and clears the flag in one step: a second call stops here, and no node gets onto the
    // idle list twice.
    if (!node || (member && !std::exchange(member->spawned, false))) return;
    node->SetActive(false);
    Tween::KillWithin(*node);
    // With its pool gone, the node stays switched off under its present parent.
    if (!member || !member->pool) return;
    node->SetParent(member->pool->GetNode(), Keep::LocalPose);
    member->pool->idle_[member->prefab].push_back(member);
}

void Pool::Despawn(Handle<Node> node, float delaySeconds) {
    const Member* member = Member::Of(node);
    if (!node || (member && !member->spawned)) return;
    // As one of the node's tweens, the call is dropped if the node goes back sooner. Bound to the mark where there
    // is one, it is not among those that game code completes or kills.
    Tween::DelayedCall(delaySeconds, node->Bind([node] {
        Despawn(node);
    })).BindTo(member ? Tween::Target(member) : Tween::Target(node));
}

void Pool::DespawnAll() {
    // Walks a copy, since switching a node off may run code that takes from this pool and changes
    // members_.
    for (const Handle<Member>& member : std::vector(members_))
        if (member) Despawn(member->GetNode());
}

bool Pool::IsSpawned(Handle<Node> node) {
    const Member* member = Member::Of(node);
    return member && member->spawned;
}

int Pool::SpawnedCount() const {
    return static_cast<int>(
        std::ranges::count_if(members_, [](const auto& member) { return member && member->spawned; }));
}

}  // namespace lanehop
