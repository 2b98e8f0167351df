#include "core/board/blocking.h"

#include "core/vehicle/behavior_bus.h"

namespace lanehop {
namespace {

constexpr float kFooting = 0.005f;
constexpr int kMaxOverlaps = 10;
/// How far down its lane a vehicle looks when it counts those in its way.
constexpr float kCountingRange = 10;

}  // namespace

BoxCollider& AddStandingBox(Node& node, Vec3 size, LayerMask layer) {
    return node.Add<BoxCollider>(size + Vec3(0, 0, 2 * kFooting), Vec3(0, 0, -size.z / 2), layer);
}

std::vector<Behavior_Base*> Behavior_Base::Overlapping(const Box& box) const {
    std::vector<BoxCollider*> colliders = Physics::OverlapBox(box);
    if (std::ssize(colliders) > kMaxOverlaps) colliders.resize(kMaxOverlaps);

    std::vector<Behavior_Base*> objects;
    for (const BoxCollider* collider : colliders) {
        auto* object = collider->GetNode().Get<Behavior_Base>();
        if (object && object != this) objects.push_back(object);
    }
    return objects;
}

void ICanBlocking::ReloadBlocked() const {
    for (const Handle<ICanBeBlocked>& blocked : std::vector(ListBlocking))
        if (blocked) blocked->LoadBlockedBy();
}

void ICanBeBlocked::SetBlockedBy(ICanBlocking& blocker) {
    BlockedBy = blocker;
    const Handle<ICanBeBlocked> self = this;
    if (std::ranges::count(blocker.ListBlocking, self) == 0) blocker.ListBlocking.push_back(self);
}

std::optional<BlockerHit> FindBlocker(const Box& box, float length) {
    const auto hit = Physics::BoxCast(box, box.rotation * kRight, length, kCarLayer);
    ICanBlocking* blocker = hit ? hit->GetNode().Get<ICanBlocking>() : nullptr;
    if (!blocker) return std::nullopt;
    return BlockerHit{blocker, *hit};
}

std::optional<RaycastHit> ICanBeBlocked::CastForBlocker(const Box& box, float length) {
    BlockedBy = nullptr;
    const auto found = FindBlocker(box, length);
    if (!found) return std::nullopt;
    SetBlockedBy(*found->blocker);
    return found->hit;
}

std::vector<std::vector<int>> PakstowAlgorithm::BlockingMatrix(std::span<Behavior_Bus* const> buses) {
    const std::size_t count = buses.size();
    std::vector grid(count, std::vector(count, 0));
    for (std::size_t i = 0; i < count; ++i) {
        const Box probe = buses[i]->LaneProbe();
        for (const RaycastHit& hit : Physics::BoxCastAll(probe, probe.rotation * kRight, kCountingRange, kCarLayer)) {
            const std::size_t j =
                std::ranges::find(buses, hit.collider.Get(), &Behavior_Bus::boxToRaycast) - buses.begin();
            if (j != count && j != i) grid[i][j] = 1;
        }
    }
    return grid;
}

std::vector<std::vector<int>> PakstowAlgorithm::BlockingClosures(const std::vector<std::vector<int>>& grid) {
    const int count = static_cast<int>(grid.size());
    std::vector<std::vector<int>> blockers(count), closures(count);
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j)
            if (grid[i][j] != 0) blockers[i].push_back(j);

    std::vector<int> reachedFrom(count, -1);
    for (int start = 0; start < count; ++start) {
        for (std::vector<int> stack = blockers[start]; !stack.empty();) {
            const int current = stack.back();
            stack.pop_back();
            if (std::exchange(reachedFrom[current], start) == start) continue;
            closures[start].push_back(current);
            for (int blocker : blockers[current])
                if (reachedFrom[blocker] != start) stack.push_back(blocker);
        }
    }
    return closures;
}

std::vector<int> PakstowAlgorithm::ComputeBlockingLevelsByDfs(const std::vector<std::vector<int>>& grid) {
    std::vector<int> levels;
    for (const auto& closure : BlockingClosures(grid)) levels.push_back(static_cast<int>(closure.size()));
    return levels;
}

OrderedMap<Behavior_Bus*, int> PakstowAlgorithm::BlockedQuantityByBuses(std::span<Behavior_Bus* const> buses) {
    const std::vector<int> levels = ComputeBlockingLevelsByDfs(BlockingMatrix(buses));
    OrderedMap<Behavior_Bus*, int> quantities;
    for (std::size_t i = 0; i < buses.size(); ++i) quantities[buses[i]] = levels[i];
    return quantities;
}

}  // namespace lanehop
