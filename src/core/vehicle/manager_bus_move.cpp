/*
 * Runs each vehicle's trip as a coroutine: a request waits a frame, passes the conditions, and
 * ends in a bump or a drive to a lot, and a departure later takes the vehicle out again. The flag
 * isClick_ is shared by vehicle moves and other board taps, and lets one request through at a
 * time. Trips started through StartJourney are kept in journeys_, which is what IsBusy looks at.
 * Handlers of the signals run between the state changes, so moving a signal changes what its
 * handlers find.
 */
#include "core/vehicle/manager_bus_move.h"

#include "core/board/behavior_parking_lot.h"
#include "core/board/dimensions.h"
#include "core/board/manager_level.h"
#include "core/feedback/manager_compliment.h"
#include "core/feedback/manager_effect.h"
#include "core/feedback/manager_emoji.h"
#include "core/game/game_manager.h"
#include "core/game/manager_win_lose.h"
#include "core/passengers/behavior_passenger.h"
#include "core/passengers/manager_passenger.h"
#include "core/play_log/ai_log_manager.h"
#include "core/vehicle/behavior_bus.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "platform/haptics.h"
#include "player/config/remote_config.h"
#include "toolkit/extensions/pose_setters.h"
#include "toolkit/extensions/tween_extension.h"
#include "toolkit/popup/popup_ui_manager.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kDriveSpeed = 14;  // units a second
/// How long a trail is left to fade once its vehicle has stopped.
constexpr float kTrailFadeSeconds = 1;

/// In a lot's frame: the lane of the top road, as an offset from its middle line, and where to turn off it.
struct Approach {
    float laneOffset, turnX;
};
constexpr Approach kFarLane{-0.2f, 0.43f};
constexpr Approach kNearLane{0.2f, 0.3f};
constexpr Vec3 kParkedPosition{0.03f, 0.05f, 0};

constexpr float kFullSparkleHeight = 0.7f;
constexpr float kBeforeLeavingSeconds = 0.3f;
constexpr float kBackOutSeconds = 0.35f;
constexpr float kBackOutSpeed = 7;
constexpr float kExitX = 10;
/// Every third departure is cheered, as long as each follows within a second.
constexpr int kDeparturesToCheer = 3;
constexpr float kSeriesSeconds = 1;

Manager_Effect& Effects() { return *GameManager::Get<Manager_Effect>(); }
Manager_Emoji& Emoji() { return *GameManager::Get<Manager_Emoji>(); }

Tween DriveTo(Node& vehicle, Vec3 to) { return WaitForMove(Tween::LocalMove(vehicle, to, kDriveSpeed)); }
Tween DriveToX(Node& vehicle, float x) { return WaitForMove(Tween::LocalMoveX(vehicle, x, kDriveSpeed)); }
Tween DriveToY(Node& vehicle, float y) { return WaitForMove(Tween::LocalMoveY(vehicle, y, kDriveSpeed)); }

/// Reverses while turning to face the exit.
Tween TurnBusFromParking(Node& vehicle) {
    // Each update steps back along the vehicle's current right axis, so the path curves as the
    // turn proceeds. At 7 units a second for 0.35 seconds it covers about 2.45 units.
    return DoLocalRotateZ(vehicle, 0, kBackOutSeconds).OnUpdate(vehicle.Bind([&vehicle] {
        AddPosition(vehicle, -vehicle.Right() * kBackOutSpeed * Time::Delta());
    }));
}

}  // namespace

// A condition equal to one already held is ignored, its refusal included. Repeated calls of
// DisallowPointerOver therefore leave one entry, which a single Remove takes out.
void MoveConditions::Add(Condition condition, Refusal onRefusal) {
    if (std::ranges::count(conditions_, condition, &Entry::holds) == 0)
        conditions_.push_back({std::move(condition), std::move(onRefusal)});
}

void MoveConditions::Remove(const Condition& condition) {
    std::erase_if(conditions_, [&](const Entry& entry) { return entry.holds == condition; });
}

// The entry is returned by value, so its refusal can still be called after a condition has changed
// the list. An entry whose callback is empty is passed over, which counts as holding.
std::optional<MoveConditions::Entry> MoveConditions::FirstRefusing(Behavior_Bus& bus) const {
    // A copy, since a condition may add or remove others while it is asked.
    for (const Entry& entry : std::vector(conditions_))
        if (entry.holds && !entry.holds(bus)) return entry;
    return std::nullopt;
}

bool MoveConditions::AllHold(Behavior_Bus& bus) const {
    const auto refusing = FirstRefusing(bus);
    if (refusing) refusing->onRefusal(bus);
    return !refusing;
}

