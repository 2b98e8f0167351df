/*
 * Runs a belt that carries its vehicles round and round until they are driven or lifted away.
 * listData_ holds the fixed order, dictBus_ the vehicles that still belong to the belt, with null
 * for those out of sight, and rides_ the ones now on it with their positions. Vehicles enter at
 * kEnd, move towards larger y and go back to the pool at kStart. A tap stops the belt until the
 * vehicle moves off or hits something, and LetGo strikes out a vehicle that has left.
 */
#include "mechanics/conveyor/behavior_conveyor_belt.h"

#include "core/board/dimensions.h"
#include "core/game/game_manager.h"
#include "core/game/resource_game.h"
#include "core/vehicle/behavior_bus.h"
#include "core/vehicle/manager_bus_move.h"
#include "engine/base/time.h"
#include "mechanics/booster_messages.h"
#include "toolkit/context/messenger.h"
#include "toolkit/extensions/pose_setters.h"

namespace lanehop {

void Behavior_ConveyorBelt::OnCreated() {
    model_ = BuildConveyorModel(GetNode());
    BoxCollider& box = AddStandingBox(GetNode(), Conveyor::kSize);
    box.SetCenter(box.Center() + kForward * Conveyor::kSize.z);  // down to the ground

    GameManager::Get<Manager_Level>()->DictionaryBusFromMeta.push_back(dictBus_);
    Manager_BusMove& moves = *GameManager::Get<Manager_BusMove>();
    moves.CallbackClick.Add(Bind(&Behavior_ConveyorBelt::CallBackClick));
    moves.CallbackAfterHit.Add(Bind(&Behavior_ConveyorBelt::CallBackHit));
    moves.CallbackMove.Add(Bind(&Behavior_ConveyorBelt::CallBackMove));
    Messenger::Subscribe<VehicleTakenByBooster>(
        Bind([this](const VehicleTakenByBooster& taken) { LetGo(*taken.bus); }));
    Messenger::Subscribe<HelicopterLift>(Bind([this](const HelicopterLift& lift) { stopped_ = lift.underWay; }));
}

// Adds to listData_ and leaves rides_ as it is, so a belt that has been used needs
// ForceDespawnAllBus first.
Behavior_ConveyorBelt& Behavior_ConveyorBelt::Init(const Data_ConveyorBelt& data) {
    Data = data;
    GetNode().SetLocalPosition(Board::PositionFromFile(data.x, data.y) - kForward * Conveyor::kSize.z);
    GetNode().SetLocalEuler({0, 0, data.r});
    ListBlocking.clear();
    speed_ = Conveyor::kSpeedBase;
    sinceEntry_ = 0;
    stopped_ = false;

    for (const Data_Short_Bus& queued : data.buses) {
        Data_Bus record(queued.color, 0, 0, 0, queued.w);
        record.localId = queued.localId;
        listData_.push_back(record);
        (*dictBus_)[record.id] = nullptr;
    }
    ShowAmount();
    if (listData_.empty()) return *this;

    const int count = std::min<int>(listData_.size(), Conveyor::kMostPlaces);
    space_ = (Conveyor::kStart - Conveyor::kEnd) / count;
    // Places run from kStart down to kEnd, one more than there are spaces. With 3 vehicles and a
    // count of 3, places 0 to 2 are filled and Spawn returns null for 3, which is past the list.
    for (int i = 0; i <= count; ++i)
        if (Behavior_Bus* bus = Spawn(i)) SetPositionAndMove(*bus, Conveyor::kStart - space_ * i);
    indexToSpawn_ = count;
    return *this;
}

Behavior_ConveyorBelt& Behavior_ConveyorBelt::ForceDespawnAllBus() {
    for (const Ride& ride : std::exchange(rides_, {})) Pool::Despawn(ride.bus->GetNode());
    listData_.clear();
    dictBus_->clear();
    return *this;
}

Behavior_ConveyorBelt& Behavior_ConveyorBelt::SetAllBusInteractable(bool state) {
    for (const Ride& ride : rides_) ride.bus->SetBox(state);
    return *this;
}

std::vector<Data_Bus> Behavior_ConveyorBelt::Loop() const {
    std::vector<Data_Bus> loop;
    std::ranges::copy_if(listData_, std::back_inserter(loop),
                         [this](const Data_Bus& record) { return dictBus_->contains(record.id); });
    return loop;
}

void Behavior_ConveyorBelt::UpdateSpeed(float newSpeed) { speed_ = std::min(newSpeed, Conveyor::kTopSpeed); }

void Behavior_ConveyorBelt::ShowAmount() {
    model_.counter->SetActive(!listData_.empty());
    // Counts the vehicles out of sight too. Taken ones stay in listData_, so once all are gone the
    // counter shows 0 and does not vanish.
    model_.amount->SetText(std::to_string(dictBus_->size()));
}

// ---- Running ----

void Behavior_ConveyorBelt::OnUpdate() {
    const auto bumps = [](const Ride& ride) { return ride.bus->IsBumping(); };
    if (stopped_ || listData_.empty() || std::ranges::any_of(rides_, bumps)) return;
    const float distance = speed_ * Time::Delta();
    model_.Scroll(distance);
    // Carry goes first, or a vehicle just fed in would be moved a second time by this frame's
    // distance.
    Carry(distance);
    Feed(distance);
}

void Behavior_ConveyorBelt::Carry(float distance) {
    for (Ride& ride : rides_) {
        Behavior_Bus& bus = *ride.bus;
        ride.y += distance;
        SetLocalPositionY(bus.GetNode(), ride.y);
        Behavior_Bus*& entry = dictBus_->at(bus.Data.id);
        // The same record may have entered again as another vehicle by now, and that entry must
        // not be cleared.
        if (entry == &bus && ride.y >= Conveyor::kStart - speed_ * Conveyor::kOutOfSightSeconds) entry = nullptr;
        if (ride.y >= Conveyor::kStart) Pool::Despawn(bus.GetNode());
    }
    std::erase_if(rides_, [](const Ride& ride) { return ride.y >= Conveyor::kStart; });
}

void Behavior_ConveyorBelt::Feed(float distance) {
    // Places entries by the distance left over. With a space of 2, going from 1.9 by 0.3 leaves
    // 0.2, and the vehicle starts at kEnd + 0.2. A long frame can feed in several; a taken one
    // leaves a gap.
    for (sinceEntry_ += distance; sinceEntry_ >= space_;) {
        sinceEntry_ -= space_;
        if (++indexToSpawn_ >= std::ssize(listData_)) indexToSpawn_ = 0;
        if (Behavior_Bus* bus = Spawn(indexToSpawn_)) SetPositionAndMove(*bus, Conveyor::kEnd + sinceEntry_);
    }
}

Behavior_Bus* Behavior_ConveyorBelt::Spawn(int indexInList) {
    if (indexInList >= std::ssize(listData_) || !dictBus_->contains(listData_[indexInList].id)) return nullptr;
    const Data_Bus& record = listData_[indexInList];
    const Prefab& prefab = ResourceGame::Instance().BusPrefab.at(record.weight);
    return dictBus_->at(record.id) = &Pool::Named(Pool::kGeneral).Spawn<Behavior_Bus>(prefab, GetNode()).Init(record);
}

void Behavior_ConveyorBelt::SetPositionAndMove(Behavior_Bus& bus, float y) {
    SetLocalPositionY(bus.GetNode(), y);
    rides_.push_back({&bus, y});
}

// ---- Taps and moves ----

bool Behavior_ConveyorBelt::IsRiding(const Behavior_Bus& bus) const {
    return std::ranges::count(rides_, &bus, &Ride::bus) > 0;
}

void Behavior_ConveyorBelt::LetGo(Behavior_Bus& bus) {
    // A vehicle may be reported twice, by a booster and then as a move. The second time it no
    // longer rides, so the belt speeds up once.
    if (!IsRiding(bus)) return;
    std::erase_if(rides_, [&](const Ride& ride) { return ride.bus == &bus; });
    dictBus_->erase(bus.Data.id);
    ShowAmount();
    UpdateSpeed(speed_ + Conveyor::kSpeedGain);
}

void Behavior_ConveyorBelt::CallBackClick(Behavior_Bus& bus) {
    if (!IsRiding(bus)) return;
    Stop();
    // What blocks a rider changes as the belt runs, so it is worked out once the belt stands.
    bus.LoadBlockedBy();
}

void Behavior_ConveyorBelt::CallBackMove(Behavior_Bus& bus) {
    Resume();
    LetGo(bus);
}

void Behavior_ConveyorBelt::CallBackHit(Behavior_Bus& bus) {
    if (!IsRiding(bus)) return;
    // The link is cut on both sides, because the belt carries the vehicle on past this blocker.
    if (const auto blocker = std::exchange(bus.BlockedBy, nullptr))
        std::erase_if(blocker->ListBlocking, [&](const auto& heldUp) { return heldUp.Get() == &bus; });
    Resume();
}

}  // namespace lanehop
