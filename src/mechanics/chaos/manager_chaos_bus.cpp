/*
 * Keeps the chaos vehicles that still wait on the board and sends them off as soon as they can go.
 * PrepareOnAwake hooks into the choice of prefab and the move events, and Load then fills the two
 * maps. After a move or a freed lot, Drive works through waiting_. A vehicle that leaves, by road
 * or by booster, passes through CallbackLeave, which ends its wobble and gives up its light.
 */
#include "mechanics/chaos/manager_chaos_bus.h"

#include "core/board/dimensions.h"
#include "mechanics/booster_messages.h"
#include "mechanics/chaos/chaos_model.h"
#include "toolkit/context/messenger.h"

namespace lanehop {

using namespace Obstacle;

constexpr float kWobbleDistance = 0.03f, kWobbleSeconds = 0.4f;
constexpr int kRetryFrames = 2;

void Manager_ChaosBus::OnCreated() {
    Messenger::Subscribe<VehicleTakenByBooster>(
        Bind([this](const VehicleTakenByBooster& taken) { CallbackLeave(*taken.bus); }));
}

void Manager_ChaosBus::PrepareOnAwake() {
    // On a repeated call its own callback is already installed. Saving that as otherPrefab_ would
    // make BusPrefab call itself without end.
    if (const Callback<Prefab(Data_Bus&)> own = Bind(&Manager_ChaosBus::BusPrefab); Level().BusPrefab != own)
        otherPrefab_ = std::exchange(Level().BusPrefab, own);
    Moves().CallbackAfterMove.AddUnique(Bind(&Manager_ChaosBus::CallbackMove));
    Moves().CallbackAfterGetCarFull.AddUnique(Bind(&Manager_ChaosBus::CallbackMove));
    Moves().CallbackMove.AddUnique(Bind(&Manager_ChaosBus::CallbackLeave));
    for (const std::vector<int>& line : Level().levelData.IntLists(Key())) localIds_ = line;
}

Prefab Manager_ChaosBus::BusPrefab(Data_Bus& record) const {
    if (std::ranges::count(localIds_, record.localId) == 0) return otherPrefab_(record);
    const int seats = record.weight;
    return Prefab::Of<Behavior_ChaosBus>(fmt::format("ChaosBus{}", seats), Board::VehicleSize(seats),
                                         [seats](Node& vehicle) { return BuildChaosModel(vehicle, seats); });
}

void Manager_ChaosBus::Load() {
    waiting_.clear();
    lights_.clear();
    for (Behavior_Bus* bus : Listed(localIds_)) {
        lights_[bus] = &Spawn(ChaosLightPrefab(bus->Data.weight), bus->GetNode());
        StartTweening(*bus);
    }
}

void Manager_ChaosBus::StartTweening(Behavior_Bus& bus) {
    // The tween works in the parent's frame, so the step is turned to point along the vehicle's
    // nose.
    const Vec3 ahead = bus.GetNode().LocalRotation() * kRight * kWobbleDistance;
    waiting_[&bus] = Tween::LocalMove(bus.GetNode(), ahead, kWobbleSeconds)
                         .Relative()
                         .Ease(Ease::InOutSine)
                         .Loops(Tween::kForever, Loop::Yoyo);
}

void Manager_ChaosBus::StopTweening(Behavior_Bus& bus) {
    if (const Tween* wobble = waiting_.Find(&bus)) wobble->Kill();
    waiting_.erase(&bus);
}

void Manager_ChaosBus::CallbackMove() {
    if (Level().FirstFreeLot()) StartRoutine(Drive());
}

Routine Manager_ChaosBus::Drive() {
    for (Behavior_Bus* bus : waiting_.Keys()) {
        // Checked again after every wait, as the vehicle may have left or been blocked meanwhile.
        // A blocked one is passed over until the next callback.
        while (waiting_.contains(bus) && !bus->BlockedBy) {
            // A request made under a booster or a popup would be taken and then come to nothing.
            const bool boardIsFree = Moves().IsLive() && !Level().IsBlockingHeld() && Manager_BusMove::IsNotBlockByUI();
            if (boardIsFree && Moves().TryMoveBus(bus->Data.id)) {
                StopTweening(*bus);
            } else {
                // Frame by frame, so as to ask again only after the vehicle before it has taken its lot.
                for (int frame = 0; frame < kRetryFrames; ++frame) co_await NextFrame();
            }
        }
    }
}

void Manager_ChaosBus::CallbackLeave(Behavior_Bus& bus) {
    StopTweening(bus);
    // Ordinary vehicles have no light, and a chaos vehicle may come here twice, when a booster
    // takes it and again on CallbackMove. With the entry erased, the second call stops here.
    if (!lights_.contains(&bus)) return;
    Node* light = lights_.at(&bus);
    lights_.erase(&bus);
    // It flashes on the way to a lot, by road or by booster.
    light->StartRoutine([light, &bus]() -> Routine {
        // One frame passes before the state is first read, which gives it time to become
        // OnMovingToParking.
        do co_await NextFrame();
        while (bus.BusState == BusState::OnMovingToParking);
        Pool::Despawn(light);
    });
}

}  // namespace lanehop