bool MoveConditions::WouldAllHold(Behavior_Bus& bus) const { return !FirstRefusing(bus); }

void Manager_BusMove::Initialized() {
    level_ = GameManager::Get<Manager_Level>();
    // These are asked in the order they are added: playing, level open, then pointer. A refusal by
    // an earlier one keeps the later ones from being asked.
    ConditionMove.Add(&GameManager::IsPlaying);
    ConditionMove.Add(level_->Bind(&Manager_Level::IsOpen));
    DisallowPointerOver();
}

void Manager_BusMove::AllowPointerOver() { ConditionMove.Remove(&IsNotBlockByUI); }
void Manager_BusMove::DisallowPointerOver() { ConditionMove.Add(&IsNotBlockByUI); }

bool Manager_BusMove::IsNotBlockByUI() {
    const PopupUIManager* popups = PopupUIManager::TryInstance();
    // A missing popup manager counts as no popup showing, but the pointer must still be off the
    // interface.
    return !(popups && popups->AmountPopupShowing() > 0) && !Input::IsPointerOverUi();
}

RoutineHandle Manager_BusMove::StartJourney(Routine routine) {
    // Finished journeys are swept out only here, so the list does not grow with every tap of a
    // long game.
    std::erase_if(journeys_, [](const RoutineHandle& journey) { return !journey.IsRunning(); });
    const RoutineHandle journey = StartRoutine(std::move(routine));
    journeys_.push_back(journey);
    return journey;
}

bool Manager_BusMove::WouldMove(Behavior_Bus& bus) const {
    // As CoMoveBus asks: a vehicle that takes a tap, may move, stands on the board, has a lot to go to and a free way.
    if (!IsLive() || !bus.boxToClick->IsLive() || level_->FindBus(bus.Data.id) != &bus ||
        !ConditionMove.WouldAllHold(bus) || bus.BusState != BusState::OnStart || !level_->FirstFreeLot())
        return false;
    // One that a mechanic carries (a belt's) looks down its lane afresh when it is tapped.
    const bool carried = !level_->DictionaryBus.Find(bus.Data.id);
    return carried ? !FindBlocker(bus.LaneProbe()) : !bus.BlockedBy;
}

bool Manager_BusMove::IsBusy() const { return std::ranges::any_of(journeys_, &RoutineHandle::IsRunning); }

// ---- A tap ----

void Manager_BusMove::MoveBus(int id) { StartJourney(CoMoveBus(id)); }

// True means only that the request was passed on: CoMoveBus makes its own checks a frame later and
// may still drop it.
bool Manager_BusMove::TryMoveBus(int id) {
    if (isClick_ || !level_->FirstFreeLot()) return false;
    MoveBus(id);
    return true;
}

// This is started outside journeys_, so IsBusy does not count the frame of waiting.
void Manager_BusMove::TakeTap(Action tap) { StartRoutine(CoTakeTap(std::move(tap))); }

Routine Manager_BusMove::CoTakeTap(Action tap) {
    // The exchange raises the flag and tells whether it was already up, so a second request ends
    // here. The flag comes down before the tap runs, which lets the tap itself ask for a move.
    if (std::exchange(isClick_, true)) co_return;
    co_await NextFrame();
    isClick_ = false;
    tap();
}

Routine Manager_BusMove::CoMoveBus(int id) {
    if (std::exchange(isClick_, true)) co_return;
    co_await NextFrame();
    isClick_ = false;

    // The lookup follows the wait, so a vehicle that left the level in that frame is simply not
    // found.
    Behavior_Bus* bus = level_->FindBus(id);
    if (!bus || !CanMove(*bus)) co_return;
    co_await NextFrame();
    // A spotlight may have lifted it off the board since it was asked.
    while ((bus->IsBumping() || level_->IsBlockingHeld()) && bus->IsLive()) co_await NextFrame();
    // Earlier checks may be stale after the wait. A second tap that sat through the same bump goes
    // on only if the vehicle is still in its start state.
    if (level_->FindBus(id) != bus || bus->BusState != BusState::OnStart) co_return;

    // On the way to driving off, nothing is awaited between this choice and SetStateMoving, so no
    // other journey can run in between and choose the same lot.
    Behavior_ParkingLot* lot = level_->FirstFreeLot();
    if (!lot) co_return bus->Effect->DoBeingBlockedDueFull();

    CallbackClick(*bus);
    // The blocker is read after the click handlers have run, so a change they make to it counts
    // for this tap.
    if (bus->BlockedBy) co_return co_await MoveBusToBlockAndReturn(*bus);

    CallbackMove(*bus);
    bus->SetStateMoving(*lot);
    bus->ReloadBlocked();
    CallbackAfterMove(*bus);

    // The log gets the vehicle's position in BusS, counted from 0: a match on the third entry
    // gives 2, and no match gives -1.
    const auto step = std::ranges::find(level_->BusS, bus->Data.localId);
    AILogManager::Instance().LastVehicleIndex = step == level_->BusS.end() ? -1 : step - level_->BusS.begin();
    co_await MoveBusToParking(*bus, *lot);
}

