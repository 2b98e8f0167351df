/*
 * Lets the player pick one vehicle, or two with Super VIP, and has helicopters carry them to the
 * VIP lots. OnStarted makes the picker and two steps; the steps offer vehicles through the picker,
 * whose list of picks is the state that BoosterEffect works from. BoosterEffect claims the
 * vehicles and lots first, waits for the mask to fade, then launches one helicopter per pick. From
 * there the helicopters' callbacks take over: they report the move to Manager_BusMove and end the
 * use of the booster.
 */
#include "mechanics/boosters/vip/behavior_vip_booster.h"

#include "common_ui/feature_hooks.h"
#include "core/art/vehicle_parts.h"
#include "core/vehicle/manager_bus_move.h"
#include "mechanics/booster_messages.h"
#include "mechanics/boosters/take_vehicle.h"
#include "mechanics/boosters/vip/behavior_helicopter.h"
#include "player/player_hooks.h"
#include "toolkit/context/messenger.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr BoosterInfo kVip{BoosterReward::Enum::VIPBooster,
                           "VIP",
                           "Helicopter will take the vehicle to the VIP slot",
                           Icon::Vip,
                           ABDataType::vip,
                           KeyDataConfig::levelUnlockVipBooster};
constexpr Vec3 kFlightStart{5, 3, 0}, kFlightEnd{-5, 3, 5};
constexpr float kCarpetLength = 1.3f;

Manager_Level& Level() { return *GameManager::Get<Manager_Level>(); }

bool IsLiftable(Behavior_Bus& bus) { return !VehiclePicker::IsClaimed(bus); }

/// Unrolls from its origin along +x.
const MeshRef& CarpetMesh() {
    // The red plate is 0.04 shorter and 0.005 higher than the yellow one, which leaves a yellow
    // edge of 0.02 at both ends.
    static const MeshRef mesh = VehicleParts::Upright()
                                    .Use({Rgb(0xFFD34A)})
                                    .Plate({kCarpetLength / 2, 0.045f, 0}, {kCarpetLength, 0.62f}, 0.05f)
                                    .Use({Rgb(0xD9213B)})
                                    .Plate({kCarpetLength / 2, 0.05f, 0}, {kCarpetLength - 0.04f, 0.54f}, 0.03f)
                                    .Build();
    return mesh;
}

}  // namespace

Behavior_VIPBooster::Behavior_VIPBooster(Handle<IBoosterScreen> screen) : Behavior_Booster(kVip, screen) {}

bool Behavior_VIPBooster::IsSuperVIP() { return PlayerHooks::Instance().isSuperVIP(); }
bool Behavior_VIPBooster::IsVipParkingLotHasBus() {
    return Level().VipParkingLot->bus || Level().SuperVipParkingLot->bus;
}

std::string Behavior_VIPBooster::BoosterName() const { return IsSuperVIP() ? "Super Vip" : kVip.name; }
std::string Behavior_VIPBooster::BoosterDescription() const {
    return IsSuperVIP() ? "VIP upgraded to Super VIP" : kVip.description;
}
Sprite Behavior_VIPBooster::BoosterSprite() const { return IsSuperVIP() ? Icon::SuperVip : kVip.icon; }

void Behavior_VIPBooster::OnStarted() {
    Behavior_Booster::OnStarted();
    // Strictly later levels: with an unlock at level 8 the lot shows from 9 on, and on 8 itself it
    // waits for UnlockBoosterAnimation.
    Level().SpaceVip->SetActive(LevelUnlock() < GameContext::LevelCurrent());
    Level().SpaceSuperVip->SetActive(IsSuperVIP());
    Level().LotRow->SetLocalPosition({IsSuperVIP() ? 0 : Board::kLotRowX, Board::kLotY, 0});
    // While its notice is due, that is what upgrades the icon.
    if (!FeatureHooks::Instance().isSuperVipNoticeDue(false)) UpgradeToSuperVIPAnimation();

    picker_ = &GetNode().Add<VehiclePicker>();
    firstPick_ = &AdditionalSteps().AddStep<RuntimeClickTutorialStep>("FirstPick");
    secondPick_ = &AdditionalSteps().AddStep<RuntimeClickTutorialStep>("SecondPick");
    firstPick_->OnTutorialStepStart.Add(Bind(&Behavior_VIPBooster::Step1_Start));
    secondPick_->OnTutorialStepStart.Add(Bind(&Behavior_VIPBooster::Step2_Start));
    GameManager::Get<Manager_BusMove>()->CallbackLeaveLot.Add(&DisableRedCarpet);
}

void Behavior_VIPBooster::UnlockBoosterAnimation() {
    Behavior_Booster::UnlockBoosterAnimation();
    Level().SpaceVip->SetActive(true);
    Tween::Scale(Level().SpaceVip, 1.f, 0.3f).From(0.f).Ease(Ease::OutBack);
}

