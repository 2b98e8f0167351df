/*
 * Moves one passenger through coroutines that wait on tweens. In the queue, `ieMove_` runs the
 * walk from waypoint to waypoint and `ieRelax_` the fidgets, and starting to walk stops the
 * fidgeting. The end of a walk at waypoint 0 hands control to `Manager_Passenger::Dequeue`.
 * Boarding first ends the queue movement, then claims a seat, walks, hops and sits, each step
 * waiting for the one before. `PassengerState` ties these together, since the animation changes
 * depend on it.
 */
#include "core/passengers/behavior_passenger.h"

#include "core/art/passenger_model.h"
#include "core/board/manager_color.h"
#include "core/board/manager_level.h"
#include "core/feedback/manager_emoji.h"
#include "core/game/game_manager.h"
#include "core/game/resource_game.h"
#include "core/passengers/manager_passenger.h"
#include "core/vehicle/behavior_bus.h"
#include "core/vehicle/manager_bus_move.h"
#include "engine/base/random.h"
#include "platform/haptics.h"
#include "toolkit/context/context_extension.h"
#include "toolkit/extensions/transform_extension.h"
#include "toolkit/extensions/tween_extension.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {

namespace {

constexpr float kLeanDegrees = 25;  // back, so that the camera sees more than the top of the head
constexpr float kQueueSpeed = 4;
constexpr float kBoardingSpeed = 3;
constexpr float kDoorOffset = -0.2f;  // from the vehicle's middle
constexpr float kHopSeconds = 0.25f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kMinIdleSeconds = 6, kMaxIdleSeconds = 10;

constexpr PassengerAnimation kGaits[] = {PassengerAnimation::Run, PassengerAnimation::Skip};
constexpr PassengerAnimation kFidgets[] = {PassengerAnimation::LookAround, PassengerAnimation::Stretch,
                                           PassengerAnimation::Wave, PassengerAnimation::Bounce};

}  // namespace

// `Init` and the colour setters use `model_` without a check, so they need this to have run first.
void Behavior_Passenger::OnCreated() { model_ = &GetNode().Add<PassengerModel>(specialColor_); }

Behavior_Passenger& Behavior_Passenger::Init(const Data_Passenger& data) {
    SetDataAndColor(data);
    ResetTransform(GetNode());
    Face(0);
    // Undoes the end of `MoveToBus`, which switches animation off for a seated passenger, so that
    // a re-used one moves again.
    model_->SetAnimated(true);
    model_->Play(PassengerAnimation::Idle);
    PassengerState = PassengerState::OnStanding;
    PreviousPassenger = nullptr;
    return *this;
}

// Also ends the shuffled look, because the flag and the neutral material are both replaced here. A
// colour without an entry in the dictionary gets the model's original material.
void Behavior_Passenger::SetDataAndColor(const Data_Passenger& data) {
    Data = data;
    shuffled_ = false;
    GetNode().SetName(fmt::format("Passenger_{}", Data.localId));
    const auto& materials = ResourceGame::Instance().DictionaryMaterialCharacter;
    const auto material = materials.find(GameManager::Get<Manager_Color>()->GetColor(Data.color));
    model_->SetMaterial(material != materials.end() ? material->second : model_->OriginMaterial());
}

void Behavior_Passenger::SetColorShuffle() {
    Pulse();
    shuffled_ = true;
    model_->SetMaterial(ResourceGame::Instance().MaterialShuffle);
}

void Behavior_Passenger::Pulse() {
    // Completing, not killing, brings a swell that is still running to its end, so that the new
    // one does not start from a half-swollen scale.
    Tween::CompleteAll(GetNode());
    Tween::PunchScale(GetNode(), Vec3(0.3f), 0.2f, 2, 1);
}

// ---- In the queue ----

void Behavior_Passenger::SetQueue(Queue_Passenger& queue) {
    // With 12 waypoints the newcomer stands on index 11. The queue needs at least one waypoint,
    // since an empty list would give index -1.
    SetQueue(queue, static_cast<int>(queue.LsPosition.size()) - 1);
    TurnDown();
}

void Behavior_Passenger::SetQueue(Queue_Passenger& queue, int index) {
    queueContaining_ = queue;
    indexInQueue_ = index;
    GetNode().SetLocalPosition(queue.LsPosition.at(index));
}

void Behavior_Passenger::MoveToEndWaiting(int targetIndexInQueue) {
    // The tween of the step under way must end before a new walk starts, or two tweens would pull
    // the node towards different waypoints.
    step_.Kill();
    ContextExtension::StartCoroutine(*this, ieMove_, MoveToNewPosWaiting(targetIndexInQueue));
}

Routine Behavior_Passenger::MoveToNewPosWaiting(int targetIndex) {
    ChangeToRunAnimation();
    PassengerState = PassengerState::OnMoveNextStepWaiting;
    // The index drops before the step is walked, so a restarted walk goes on from the waypoint it
    // was heading for: interrupted on the way to 4 with a new target of 2, it heads straight for
    // 3. A target at or behind the current index walks nowhere, but the code after the loop still
    // runs.
    while (indexInQueue_ > targetIndex) {
        const Vec3 target = queueContaining_->LsPosition[--indexInQueue_];
        TurnToMove(target);
        step_ = WaitForMove(Tween::LocalMove(GetNode(), target, kQueueSpeed)).BindTo(this);
        co_await step_;
        // Looks towards the next waypoint even when the walk ends here, so that a waiting
        // passenger faces along the line.
        if (indexInQueue_ > 0) TurnToMove(queueContaining_->LsPosition[indexInQueue_ - 1]);
    }
    // Must be reset before the next walk, because `ChangeToRunAnimation` does nothing in the
    // walking state and the passenger would glide along in its idle pose.
    PassengerState = PassengerState::OnStanding;
    ChangeToIdleAnimation(true);
    if (indexInQueue_ == 0) GameManager::Get<Manager_Passenger>()->Dequeue();
}

