/*
 * Turns two picked vehicles into one parked bus through three steps: a pick of either size, a pick
 * of the other, and the weld. A lot is reserved when the steps start, handed to both vehicles
 * before the weld and then to the new bus. The picker does the choosing; Weld stages the
 * collision, replaces the two with the bus and moves the steps on; Park then brings the bus down
 * into its lot. The steps cannot end while stage_ is set.
 */
#include "mechanics/boosters/merge/behavior_merge_booster.h"

#include "core/board/dimensions.h"
#include "core/feedback/manager_effect.h"
#include "core/game/resource_game.h"
#include "core/vehicle/manager_bus_move.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/particles.h"
#include "mechanics/boosters/merge/behavior_merged_bus.h"
#include "mechanics/boosters/take_vehicle.h"
#include "toolkit/kit/sparks.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr BoosterInfo kMerge{BoosterReward::Enum::MergeBooster,
                             "Merge",
                             "Combine a CAR and a VAN into a BUS",
                             Icon::Merge,
                             ABDataType::merge,
                             KeyDataConfig::levelUnlockMergeBooster};

// The weld is staged where the highlight camera looks.
constexpr float kStageY = -34, kStageZ = -1.2f, kStageScale = 1.75f;
constexpr float carRotation = 50, firstCarTime = 0.3f, secondCarTime = 0.25f;
constexpr float delayTimeToScaleMergeBus = 0.8f;
constexpr float kParkSeconds = 0.5f;

Manager_Level& Level() { return *GameManager::Get<Manager_Level>(); }

// Each half of the bus is painted and boarded by its vehicle's colour, so a vehicle needs a colour
// id of 0 or more.
bool IsMergeable(const Behavior_Bus& bus) {
    return bus.Data.weight != kBusSeats && bus.Data.color >= 0 && !bus.WasEverHidden() &&
           !VehiclePicker::IsClaimed(bus);
}

/// Where the highlight camera shows a point of the stage.
Vec3 StageToCanvas(Vec3 world) { return ui::BoardToCanvas(world + kForward * PakstowConstants::TUTORIAL_DISTANCE); }

}  // namespace

Behavior_MergeBooster::Behavior_MergeBooster(Handle<IBoosterScreen> screen) : Behavior_Booster(kMerge, screen) {}

void Behavior_MergeBooster::OnStarted() {
    Behavior_Booster::OnStarted();
    ResourceGame::Instance().BusPrefab[ResourceGame::kMergedBus] = Behavior_MergedBus::Template();
    picker_ = &GetNode().Add<VehiclePicker>();
    firstPick_ = &AdditionalSteps().AddStep<RuntimeClickTutorialStep>("FirstPick");
    secondPick_ = &AdditionalSteps().AddStep<RuntimeClickTutorialStep>("SecondPick");
    firstPick_->OnTutorialStepStart.Add(Bind(&Behavior_MergeBooster::Step1_Start));
    secondPick_->OnTutorialStepStart.Add(Bind(&Behavior_MergeBooster::Step2_Start));
    AdditionalSteps().AddStep("Weld").OnTutorialStepStart.Add(Bind(&Behavior_MergeBooster::Step3_Start));
}

bool Behavior_MergeBooster::HasWeight(int weight) {
    // Seats alone: colour and state are for the picks to weigh.
    const auto has = [&](const auto& vehicles) {
        return std::ranges::any_of(vehicles, [&](const auto& entry) {
            const Behavior_Bus* bus = entry.second;
            return bus && bus->IsLive() && bus->Data.weight == weight;
        });
    };
    const Manager_Level& level = Level();
    // Vehicles that come from the metas are in lists of their own, so both places are searched.
    return std::ranges::any_of(level.DictionaryBusFromMeta, [&](const auto& held) { return has(*held); }) ||
           has(level.DictionaryBus);
}

void Behavior_MergeBooster::UseBooster() {
    if (IsInAdditionalSteps() || (HasWeight(kVanSeats) && HasWeight(kCarSeats))) return Behavior_Booster::UseBooster();
    NotifierCommon::Show("Not enough CAR & VAN");
}

std::string Behavior_MergeBooster::Refusal() { return FreeOrdinaryLot() ? "" : "No free parking lot"; }

void Behavior_MergeBooster::CancelBooster() {
    if (AdditionalSteps().CurrentStepIndex() == 0) Behavior_Booster::CancelBooster();
}

void Behavior_MergeBooster::StartAdditionalSteps() {
    // The refusal has just found the lot; from here on nothing else may take it.
    lot_ = FreeOrdinaryLot();
    lot_->reserved = true;
    Behavior_Booster::StartAdditionalSteps();
}

// Clears lot_ as well, so that the later call from EndAdditionalSteps does nothing and cannot
// touch the lot that the bus holds by then.
void Behavior_MergeBooster::ReleaseLot() {
    if (lot_) lot_->reserved = false;
    lot_ = nullptr;
}

void Behavior_MergeBooster::Step1_Start() {
    Mask().Prompt("Select a car/van");
    picker_->Offer(*firstPick_, [](Behavior_Bus& bus) { return IsMergeable(bus); }, {});
}

void Behavior_MergeBooster::Step2_Start() {
    const int other = picker_->Picks().front()->Data.weight == kCarSeats ? kVanSeats : kCarSeats;
    Mask().Prompt(other == kVanSeats ? "Select a van" : "Select a car");
    picker_->Offer(*secondPick_,
                   Bind([other](Behavior_Bus& bus) { return bus.Data.weight == other && IsMergeable(bus); }),
                   AdditionalSteps().Bind(&Tutorial::StartTutorial));
}