void Manager_BusMove::PlayImpact(Vec3 point) {
    Effects().GetEffectAndPlay(EffectType::BusImpact, nullptr, point);
    SoundManager::Play(SoundKey::HitCar);
    Haptics::Play(HapticPreset::SoftImpact);
}

Routine Manager_BusMove::MoveBusToBlockAndReturn(Behavior_Bus& bus) {
    // The blocker and the point are copied before the bump starts. A blocker that is not a
    // Behavior_Bus still sets off the puff, horn and buzz, but gets no shake and no emoji.
    const auto strike = [this, blocker = bus.BlockedBy, point = bus.InfoHitBlocked.point] {
        PlayImpact(point);
        // The vehicle found at the tap takes the blow, even if a re-cast since has found another; not once it has
        // set off for a lot.
        auto* struck = dynamic_cast<Behavior_Bus*>(blocker.Get());
        if (!struck || struck->BusState != BusState::OnStart) return;
        if (CallbackHit.Empty()) {
            struck->Effect->DoBeHit(point);
        } else {
            CallbackHit(*struck, point);
        }
        Emoji().AddEmoji(*struck);
    };
    co_await bus.Bump(bus.InfoHitBlocked.distance, Bind(strike));
    CallbackAfterHit(bus);
}

// ---- To the lot ----

Routine Manager_BusMove::MoveBusToParking(Behavior_Bus& bus, Behavior_ParkingLot& lot) {
    const bool otherSound = RemoteConfigManager::Config().carMoveToBusStop != 0;
    SoundManager::Play(otherSound ? SoundKey::CarMoveToBusStop1 : SoundKey::CarMoveToBusStop);
    // The entry goes before the first wait, so code that walks this dictionary during the drive no
    // longer meets the vehicle.
    level_->DictionaryBus.erase(bus.Data.id);
    Emoji().StopEmojiOf(bus);
    const EffectType trailType = bus.Data.color == kVipColor ? EffectType::BusVIPMove : EffectType::BusMove;
    const Handle<Node> trail = Effects().GetEffectAndPlay(trailType, &bus.GetNode(), Vec3(0));

    co_await DriveToTopRoad(bus);
    co_await DriveIntoLot(bus, lot);

    // The parked state is set before Dequeue, so that this boarding step can already take the
    // vehicle into account.
    bus.SetStateOnParking();
    GameManager::Get<Manager_Passenger>()->Dequeue();
    CallbackArrived(bus);
    // The journey lasts through the fade, so IsBusy stays true for a second after the vehicle has
    // parked.
    co_await WaitSeconds(kTrailFadeSeconds);
    Effects().DeSpawn(trail);
}

Routine Manager_BusMove::DriveToTopRoad(Behavior_Bus& bus) {
    Node& vehicle = bus.GetNode();
    vehicle.SetParent(*level_->BusArea);
    // The first thing ahead decides the route. The top road ends this part at once, and a side
    // road leads straight up. Anything else, or no hit, sends the vehicle sideways first: right
    // from x = 1.5, left from x = -1.5 or 0.
    const auto hit = bus.FindFirstTargetMove();
    const Node* road = hit ? &hit->GetNode() : nullptr;
    if (hit) co_await DriveTo(vehicle, {Vec2(level_->BusArea->ToLocal(hit->point)), 0});
    if (road == level_->Top) co_return;

    if (road != level_->Left && road != level_->Right) {
        const bool toRight = vehicle.Position().x > 0;
        toRight ? bus.TurnRight() : bus.TurnLeft();
        co_await DriveToX(vehicle, (toRight ? level_->Right : level_->Left)->LocalPosition().x);
    }
    bus.TurnUp();
    CallbackOnLeftOrMidScreen(bus);
    co_await DriveToY(vehicle, level_->Top->LocalPosition().y);
}