// ---- Boarding ----

Routine Behavior_Passenger::MoveToBus(Behavior_Bus& bus) {
    // Queue movement has to stop before boarding moves the same node, or the old walk would go on
    // pulling it back.
    Tween::KillAll(GetNode());
    step_.Kill();
    ieMove_.Stop();
    // The seat and its number are taken before the first wait. Others may board during the walk,
    // so a count read on arrival could include them.
    const auto seating = bus.GetPassenger(*this);
    const int seatNumber = static_cast<int>(bus.PassengerByIDs.size());

    TurnDown();
    ChangeToRunAnimation();
    PassengerState = PassengerState::OnMoveToBus;
    co_await WalkToKerbBeside(bus);
    co_await HopInto(seating.seat);
    SitDown(bus, seatNumber);
    co_await WaitSeconds(kSettleSeconds);
    model_->SetAnimated(false);

    // Only the passenger whose seat filled the vehicle goes on from here, so one vehicle gets one
    // sort request and one departure.
    if (!seating.isFull) co_return;
    GameManager::Get<Manager_Passenger>()->RequestDynamicSort(Manager_Passenger::SortMoment::VehicleFilled);
    // The departure ends by putting this passenger back into its pool, so it needs another host.
    Manager_BusMove& mover = *GameManager::Get<Manager_BusMove>();
    mover.StartRoutine(mover.MoveBusGoAwayIfFull(bus));
}

Routine Behavior_Passenger::WalkToKerbBeside(Behavior_Bus& bus) {
    Node& node = GetNode();
    co_await WaitForMove(Tween::LocalMoveY(node, PathPassenger::kKerbY, kBoardingSpeed));
    // Converted into the space of `PassengerStart`, so that it can be compared with the
    // passenger's local x. With the vehicle at 1.5 and the passenger at 0.4, it turns right and
    // walks to 1.3.
    const float busX = GameManager::Get<Manager_Level>()->PassengerStart->ToLocal(bus.GetNode().Position()).x;
    busX > node.LocalPosition().x ? TurnRight() : TurnLeft();
    co_await WaitForMove(Tween::LocalMoveX(node, busX + kDoorOffset, kBoardingSpeed));
}

Routine Behavior_Passenger::HopInto(Node& seat) {
    Node& node = GetNode();
    node.SetParent(seat);
    // With the seat as parent, the seat is the origin, so the negated position points at it. For a
    // passenger at x = -1, z = 0 that is (1, 0), and `atan2` gives a yaw of 90 degrees.
    const Vec3 toSeat = -node.LocalPosition();
    node.SetLocalEuler(Seat::kPassengerEuler + Vec3(0, glm::degrees(std::atan2(toSeat.x, toSeat.z)), 0));
    model_->Play(PassengerAnimation::Jump);
    co_await Tween::LocalMove(node, Seat::kPassengerPosition, kHopSeconds);
}

void Behavior_Passenger::SitDown(Behavior_Bus& bus, int seatNumber) {
    if (bus.Effect) bus.Effect->DoGetPassenger();
    SoundManager::Play(Data.color == kVipColor ? SoundName(SoundKey::Element_VIP_Claim)
                                               : SoundName(SoundKey::PassengerGetInCar, seatNumber));
    Haptics::Play(HapticPreset::LightImpact);
    GameManager::Get<Manager_Emoji>()->StopEmojiOf(*this);

    GetNode().SetLocalScale(Seat::kPassengerScale);
    // Drops the extra yaw that `HopInto` added to face the seat.
    GetNode().SetLocalEuler(Seat::kPassengerEuler);
    PassengerState = PassengerState::OnStanding;
    model_->Play(PassengerAnimation::Sit);
}

// ---- Facing and fidgeting ----

void Behavior_Passenger::Face(float degrees) { GetNode().SetLocalEuler({kLeanDegrees, 0, degrees}); }

// A step that changes rows faces down, whichever way y goes; x decides only within a row. The
// tolerance keeps rounding errors in y from counting as a new row.
void Behavior_Passenger::TurnToMove(Vec3 target) {
    constexpr float kSameRow = 1e-4f;
    const Vec3 way = target - GetNode().LocalPosition();
    if (std::abs(way.y) > kSameRow) {
        TurnDown();
    } else {
        way.x < 0 ? TurnLeft() : TurnRight();
    }
}

void Behavior_Passenger::ChangeToRunAnimation() {
    // A walk that is extended half-way keeps its gait instead of picking another. Its fidgeting
    // was already stopped when it began.
    if (PassengerState == PassengerState::OnMoveNextStepWaiting) return;
    model_->Play(CosmeticRandom().Pick(kGaits));
    ieRelax_.Stop();
}

void Behavior_Passenger::ChangeToIdleAnimation(bool isRelax) {
    model_->Play(PassengerAnimation::Idle);
    if (isRelax) ContextExtension::StartCoroutine(*this, ieRelax_, RandomRelax());
}

// Has no end of its own: it runs until `ieRelax_` is stopped, as `ChangeToRunAnimation` does.
Routine Behavior_Passenger::RandomRelax() {
    for (;;) {
        co_await WaitSeconds(CosmeticRandom().Range(kMinIdleSeconds, kMaxIdleSeconds));
        // `Play` returns the time to wait, so the fidget plays out before the idle pose comes
        // back.
        co_await WaitSeconds(model_->Play(CosmeticRandom().Pick(kFidgets)));
        model_->Play(PassengerAnimation::Idle);
    }
}

}  // namespace lanehop
