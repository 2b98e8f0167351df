// Who stands in whose way. Each object that can be blocked knows the first thing in its lane, and each that can block
// knows those it holds up; when it leaves, only they look again.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/physics/physics.h"

namespace lanehop {

class Behavior_Bus;
class ICanBeBlocked;

/// Everything that can block a vehicle, and the four roads around the field.
inline constexpr LayerMask kCarLayer = 1 << 1;
inline constexpr LayerMask kEdgeLayer = 1 << 2;

/// Gives a node in the board's frame a box of that size which stands on the ground. It reaches a hair below, so that
/// the camera fit's probes along the ground are sure to meet it.
BoxCollider& AddStandingBox(Node& node, Vec3 size, LayerMask layer = kCarLayer);

/// The base of every object on the board.
class Behavior_Base : public Component {
public:
    /// The board objects whose colliders overlap `box`, without this one. Looks at ten colliders at most.
    std::vector<Behavior_Base*> Overlapping(const Box& box) const;
};

/// For a component beside a collider on kCarLayer.
class ICanBlocking {
public:
    /// Has everything in ListBlocking look again. For when this has left, or switched its collider off.
    void ReloadBlocked() const;

    /// May still hold objects that have since found another blocker or left.
    std::vector<Handle<ICanBeBlocked>> ListBlocking;

protected:
    virtual ~ICanBlocking() = default;
};

/// What a box swept along its own +x meets first, if that can block, with the hit.
struct BlockerHit {
    ICanBlocking* blocker = nullptr;
    RaycastHit hit;
};
std::optional<BlockerHit> FindBlocker(const Box& box, float length = Physics::kUnlimited);

class ICanBeBlocked {
public:
    /// Works out BlockedBy afresh.
    virtual void LoadBlockedBy() {}
    /// Sets BlockedBy and joins the blocker's list.
    void SetBlockedBy(ICanBlocking& blocker);
    /// Sweeps a box along its own +x, and sets BlockedBy to what it meets first, or to nothing. Gives that hit.
    std::optional<RaycastHit> CastForBlocker(const Box& box, float length = Physics::kUnlimited);

    /// Empty when the way is free.
    Handle<ICanBlocking> BlockedBy;

protected:
    virtual ~ICanBeBlocked() = default;
};

namespace PakstowAlgorithm {

/// For each vehicle, how many of the others stand in its way, directly or behind one another. Other obstacles do not
/// count, and a vehicle in a cycle counts itself. Casts for every vehicle: not for every frame.
OrderedMap<Behavior_Bus*, int> BlockedQuantityByBuses(std::span<Behavior_Bus* const> buses);

/// Entry [i][j] is 1 where vehicle j stands anywhere in the lane of vehicle i.
std::vector<std::vector<int>> BlockingMatrix(std::span<Behavior_Bus* const> buses);
/// For each row of such a matrix, all that can be reached from it, in the order of a depth-first walk.
std::vector<std::vector<int>> BlockingClosures(const std::vector<std::vector<int>>& grid);
/// The same from the indexes that each index reaches directly, in their order.
std::vector<std::vector<int>> ClosuresOf(const std::vector<std::vector<int>>& blockers);
/// For each row of a square matrix, how many indexes can be reached from it through entries that are not zero.
std::vector<int> ComputeBlockingLevelsByDfs(const std::vector<std::vector<int>>& grid);

}  // namespace PakstowAlgorithm

/// BlockedQuantityByBuses for a board that changes a little at a time. Each count casts again only for the vehicles
/// that moved, came, left or switched their box since the last, and tries those alone against the others' lanes: its
/// cost grows with the vehicles times those that changed, where the full count's grows with their square.
class BlockingCount {
public:
    /// The same as PakstowAlgorithm::BlockedQuantityByBuses(buses).
    const OrderedMap<Behavior_Bus*, int>& Count(std::span<Behavior_Bus* const> buses);

private:
    /// All that a vehicle's cast, and the casts that meet it, depend on.
    struct Placement {
        Box box;
        Vec3 size{0};
        bool live = false;
        bool operator==(const Placement& other) const;
    };
    struct Counted {
        Behavior_Bus* bus;
        Placement placement;
        /// The vehicles of the count in its lane.
        std::vector<Behavior_Bus*> lane;
    };
    std::vector<Counted> counted_;
    OrderedMap<Behavior_Bus*, int> quantities_;
};

}  // namespace lanehop