void Behavior_MergeBooster::Step3_Start() {
    Behavior_ParkingLot* lot = lot_;
    ReleaseLot();
    // The picker must stop before the vehicles leave the board's list, or it could take them for
    // lost and start the steps over. End keeps the picks, so they can still be read below.
    picker_->End();
    Mask().Prompt("");
    Behavior_Bus *car = picker_->Picks()[0].Get(), *van = picker_->Picks()[1].Get();
    OnStartUseBooster();
    for (Behavior_Bus* bus : {car, van}) {
        TakeVehicle(*bus, *lot);
        GameManager::Get<Manager_BusMove>()->CallbackMove(*bus);
        // This follows TakeVehicle, which by itself does not make what the vehicle held up look
        // again.
        bus->ReloadBlocked();
    }
    // The picks come in either order; Weld wants the car first.
    if (car->Data.weight == kVanSeats) std::swap(car, van);
    stage_.emplace();
    StartRoutine(Weld(*car, *van, *lot));
}

// Both move within BusArea, where TakeVehicle put them. The car's x goes from -6 by 3.5 to -2.5,
// then to -1.75, and last by 1.5 to -0.25; the van mirrors it from 6 to 0.25. Only the van's last
// move of 0.25 s is awaited, so the car has 0.05 s of its 0.3 s left on return.
Routine Behavior_MergeBooster::Collide(Node& car, Node& van) {
    for (const auto& [vehicle, side] : {std::pair{&car, -1.f}, {&van, 1.f}}) {
        Tween::KillAll(vehicle);
        vehicle->SetLocalPosition({6 * side, kStageY, kStageZ});
        vehicle->SetLocalEuler({0, 0, side < 0 ? 0 : 180});
        vehicle->SetLocalScale(kStageScale);
    }
    co_await WaitSeconds(0.2f);
    co_await Tween::LocalMoveX(car, 3.5f, 0.2f).Relative();
    co_await Tween::LocalMoveX(van, -3.5f, 0.25f).Relative();
    Tween::LocalMoveX(car, -1.75f, 0.3f).Ease(Ease::Linear);
    co_await Tween::LocalMoveX(van, 1.75f, 0.3f).Ease(Ease::Linear);

    Tween::RotateZ(car, carRotation, firstCarTime).Relative();
    Tween::RotateZ(van, -carRotation, secondCarTime).Relative();
    Tween::LocalMove(car, {1.5f, 3, 0}, firstCarTime).Relative().Ease(Ease::InOutQuad);
    co_await Tween::LocalMove(van, {-1.5f, 3, 0}, secondCarTime).Relative().Ease(Ease::InOutQuad);
}

Routine Behavior_MergeBooster::Weld(Behavior_Bus& car, Behavior_Bus& van, Behavior_ParkingLot& lot) {
    co_await Collide(car.GetNode(), van.GetNode());

    const Vec3 meeting{0, car.GetNode().LocalPosition().y, kStageZ};
    ui::Node& glow = kit::Halo(Mask(), 1300);
    glow.SetPosition(StageToCanvas(Level().BusArea->ToWorld(meeting)));
    Tween::Scale(glow, 1.f, delayTimeToScaleMergeBus).From(0.f).Ease(Ease::OutBack);
    ui::AddParticles(glow, kit::StarBurst(50, 520)).Play();
    SoundManager::Play(SoundKey::HitCar);

    // The new vehicle takes the lot over before the old two go.
    auto& bus = static_cast<Behavior_MergedBus&>(Level().SpawnMergeBus(Data_Bus(0, 0, 0, 0, kBusSeats)));
    // The van's colour goes first because the front area has the van's seats. The handle is kept
    // for ApplyBoosterEffect, which parks this bus.
    mergedBus_ = bus.SetColor(van.Data.color, car.Data.color);
    TakeVehicle(bus, lot);
    for (Behavior_Bus* old : {&car, &van}) Pool::Despawn(old->GetNode());
    Node& node = bus.GetNode();
    node.SetLocalPosition(meeting);
    node.SetLocalEuler({0, 0, -150});
    // Nothing of the bus shows while the glow grows for 0.8 s; the pop then starts from a scale of
    // 0.4.
    node.SetLocalScale(0);
    co_await WaitSeconds(delayTimeToScaleMergeBus);

    SoundManager::Play(SoundKey::OpenChest);
    co_await Tween::Scale(node, 2.f, 0.2f).From(0.4f);
    bus.ShowWeldingAnimation();
    co_await Tween::Scale(node, kStageScale, 0.1f);
    co_await WaitSeconds(1.2f);

    glow.Destroy();
    // The stage was seen through the highlight camera. The shift is by the same distance that
    // StageToCanvas reckons with, and is made before the spotlight goes.
    node.SetLocalPosition(meeting + kUp * PakstowConstants::TUTORIAL_DISTANCE);
    // Must come before NextStep: while stage_ is set, CanEndSteps answers no.
    stage_.reset();
    AdditionalSteps().NextStep();
}

void Behavior_MergeBooster::EndAdditionalSteps() {
    ReleaseLot();
    picker_->End();
    Behavior_Booster::EndAdditionalSteps();
}

// Waits out the fade, then hangs the bus under its lot, which makes local zero the target. The
// three tweens last equally long, so awaiting the move covers them all before SetDownInLot.
Routine Behavior_MergeBooster::Park(Behavior_MergedBus& bus) {
    co_await WaitSeconds(kFadeSeconds);
    Node& node = bus.GetNode();
    node.SetParent(bus.ParkingLot->GetNode());
    Tween::Scale(node, 1.f, kParkSeconds);
    Tween::RotateZ(node, Board::kParkedDegrees, kParkSeconds);
    co_await Tween::LocalMove(node, Vec3(0), kParkSeconds).Ease(Ease::InOutSine);
    SetDownInLot(bus);
    OnEndUseBooster();
}

}  // namespace lanehop
