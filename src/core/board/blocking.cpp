/*
 * Links what is blocked to what blocks it, and counts the vehicles in each one's way. A cast finds
 * the first blocker, and SetBlockedBy records the pair on both sides, so that ReloadBlocked can
 * send just the objects in its list to look again. For the counts, casts along whole lanes tell
 * who blocks whom directly, and ClosuresOf follows those links from every vehicle. BlockingCount
 * does the same but keeps the lanes between calls and updates them for the vehicles that changed.
 */
#include "core/board/blocking.h"

#include <unordered_map>

#include "core/vehicle/behavior_bus.h"

namespace lanehop {
namespace {

constexpr float kFooting = 0.005f;
constexpr int kMaxOverlaps = 10;
/// How far down its lane a vehicle looks when it counts those in its way.
constexpr float kCountingRange = 10;

/// Everything in the lane of a vehicle that the count looks at.
std::vector<RaycastHit> CastAlongLane(const Behavior_Bus& bus) {
    const Box probe = bus.LaneProbe();
    return Physics::BoxCastAll(probe, probe.rotation * kRight, kCountingRange, kCarLayer);
}

}  // namespace

BoxCollider& AddStandingBox(Node& node, Vec3 size, LayerMask layer) {
    // Up is -z, so a box of height 1 gets a height of 1.01 around z = -0.5: it reaches 0.005 below
    // the ground and 0.005 above its nominal top.
    return node.Add<BoxCollider>(size + Vec3(0, 0, 2 * kFooting), Vec3(0, 0, -size.z / 2), layer);
}

std::vector<Behavior_Base*> Behavior_Base::Overlapping(const Box& box) const {
    std::vector<BoxCollider*> colliders = Physics::OverlapBox(box);
    // The cut comes before this object's own collider is skipped, so with more than ten overlaps
    // fewer than ten objects may come back.
    if (std::ssize(colliders) > kMaxOverlaps) colliders.resize(kMaxOverlaps);

    std::vector<Behavior_Base*> objects;
    for (const BoxCollider* collider : colliders) {
        auto* object = collider->GetNode().Get<Behavior_Base>();
        if (object && object != this) objects.push_back(object);
    }
    return objects;
}

void ICanBlocking::ReloadBlocked() const {
    // Walks a copy, because LoadBlockedBy may call SetBlockedBy on this same blocker, and the
    // push_back there could invalidate the iteration.
    for (const Handle<ICanBeBlocked>& blocked : std::vector(ListBlocking))
        if (blocked) blocked->LoadBlockedBy();
}

void ICanBeBlocked::SetBlockedBy(ICanBlocking& blocker) {
    BlockedBy = blocker;
    const Handle<ICanBeBlocked> self = this;
    // The search keeps entries unique: finding the same blocker again on each look does not make
    // its list grow.
    if (std::ranges::count(blocker.ListBlocking, self) == 0) blocker.ListBlocking.push_back(self);
}

std::optional<BlockerHit> FindBlocker(const Box& box, float length) {
    const auto hit = Physics::BoxCast(box, box.rotation * kRight, length, kCarLayer);
    // Only the first hit counts. If it has no ICanBlocking, the way is reported free even when a
    // blocker stands behind it.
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
        for (const RaycastHit& hit : CastAlongLane(*buses[i])) {
            // A collider that belongs to none of `buses`, such as a garage's, gives j == count,
            // and the vehicle's own gives j == i. Neither is entered.
            const std::size_t j =
                std::ranges::find(buses, hit.collider.Get(), &Behavior_Bus::boxToRaycast) - buses.begin();
            if (j != count && j != i) grid[i][j] = 1;
        }
    }
    return grid;
}

std::vector<std::vector<int>> PakstowAlgorithm::BlockingClosures(const std::vector<std::vector<int>>& grid) {
    const std::size_t count = grid.size();
    std::vector<std::vector<int>> blockers(count);
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = 0; j < count; ++j)
            if (grid[i][j] != 0) blockers[i].push_back(static_cast<int>(j));
    return ClosuresOf(blockers);
}

