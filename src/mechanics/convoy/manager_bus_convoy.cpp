/*
 * Makes a group of vehicles answer a tap as one. `Init` replaces the tap action of each vehicle it
 * finds, and `OnClickBus` then ignores the tap, bumps them all by the same distance, or sends them
 * off through the move manager. Members are kept by id and looked up afresh on each use, so those
 * that have left the board drop out. The first member reported on the road, or at the left or
 * middle of the screen, despawns the convoy object, while the vehicles drive on.
 */
#include "mechanics/convoy/manager_bus_convoy.h"

#include "core/feedback/manager_emoji.h"
#include "core/game/game_manager.h"
#include "core/vehicle/behavior_bus.h"
#include "mechanics/convoy/coupling_model.h"

namespace lanehop {
namespace {

using namespace Obstacle;

// Null both when nothing blocks the vehicle and when what blocks it is not a vehicle.
Behavior_Bus* BlockingVehicle(const Behavior_Bus& bus) { return dynamic_cast<Behavior_Bus*>(bus.BlockedBy.Get()); }

/// The one that is nearest to a vehicle from outside which blocks it; null when there is none.
const Behavior_Bus* FindHead(const std::vector<Behavior_Bus*>& buses) {
    const Behavior_Bus* head = nullptr;
    float nearest = Physics::kUnlimited;
    for (const Behavior_Bus* bus : buses) {
        const Behavior_Bus* blocker = BlockingVehicle(*bus);
        // Members that stand in each other's way do not count, as they leave together.
        if (!blocker || std::ranges::count(buses, blocker) > 0) continue;
        const float distance = glm::distance(bus->GetNode().Position(), blocker->GetNode().Position());
        if (distance >= nearest) continue;
        nearest = distance;
        head = bus;
    }
    return head;
}

}  // namespace

Behavior_BusConvoy& Behavior_BusConvoy::Init(const Data_BusConvoy& record) {
    Data = record;
    // The convoy object is pooled and may pass through here again, so it must not subscribe twice.
    Moves().CallbackOnMainRoad.AddUnique(Bind(&Behavior_BusConvoy::CallbackDespawnConvoy));
    Moves().CallbackOnLeftOrMidScreen.AddUnique(Bind(&Behavior_BusConvoy::CallbackDespawnConvoy));

    busIds_.clear();
    for (const int localId : Data.attachedBusLocalIDs)
        if (Behavior_Bus* bus = Level().FindByLocalId(localId))
            busIds_.push_back(bus->OverwriteClickBusAction(Bind(&Behavior_BusConvoy::OnClickBus),
                                                           Bind(&Behavior_BusConvoy::WouldAllGo))
                                  .Data.id);

    const std::vector<Behavior_Bus*> buses = AttachedBuses();
    // Two vehicles with `isHorizontal` set get no bar. The mesh is then set to null, which also
    // clears one left from an earlier use.
    const bool coupled = buses.size() == 3 || (buses.size() == 2 && Data.isHorizontal == 0);
    GetNode().GetOrAdd<MeshRenderer>().mesh = coupled ? BuildCouplings(buses) : nullptr;
    // The mesh is in the first vehicle's frame, so the node takes its local pose over unchanged.
    if (coupled) GetNode().SetParent(buses.front()->GetNode(), Keep::LocalPose);
    return *this;
}

std::vector<Behavior_Bus*> Behavior_BusConvoy::AttachedBuses() const {
    std::vector<Behavior_Bus*> buses;
    for (const int id : busIds_)
        if (Behavior_Bus* bus = Level().FindBus(id)) buses.push_back(bus);
    return buses;
}

bool Behavior_BusConvoy::CanDrive() const {
    const std::vector<Behavior_Bus*> buses = AttachedBuses();
    return Level().CountFreeLots() >= std::ssize(buses) && !FindHead(buses);
}

bool Behavior_BusConvoy::WouldAllGo() const {
    const std::vector<Behavior_Bus*> buses = AttachedBuses();
    // `CanDrive` looks at lots and blockers alone. This adds what could stop a single member, such
    // as a lock, which would leave it behind while the others go.
    const auto mayGo = [](Behavior_Bus* bus) {
        return bus->boxToClick->IsLive() && bus->BusState == BusState::OnStart &&
               Moves().ConditionMove.WouldAllHold(*bus);
    };
    return Moves().IsLive() && CanDrive() && std::ranges::all_of(buses, mayGo);
}

void Behavior_BusConvoy::OnClickBus() {
    const std::vector<Behavior_Bus*> buses = AttachedBuses();
    // All or none: three vehicles with two free lots stay where they are, without a bump.
    if (Level().CountFreeLots() < std::ssize(buses) || !Moves().IsLive()) return;
    // A second tap during a bump is dropped, so that two bumps never run on one vehicle.
    if (std::ranges::any_of(buses, &Behavior_Bus::IsBumping)) return;

    if (const Behavior_Bus* head = FindHead(buses)) {
        // All take the hit of the head, the member with the least room, so they keep their spacing
        // and the bars stay in line.
        for (Behavior_Bus* bus : buses) bus->StartRoutine(MoveBusToBlockAndReturn(*bus, head->InfoHitBlocked));
        return;
    }
    // What may still be set here is not a vehicle from outside, for instance a member in front. It
    // is cleared so that it does not hold up the one behind.
    for (Behavior_Bus* bus : buses) bus->BlockedBy = nullptr;
    // The couplings may be gone before the last vehicle has been asked.
    Moves().StartRoutine(Drive(buses));
}

Routine Behavior_BusConvoy::MoveBusToBlockAndReturn(Behavior_Bus& bus, RaycastHit hit) {
    // The hit is captured by value, as the strike comes later in the routine.
    const auto strike = [&bus, hit] {
        if (!bus.BlockedBy) return;
        Manager_BusMove::PlayImpact(hit.point);
        Behavior_Bus* struck = BlockingVehicle(bus);
        // A member that stops short of its own blocker strikes nobody. If the head's hit is at 0.4
        // and this one's blocker at 1.2, 0.4 < 1.2 ends it here.
        if (!struck || hit.distance < bus.InfoHitBlocked.distance) return;
        struck->Effect->DoBeHit(hit.point);
        GameManager::Get<Manager_Emoji>()->AddEmoji(*struck);
    };
    co_await bus.Bump(hit.distance, bus.Bind(strike));
}

// Takes the list by value: the routine outlives `OnClickBus`, whose own list is gone by the time
// the second vehicle is asked.
Routine Behavior_BusConvoy::Drive(std::vector<Behavior_Bus*> buses) {
    // The move manager takes one request a frame.
    for (const Behavior_Bus* bus : buses) {
        co_await NextFrame();
        Moves().MoveBus(bus->Data.id);
    }
}

void Behavior_BusConvoy::CallbackDespawnConvoy(const Behavior_Bus& bus) {
    if (std::ranges::count(busIds_, bus.Data.id) > 0) Pool::Despawn(GetNode());
}

// The vehicles must be on the board by now, since `Init` finds them by local id.
void Manager_BusConvoy::PrepareOnAwakeAfter() {
    const Prefab convoy = Prefab::Of<Behavior_BusConvoy>("BusConvoy");
    convoys_.clear();
    for (const auto& record : Level().levelData.Records<Data_BusConvoy>(Key()))
        convoys_.push_back(Spawn<Behavior_BusConvoy>(convoy, *Level().BusArea).Init(record));
}

const Behavior_BusConvoy* Manager_BusConvoy::ConvoyOf(const Behavior_Bus& bus) const {
    // Convoys despawn during play while their handles stay in the list, hence the test before each
    // use.
    for (const auto& convoy : convoys_)
        if (convoy && std::ranges::count(convoy->AttachedBuses(), &bus) > 0) return convoy.Get();
    return nullptr;
}

}  // namespace lanehop
