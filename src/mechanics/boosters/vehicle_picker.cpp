/*
 * Lets the player pick vehicles under a spotlight, across one or more tutorial steps. The first
 * Offer opens a session, and later ones swap the step and the filter. OnLateUpdate then keeps the
 * targets current and reports a pick that has left the level, while a tap runs Mark, which records
 * the pick. End closes the session and gives ordinary vehicle moves back.
 */
#include "mechanics/boosters/vehicle_picker.h"

#include "core/board/dimensions.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/vehicle/behavior_bus.h"
#include "core/vehicle/manager_bus_move.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/kit/idle.h"
#include "toolkit/kit/tone.h"

namespace lanehop {
namespace {

Manager_BusMove& Moves() { return *GameManager::Get<Manager_BusMove>(); }

}  // namespace

std::vector<Behavior_Bus*> VehiclePicker::StandingVehicles() {
    const Manager_Level& level = *GameManager::Get<Manager_Level>();
    std::vector<Behavior_Bus*> vehicles = level.DictionaryBus.Values();
    for (const auto& held : level.DictionaryBusFromMeta)
        for (Behavior_Bus* bus : held->Values()) vehicles.push_back(bus);
    std::erase_if(vehicles,
                  [](const Behavior_Bus* bus) { return !bus || !bus->IsLive() || bus->BusState != BusState::OnStart; });
    return vehicles;
}

bool VehiclePicker::IsClaimed(const Behavior_Bus& bus) {
    return std::ranges::any_of(GameManager::GetAllMeta(), [&](const IManagerMeta* meta) { return meta->HasBus(bus); });
}

void VehiclePicker::Offer(RuntimeClickTutorialStep& step, Filter filter, Action onPickLost) {
    if (!spotlight_) {
        // Only a new session drops the old picks; a later step keeps them, along with the
        // spotlight and the move condition.
        ForgetPicks();
        spotlight_.emplace();
        Moves().SetEnabled(false);
        Moves().AllowPointerOver();
        Moves().ConditionMove.Add(Bind(&VehiclePicker::IsSpotlit));
    }
    if (step_) step_->Unbinding();
    step_ = step;
    filter_ = std::move(filter);
    onPickLost_ = std::move(onPickLost);
    // Refresh binds the step only when the targets differ from these, so a new step offering the
    // same vehicles would otherwise get no binding.
    targets_.clear();
    Refresh();
    for (const auto& target : targets_) target->Effect->DoBeingMerge();
}

bool VehiclePicker::CanPickAny() const {
    return std::ranges::any_of(targets_, [](const Handle<Behavior_Bus>& bus) { return bus && Moves().CanMove(*bus); });
}

bool VehiclePicker::IsSpotlit(Behavior_Bus& bus) const { return spotlight_ && spotlight_->Holds(bus.GetNode()); }

void VehiclePicker::OnLateUpdate() {
    if (!spotlight_) return;
    const Manager_Level& level = *GameManager::Get<Manager_Level>();
    if (!std::ranges::all_of(pickedIds_, [&](int id) { return level.FindBus(id); })) {
        // Has to come before the callback: the spotlight is still on, so the Offer of restarted
        // steps would not clear the picks itself.
        ForgetPicks();
        onPickLost_();
    } else if (Refresh()) {
        // A belt changes the targets several times a second, and the player's tap must not fall into a gap.
        step_->SkipBindingDelay();
    }
}

// Returns whether the offer changed. Picked vehicles are no longer offered but stay lit, so the
// light is set even when the offer turns out to be the same.
bool VehiclePicker::Refresh() {
    std::vector<Handle<Behavior_Bus>> targets;
    std::vector<Node*> lit{GameManager::Get<Manager_Level>()->PassengerStart};
    for (Behavior_Bus* bus : StandingVehicles()) {
        const bool picked = std::ranges::count(picks_, Handle(bus)) > 0;
        // One that is sliding out of its garage takes no taps yet.
        const bool offered =
            !picked && filter_(*bus) && (bus->boxToClick->IsLive() || bus->IsBumping() || IsSpotlit(*bus));
        if (offered) targets.emplace_back(bus);
        if (offered || picked) lit.push_back(&bus->GetNode());
    }
    spotlight_->ShowOnly(lit);
    if (targets == targets_) return false;
    targets_ = std::move(targets);
    step_->Binding(targets_, Bind(&VehiclePicker::Mark), {},
                   Bind([](Behavior_Bus& bus) { return Moves().CanMove(bus); }));
    return true;
}

void VehiclePicker::Mark(Behavior_Bus& bus) {
    picks_.emplace_back(bus);
    pickedIds_.push_back(bus.Data.id);
    Node& marker = bus.GetNode().AddChild("Selected");
    marker.SetLocalPosition({0, 0, -0.02f});
    marker.Add<SpriteRenderer>(Sprite("kit/rounded"), Vec2(Board::VehicleSize(bus.Data.weight)) + 0.26f, kit::kGold)
        .borderScale = 0.005f;
    kit::Pulse(marker, 0.05f, 0.6f);
    markers_.emplace_back(marker);
}

void VehiclePicker::Unmark() {
    // The list is emptied before the nodes go, and a marker that has already gone is passed over.
    for (const auto& marker : std::exchange(markers_, {}))
        if (marker) marker->Destroy();
}

void VehiclePicker::ForgetPicks() {
    Unmark();
    picks_.clear();
    pickedIds_.clear();
}

// Does nothing without an open session, so a second call is harmless. The picks are left for the
// caller to read. Moves come back after 3 frames, and only if no new session has begun by then.
void VehiclePicker::End() {
    if (!spotlight_) return;
    step_->Unbinding();
    Unmark();
    spotlight_.reset();
    Moves().ConditionMove.Remove(Bind(&VehiclePicker::IsSpotlit));
    Moves().DisallowPointerOver();
    // The press that made the last pick is still on its way to the vehicle.
    After(WaitFrames(3), [this] { Moves().SetEnabled(!spotlight_); });
}

}  // namespace lanehop