// Walks depth-first from each index with a stack. For {{1}, {2}, {}} the closures are {1, 2}, {2}
// and {}. The start is not marked beforehand, so a cycle leads back to it: {{1}, {0}} gives two
// entries for each index.
std::vector<std::vector<int>> PakstowAlgorithm::ClosuresOf(const std::vector<std::vector<int>>& blockers) {
    const int count = static_cast<int>(blockers.size());
    std::vector<std::vector<int>> closures(count);
    // Holds the last start that reached each index. As every start has its own number, nothing
    // needs clearing between walks.
    std::vector<int> reachedFrom(count, -1);
    for (int start = 0; start < count; ++start) {
        for (std::vector<int> stack = blockers[start]; !stack.empty();) {
            const int current = stack.back();
            stack.pop_back();
            // An index can be pushed by several others before it is first popped; the later copies
            // end here.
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

bool BlockingCount::Placement::operator==(const Placement& other) const {
    // Floats are compared exactly, so even the slightest move counts as a change and leads to a
    // new cast.
    return box.center == other.box.center && box.halfExtents == other.box.halfExtents &&
           box.rotation == other.box.rotation && size == other.size && live == other.live;
}

const OrderedMap<Behavior_Bus*, int>& BlockingCount::Count(std::span<Behavior_Bus* const> buses) {
    const auto placementOf = [](const Behavior_Bus& bus) {
        const BoxCollider& box = *bus.boxToRaycast;
        return Placement{box.WorldBox(), box.Size(), box.IsLive()};
    };
    // Most passengers board while all stands as it stood at the last count.
    const bool sameSequence = std::ranges::equal(buses, counted_, {}, {}, &Counted::bus);
    // The sequence is checked first because placementOf reads through the stored pointers, and a
    // match shows that the caller still passes those vehicles.
    if (sameSequence &&
        std::ranges::all_of(counted_, [&](const Counted& old) { return old.placement == placementOf(*old.bus); }))
        return quantities_;

    std::unordered_map<const Behavior_Bus*, Counted*> before;
    if (!sameSequence)
        for (Counted& old : counted_) before.emplace(old.bus, &old);
    // Those that stand as they stood keep what they found in their lanes, but for those that changed.
    std::vector<Counted> now;
    now.reserve(buses.size());
    std::vector<bool> changed;
    std::unordered_map<const BoxCollider*, int> numbers;
    for (std::size_t i = 0; i < buses.size(); ++i) {
        Behavior_Bus* bus = buses[i];
        const Placement placement = placementOf(*bus);
        Counted* old = sameSequence ? &counted_[i] : nullptr;
        if (const auto found = before.find(bus); found != before.end()) old = found->second;
        const bool kept = old && old->placement == placement;
        numbers.emplace(bus->boxToRaycast, static_cast<int>(i));
        changed.push_back(!kept);
        // Moving the lanes out leaves counted_ incomplete until `now` replaces it, so nothing may
        // return in between.
        now.push_back({bus, placement, kept ? std::move(old->lane) : std::vector<Behavior_Bus*>{}});
    }

    const auto numberOf = [&](const Behavior_Bus* bus) {
        const auto found = numbers.find(bus->boxToRaycast);
        return found == numbers.end() ? -1 : found->second;
    };
    // A changed vehicle casts along its whole lane; an unchanged one only tests the changed ones
    // against its lane. With 30 vehicles of which one moved, that makes one full cast and 29
    // single tests.
    for (std::size_t i = 0; i < now.size(); ++i) {
        Counted& counted = now[i];
        if (changed[i]) {
            for (const RaycastHit& hit : CastAlongLane(*counted.bus))
                if (const auto j = numbers.find(hit.collider.Get()); j != numbers.end() && j->second != int(i))
                    counted.lane.push_back(now[j->second].bus);
            continue;
        }
        // Changed vehicles are dropped even if they still stand in the lane, since the test below
        // adds those again. Otherwise one that had moved away would go on being counted.
        std::erase_if(counted.lane, [&](const Behavior_Bus* other) {
            const int j = numberOf(other);
            return j < 0 || changed[j];
        });
        const Box probe = counted.bus->LaneProbe();
        // Range, direction and layer must match CastAlongLane, or kept lanes would differ from
        // freshly cast ones.
        for (std::size_t j = 0; j < now.size(); ++j)
            if (changed[j] && Physics::BoxCastMeets(probe, probe.rotation * kRight, kCountingRange,
                                                    *now[j].bus->boxToRaycast, kCarLayer))
                counted.lane.push_back(now[j].bus);
    }
    counted_ = std::move(now);

    // The closures' sizes do not hang on the order of the lanes.
    std::vector<std::vector<int>> blockers;
    for (const Counted& counted : counted_) {
        std::vector<int>& row = blockers.emplace_back();
        // Lanes hold pointers, not indexes, because a vehicle's place in `buses` may shift from
        // one count to the next.
        for (const Behavior_Bus* other : counted.lane) row.push_back(numberOf(other));
    }
    const std::vector<std::vector<int>> closures = PakstowAlgorithm::ClosuresOf(blockers);
    // Callers get a reference to this map, so the next count that finds a change rewrites what
    // they hold.
    quantities_.clear();
    for (std::size_t i = 0; i < counted_.size(); ++i)
        quantities_[counted_[i].bus] = static_cast<int>(closures[i].size());
    return quantities_;
}

}  // namespace lanehop