Routine Manager_BusMove::DriveIntoLot(Behavior_Bus& bus, Behavior_ParkingLot& lot) {
    Node& vehicle = bus.GetNode();
    // By way of the board itself, in case a booster has lifted BusArea into its spotlight.
    vehicle.SetParent(*level_->BusArea->Parent(), Keep::LocalPose);
    // From here positions are in the lot's frame, so the sign of x tells the side of approach and
    // the Approach offsets fit whichever lot was chosen.
    vehicle.SetParent(lot.GetNode());
    bus.ChangeShapeOpen();
    CallbackOnMainRoad(bus);

    // The tail of a parked bus juts into the near lane.
    const bool busInLots = std::ranges::any_of(level_->DictionaryParking, [](const auto& entry) {
        return entry.second->bus && entry.second->bus->Data.weight == kBusSeats;
    });
    const bool fromRight = vehicle.LocalPosition().x > 0;
    // From x = 2 with no vehicle of kBusSeats in the lots, the shift is 0.2 and the turn comes at
    // 0.3; with one there, they are -0.2 and 0.43. From the left the far lane is used either way.
    const Approach approach = fromRight && !busInLots ? kNearLane : kFarLane;
    fromRight ? bus.TurnLeft() : bus.TurnRight();
    AddLocalPositionY(vehicle, approach.laneOffset);
    co_await DriveToX(vehicle, approach.turnX);

    bus.TurnUpToPark();
    co_await DriveTo(vehicle, kParkedPosition);
}

// ---- Away ----

Routine Manager_BusMove::MoveBusGoAwayIfFull(Behavior_Bus& bus) { co_await StartJourney(DriveAway(bus)); }

// Nothing here tests that the vehicle is full, so the caller must have made sure of it.
Routine Manager_BusMove::DriveAway(Behavior_Bus& bus) {
    Node& vehicle = bus.GetNode();
    ++busesMovingOut_;
    CallbackGetCarFull(bus);
    for (const auto& [id, passenger] : bus.PassengerByIDs) Emoji().StopEmojiOf(*passenger);
    Effects().GetEffectAndPlay(EffectType::BusFull, nullptr, vehicle.Position() + kUp * kFullSparkleHeight);
    PlayLeaveSound();
    co_await WaitSeconds(kBeforeLeavingSeconds);
    co_await TurnBusFromParking(vehicle);

    // The vehicle must still have its lot, since the pointer is followed without a test.
    // CallbackLeaveLot runs while lot.bus is still set, and CallbackAfterGetCarFull once it is
    // cleared, so handlers that need a free lot belong on the latter.
    Behavior_ParkingLot& lot = *std::exchange(bus.ParkingLot, nullptr);
    CallbackLeaveLot(lot);
    lot.bus = nullptr;
    vehicle.SetParent(*level_->BusArea);
    CallbackAfterGetCarFull(bus);

    Handle<Node> trail;
    // A vehicle of kVipColor gets no trail here, so the handle passed to DeSpawn below is then
    // empty.
    if (bus.Data.color != kVipColor) trail = Effects().GetEffectAndPlay(EffectType::BusMove, &vehicle, Vec3(0));
    bus.TurnRight();
    co_await DriveToX(vehicle, kExitX);

    level_->ShowSignal(false);
    // With two departures overlapping, the first to finish brings the count to 1 and checks
    // nothing; the second brings it to 0 and asks for the win check.
    if (--busesMovingOut_ == 0) GameManager::Get<Manager_WinLose>()->DoCheckWin();
    co_await WaitSeconds(kTrailFadeSeconds);

    Effects().DeSpawn(trail);
    // Passengers go first, because the list that names them belongs to the vehicle about to return
    // to its pool.
    for (const auto& [id, passenger] : bus.PassengerByIDs) level_->DeSpawn(*passenger);
    Pool::Despawn(vehicle);
}

void Manager_BusMove::PlayLeaveSound() {
    // A compliment that has just sounded speaks for this departure.
    if (!std::exchange(GameManager::Get<Manager_Compliment>()->IsComplimentSFX, false)) {
        // Counts 0 and 1 give the plain sound and 2 the cheer, after which the remainder below
        // wraps the count to 0.
        const bool cheer = countBusLeaveParking_ == kDeparturesToCheer - 1;
        SoundManager::Play(cheer ? SoundKey::CarLeaveBusStop_Yeah : SoundKey::CarLeaveBusStop);
    }
    // The count moves on even when a compliment replaced the sound, so a third departure can pass
    // without its cheer.
    countBusLeaveParking_ = (countBusLeaveParking_ + 1) % kDeparturesToCheer;
    // The previous timer has to stop, or it would clear the count in the middle of a series that
    // is still going.
    leaveCounter_.Stop();
    leaveCounter_ = After(WaitSeconds(kSeriesSeconds), [this] { countBusLeaveParking_ = 0; });
}

}  // namespace lanehop
