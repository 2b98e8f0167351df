/*
 * Spawns the level's gates closed, opens them all shortly after loading, and changes them over
 * after each move. Every change goes through Toggle, which keeps the record's lock flag, the
 * collider and the arm in step and then has the level's blocking worked out anew.
 */
#include "mechanics/barrier/manager_barrier.h"

#include "core/vehicle/behavior_bus.h"
#include "engine/base/time.h"
#include "mechanics/obstacle/dimensions.h"

namespace lanehop {

using namespace Obstacle;

constexpr float kFirstOpeningSeconds = 0.5f;

void Behavior_Barrier::OnCreated() {
    box_ = &AddStandingBox(GetNode(), Board::kBarrierSize);
    model_ = BuildBarrierModel(GetNode());
}

Behavior_Barrier& Behavior_Barrier::Init(const Data_Barrier& newData) {
    Data = newData;
    Place(GetNode(), Data.x, Data.y, Data.r);
    // For these directions the model is turned by half a circle; both 90 and 270 are included.
    model_.PutPillarOnLeft(Data.r >= 90 && Data.r <= 270);
    ListBlocking.clear();
    return Toggle(true);
}

Behavior_Barrier& Behavior_Barrier::Toggle(std::optional<bool> newState) {
    const auto waiting = std::ranges::count(Level().DictionaryBus.Values(), BusState::OnStart, &Behavior_Bus::BusState);
    // A given state wins outright. Otherwise a closed gate opens, and an open one closes only
    // while more than one vehicle waits: with two waiting it shuts, with one it stays open.
    Data.isLock = newState.value_or(waiting > 1 && !Data.isLock);
    // The collider has to be switched before the blocking is reloaded below, or the reload would
    // go by the gate's former state.
    box_->SetEnabled(Data.isLock);
    model_.Swing(Data.isLock);
    Level().LoadBlockEverything();
    return *this;
}

void Manager_Barrier::PrepareOnAwake() {
    const Prefab gate = Prefab::Of<Behavior_Barrier>("Barrier");
    barriers_.clear();
    for (const auto& line : Level().levelData.Records<Data_BarrierMeta>(Key()))
        for (const Data_Barrier& data : line.BarrierDatas)
            barriers_.push_back(&Spawn<Behavior_Barrier>(gate, *Level().BusArea).Init(data));
}

void Manager_Barrier::Load() { Moves().CallbackMove.AddUnique(Bind(&Manager_Barrier::CallbackMove)); }

Routine Manager_Barrier::AfterLoadLevel() {
    co_await WaitSeconds(kFirstOpeningSeconds);
    ToggleAll(false);
}

void Manager_Barrier::CallbackMove() {
    // A frame from now the moving vehicle no longer counts as waiting.
    Tween::DelayedCall(Time::RealDelta(), Bind([this] { ToggleAll(std::nullopt); })).Unscaled();
}

void Manager_Barrier::ToggleAll(std::optional<bool> newState) {
    // No gate depends on another's state: each reverses its own, so gates in opposite states would
    // stay opposite.
    for (Behavior_Barrier* barrier : barriers_) barrier->Toggle(newState);
}

}  // namespace lanehop