std::string Behavior_VIPBooster::Refusal() {
    return IsVipParkingLotHasBus() ? "VIP Parking lot is already in use" : "";
}

void Behavior_VIPBooster::Step1_Start() {
    Mask().Prompt("Select a vehicle");
    picker_->Offer(*firstPick_, &IsLiftable, {});
}

void Behavior_VIPBooster::Step2_Start() {
    if (!IsSuperVIP()) return AdditionalSteps().NextStep();
    // If the first pick leaves the board meanwhile, the steps start over from the first.
    picker_->Offer(*secondPick_, &IsLiftable, AdditionalSteps().Bind(&Tutorial::StartTutorial));
    // With no other vehicle that may move (a lock holds the rest, say) the first is lifted alone.
    if (!picker_->CanPickAny()) return AdditionalSteps().NextStep();
    Mask().Prompt("Select another vehicle");
}

void Behavior_VIPBooster::EndAdditionalSteps() {
    picker_->End();
    Behavior_Booster::EndAdditionalSteps();
}

// Picks are paired with lots by index, so there may be no more than two. They are a copy, which
// later changes to the picker cannot touch during the wait.
Routine Behavior_VIPBooster::BoosterEffect() {
    // Taken at once, so that nothing else can claim a vehicle while the mask fades.
    const std::vector<Handle<Behavior_Bus>> picks = picker_->Picks();
    Behavior_ParkingLot* const lots[] = {Level().VipParkingLot, Level().SuperVipParkingLot};
    Messenger::Send(HelicopterLift{true});
    for (std::size_t i = 0; i < picks.size(); ++i) {
        TakeVehicle(*picks[i], *lots[i]);
        picks[i]->boxToRaycast->SetEnabled(true);  // it blocks until it is in the air
        Level().DictionaryParking[lots[i]->id] = lots[i];
    }
    co_await WaitSeconds(kFadeSeconds);

    OnStartUseBooster();
    SoundManager::Play(SoundKey::Helicopter);
    for (std::size_t i = 0; i < picks.size(); ++i) {
        CarpetOf(*lots[i]).Play("idle");
        SendHelicopter(*picks[i], i == 0);
    }
}

void Behavior_VIPBooster::SendHelicopter(Behavior_Bus& bus, bool first) {
    auto& helicopter = Pool::Named(Pool::kGeneral).Spawn<Behavior_Helicopter>(Behavior_Helicopter::Template());
    // Reports the lift as an ordinary move once the vehicle is in the air. Two picks count as two
    // moves, so a traffic cone with 3 turns left drops to 1.
    helicopter.callbackWhenGetCar = bus.Bind([&bus] {
        Messenger::Send(HelicopterLift{false});
        const Manager_BusMove& moves = *GameManager::Get<Manager_BusMove>();
        moves.CallbackMove(bus);
        moves.CallbackAfterMove(bus);
    });
    // Two helicopters end the use just once. The second gets an empty action, because a pooled
    // helicopter may still hold the one from an earlier flight.
    helicopter.callbackWhenFinish = first ? Action(Bind([this] { OnEndUseBooster(); })) : Action();
    helicopter.StartRoutine(helicopter.FlyTo(bus, kFlightStart, kFlightEnd));
}

// The carpet is made on first use, and the bay's Animator is the sign that it exists. Anything
// else that put an Animator on the bay would keep the carpet from being made.
Animator& Behavior_VIPBooster::CarpetOf(Behavior_ParkingLot& lot) {
    Node& bay = *lot.Model().bay;
    if (auto* made = bay.Get<Animator>()) return *made;
    // The mesh runs from 0 to 1.3, so the shift by 0.65 centres it on the bay while it still
    // unrolls from its end.
    bay.AddChild("Carpet").Add<MeshRenderer>(CarpetMesh()).GetNode().SetLocalPosition({-kCarpetLength / 2, 0, 0});
    constexpr Vec3 kRolledUp{0, 1, 1};
    return bay.Add<Animator>()
        .Add(Clip("idle", 0.6f).Stretch("Carpet", {{0, kRolledUp}, {0.6f, Vec3(1), Ease::OutQuad}}))
        .Add(Clip("idle_back", 0.4f)
                 .Stretch("Carpet", {{0, Vec3(1)}, {0.4f, kRolledUp}})
                 .Active("Carpet", {{0, true}, {0.4f, false}}));
}

void Behavior_VIPBooster::DisableRedCarpet(Behavior_ParkingLot& lot) {
    // Runs for whichever lot is left. Without the check, CarpetOf would lay a carpet in ordinary
    // lots.
    if (Level().IsVipLot(&lot)) CarpetOf(lot).Play("idle_back");
}

}  // namespace lanehop
