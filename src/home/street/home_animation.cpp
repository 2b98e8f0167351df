/*
 * Plays the bus stop's endless scene with nodes made once in OnCreated and then shown, moved and
 * hidden. A seat number ties together a place, a passenger and a rider on the bus, and from
 * OnStarted on a seat is listed in either seated_ or available_. CrossingLoop runs by itself;
 * StopLoop sends some seated passengers through GetUp, brings the bus, and lets Board swap them
 * for riders and start as many through Arrive. The count of seated passengers is thus the same
 * after each round, so the random picks find their lists filled.
 */
#include "home/street/home_animation.h"

#include "core/board/colors.h"
#include "core/board/dimensions.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "home/street/street.h"

namespace lanehop {
namespace {

using enum PassengerAnimation;

constexpr Color PaintOf(ColorEnum color) { return kPalette[static_cast<int>(color)]; }

constexpr std::array kBusColors{PaintOf(ColorEnum::Blue), PaintOf(ColorEnum::Green), PaintOf(ColorEnum::Orange)};
constexpr std::array kPassengerColors{kBusColors[0], Rgb(0x9450E0), kBusColors[1], kBusColors[2], kWhite};

// Indexed by seat. A height above 0 marks a bench seat, which is what IsBench tests, so the
// standing places must keep y at 0.
constexpr Vec3 kPositionSlot[HomeAnimation::kSeats] = {{-0.5f, Street::kBenchHeight, -1.2f},
                                                       {0.5f, Street::kBenchHeight, -1.2f},
                                                       {1.5f, Street::kBenchHeight, -1.2f},
                                                       {-2, 0, -2},
                                                       {2.5f, 0, -2}};
// The road lies towards lower z: passengers queue at -2.35, then step to -2.6 to board.
constexpr float kQueueZ = -2.35f, kKerbZ = -2.6f;
constexpr Vec3 kArrival{2, 0, kKerbZ};
constexpr float kOffScreenX = 13, kStopX = 0.6f;
constexpr float kPassengerScale = 2.6f;
constexpr float kFacingRight = 0, kFacingRoad = 90, kFacingLeft = 180, kFacingBench = 270;

bool IsBench(int seat) { return kPositionSlot[seat].y > 0; }

/// At least `least` of them, and all only if that is all.
std::vector<int> RandomSubset(std::vector<int> list, int least) {
    // Range leaves out its upper end, so four seated passengers with a least of 1 give 1 to 3 that
    // leave.
    const int count = CosmeticRandom().Range(least, static_cast<int>(list.size()));
    CosmeticRandom().Shuffle(list);
    list.resize(count);
    // Shuffling picks who goes, and sorting puts them back in seat order, so lower seats get the
    // places further left in the queue.
    std::ranges::sort(list);
    return list;
}

Wait WaitWholeSeconds(int least, int most) { return WaitSeconds(CosmeticRandom().Range(least, most + 1)); }

ParticleEmitter& AddEmitter(Node& bus, Vec3 at, ParticleEffect effect) {
    Node& node = bus.AddChild("Effect");
    node.SetLocalPosition(at);
    return node.Add<ParticleEmitter>(std::move(effect));
}

ParticleEffect Exhaust() {
    return {.sprites = {Sprite("particles/puff")},
            .loop = true,
            .rate = 5,
            .rateOverDistance = 1.5f,
            .direction = {-1, 0.4f, 0},
            .spread = 25,
            .speed = {0.6f, 1.2f},
            .life = {0.5f, 0.9f},
            .size = {0.5f, 0.8f},
            .sizeOverLife = {0.4f, 1, 1.3f},
            .alphaOverLife = {0.9f, 0.7f, 0}};
}

ParticleEffect Headlight() {
    return {.sprites = {Sprite("particles/glow")},
            .colors = {Rgb(0xFFF0A8)},
            .additive = true,
            .loop = true,
            .rate = 12,
            .speed = 0,
            .life = 0.3f,
            .localSpace = true,
            .size = 1.5f};
}

}  // namespace

void HomeAnimation::OnCreated() {
    busMain_ = AddBus("BusMain", true);
    busReverse_ = AddBus("BusReverse", false);
    fxBusReverseLight_ = &AddEmitter(*busReverse_.node, {2, 0.5f, -0.4f}, Headlight());
    for (Passenger& passenger : passengers_) {
        passenger.node = &GetNode().AddChild("Passenger");
        passenger.model = &Street::AddBoardFrame(*passenger.node, kPassengerScale).Add<PassengerModel>();
        passenger.node->SetActive(false);
        // riders_ holds the earlier riders here, so its size is this seat's number, and the riders
        // take the bus's seats 0, 2, 4, 6 and 8.
        Node& rider = busMain_.model.listSeat[riders_.size() * 2]->AddChild("Rider");
        rider.SetLocalPosition(Seat::kPassengerPosition);
        rider.SetLocalEuler(Seat::kPassengerEuler);
        rider.SetLocalScale(Seat::kPassengerScale);
        riders_.push_back(&rider.Add<PassengerModel>());
    }
    // Traffic keeps to the right, so the lane by the stop heads left.
    busMain_.node->SetLocalEuler({0, kFacingLeft, 0});
}

void HomeAnimation::OnStarted() {
    available_ = {0, 1, 2, 3, 4};
    seated_ = RandomSubset(available_, 2);
    for (const int seat : seated_) {
        std::erase(available_, seat);
        ShowPassenger(seat, kPositionSlot[seat]);
        passengers_[seat].model->Play(IsBench(seat) ? Sit : LookAround);
    }
    StartRoutine(CrossingLoop());
    StartRoutine(StopLoop());
}

HomeAnimation::Bus HomeAnimation::AddBus(std::string name, bool open) {
    Node& node = GetNode().AddChild(std::move(name));
    node.SetActive(false);
    return {&node, Street::AddVehicle(node, kBusSeats, kWhite, open ? Street::Roof::Off : Street::Roof::WithArrow),
            &AddEmitter(node, {-2.1f, 0.3f, 0}, Exhaust())};
}

Color HomeAnimation::ShowBus(const Bus& bus, Vec3 at) {
    const Color paint = CosmeticRandom().Pick(kBusColors);
    for (MeshRenderer* part : bus.model.Painted) part->material.paint = paint;
    bus.node->SetLocalPosition(at);
    bus.node->SetActive(true);
    return paint;
}

void HomeAnimation::ShowPassenger(int seat, Vec3 at) {
    Passenger& passenger = passengers_[seat];
    passenger.color = CosmeticRandom().Pick(kPassengerColors);
    passenger.model->SetMaterial({.paint = passenger.color});
    passenger.node->SetLocalPosition(at);
    passenger.node->SetLocalEuler({0, kFacingRoad, 0});
    passenger.node->SetActive(true);
}

Routine HomeAnimation::CrossingLoop() {
    for (;;) {
        co_await WaitWholeSeconds(20, 39);
        if (ShowBus(busReverse_, {-kOffScreenX, 0, Street::kPassingLaneZ}) == PaintOf(ColorEnum::Blue))
            fxBusReverseLight_->Play();
        busReverse_.smoke->Play();
        co_await Tween::LocalMoveX(busReverse_.node, kOffScreenX, 2).Ease(Ease::Linear);
        busReverse_.node->SetActive(false);
    }
}

Routine HomeAnimation::StopLoop() {
    for (;;) {
        co_await WaitWholeSeconds(10, 14);
        const std::vector<int> leaving = RandomSubset(seated_, 1);
        for (int place = 0; const int seat : leaving) {
            passengers_[seat].walk.Stop();
            passengers_[seat].walk = StartRoutine(GetUp(seat, place++));
            co_await WaitSeconds(0.05f);
        }
        // Long enough for the slowest to queue up: from bench seat 2 to place 0 takes 1 + 1.5 +
        // 0.1 seconds and a walk of 2 units, 4.6 seconds in all.
        co_await WaitSeconds(8);

        for (PassengerModel* rider : riders_) rider->GetNode().SetActive(false);
        ShowBus(busMain_, {kOffScreenX, 0, Street::kStopLaneZ});
        // Not awaited, so that the smoke can start during the approach. The waits of 0.3 and 3
        // seconds outlast the tween's 3, so the bus stands still when Board begins.
        Tween::LocalMoveX(busMain_.node, kStopX, 3).Ease(Ease::OutCubic);
        co_await WaitSeconds(0.3f);
        busMain_.smoke->Play();
        co_await WaitSeconds(3);
        co_await Board(leaving);
        co_await Tween::LocalMoveX(busMain_.node, -kOffScreenX, 3).Ease(Ease::InQuad);
        busMain_.node->SetActive(false);
    }
}

Routine HomeAnimation::GetUp(int seat, int placeInQueue) {
    std::erase(seated_, seat);
    available_.push_back(seat);
    const Passenger& passenger = passengers_[seat];
    if (IsBench(seat)) {
        passenger.model->Play(Stretch);
        // The factor Vec3(1, 0, 1) drops the bench's height, so the hop ends on the ground, 0.4 in
        // front of the seat.
        Tween::LocalJump(passenger.node, kPositionSlot[seat] * Vec3(1, 0, 1) - kForward * 0.4f, 0.4f, 1, 0.4f)
            .Delay(0.5f);
        co_await WaitSeconds(1);
    }
    passenger.model->Play(Run);
    Tween::LocalMoveZ(passenger.node, kQueueZ, IsBench(seat) ? 1.8f : 1).Ease(Ease::Linear);
    co_await WaitSeconds(IsBench(seat) ? 1.5f : 0.7f);
    // Queue places are a unit apart from x = -0.5, the same as the bench seats. Bench seat 1 in
    // place 1 already stands at 0.5 and skips the walk; in place 0 it walks to -0.5.
    if (seat != placeInQueue || !IsBench(seat)) {
        co_await WaitSeconds(0.1f);
        co_await WalkTo(seat, placeInQueue - 0.5f);
    }
    Turn(seat, kFacingRoad);
    passenger.model->Play(LookAround);
}

Routine HomeAnimation::Board(std::vector<int> leaving) {
    for (const int seat : leaving) {
        passengers_[seat].model->Play(Bounce);
        Tween::LocalMoveZ(passengers_[seat].node, kKerbZ, 0.5f);
    }
    co_await WaitSeconds(0.5f);
    for (const int seat : leaving) {
        passengers_[seat].node->SetActive(false);
        riders_[seat]->GetNode().SetActive(true);
        // The colour must be copied before the arrivals start, since one may take this very seat
        // and be given a new colour.
        riders_[seat]->SetMaterial({.paint = passengers_[seat].color});
        riders_[seat]->Play(Sit);
    }
    for (std::size_t i = 0; i < leaving.size(); ++i) {
        // The seats just left are in available_ as well, so there is one for each arrival. Arrive
        // takes its seat out before the next pick, 1.5 seconds later.
        const int seat = CosmeticRandom().Pick(available_);
        passengers_[seat].walk = StartRoutine(Arrive(seat));
        co_await WaitSeconds(1.5f);
    }
}

Routine HomeAnimation::Arrive(int seat) {
    std::erase(available_, seat);
    seated_.push_back(seat);
    const Passenger& passenger = passengers_[seat];
    const Vec3 place = kPositionSlot[seat];
    // A reused node may still carry tweens of its last passenger, which would pull it away from
    // kArrival.
    Tween::KillAll(passenger.node);
    ShowPassenger(seat, kArrival);
    passenger.model->Play(Jump);
    Tween::Scale(passenger.node, 1.f, 0.25f).From(0.f).Ease(Ease::OutBack);
    Tween::LocalMoveZ(passenger.node, kQueueZ, 0.5f);
    co_await WaitSeconds(1);
    co_await WalkTo(seat, place.x);

    Turn(seat, kFacingBench);
    // Bench passengers stop 0.4 short, turn their backs to the bench and hop up; the others walk
    // straight to their place.
    co_await Tween::LocalMoveZ(passenger.node, place.z - (IsBench(seat) ? 0.4f : 0), IsBench(seat) ? 1.6f : 1);
    Turn(seat, kFacingRoad);
    if (IsBench(seat)) co_await Tween::LocalJump(passenger.node, place, 0.4f, 1, 0.4f);
    passenger.model->Play(Wave);
    co_await WaitSeconds(IsBench(seat) ? 3.4f : 1.8f);
    passenger.model->Play(IsBench(seat) ? Sit : LookAround);
}

Routine HomeAnimation::WalkTo(int seat, float x) {
    const Passenger& passenger = passengers_[seat];
    const float distance = x - passenger.node->LocalPosition().x;
    Turn(seat, distance > 0 ? kFacingRight : kFacingLeft);
    passenger.model->Play(Run);
    // The distance serves as the seconds: from kArrival at x = 2 to seat 0 at -0.5 it is -2.5, so
    // the passenger faces left and walks for 2.5 seconds.
    co_await Tween::LocalMoveX(passenger.node, x, std::abs(distance)).Ease(Ease::Linear);
}

void HomeAnimation::Turn(int seat, float yaw) { Tween::LocalRotate(passengers_[seat].node, {0, yaw, 0}, 0.2f); }

}  // namespace lanehop
