/*
 * Takes a vehicle from the board into a lot and on to a full load, keeping its boxes, lane cast
 * and paint in step. OnCreated builds the parts once, and Init resets them for each use.
 * SetStateStart hooks the lane cast into LoadBlocked, SetStateMoving unhooks it and takes a lot,
 * and GetPassenger fills the seats until SetStateFull. Box switching goes through RefreshBoxes,
 * which combines boxesOn_ with bumping_, while the question mark decides whether the record's
 * colour or black is shown.
 */
#include "core/vehicle/behavior_bus.h"

#include "core/board/behavior_parking_lot.h"
#include "core/board/manager_color.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/game/resource_game.h"
#include "core/passengers/behavior_passenger.h"
#include "core/vehicle/vehicle_shape.h"
#include "toolkit/extensions/transform_extension.h"

namespace lanehop {
namespace {

/// The box that takes taps is a little the larger, so that a finger meets it first.
constexpr Vec3 kTapMargin{0.02f};
/// The lane probe reaches this far above and below the vehicle, to meet things of any height.
constexpr float kProbeOverhang = 1;
constexpr float kShortestBump = 0.1f;
/// Of each of a bump's three beats: crouch, out and back.
constexpr float kBumpBeatSeconds = 0.1f;

void SetAllActive(const std::vector<Node*>& nodes, bool active) {
    for (Node* node : nodes) node->SetActive(active);
}

}  // namespace

void Behavior_Bus::OnCreated() {
    Node& node = GetNode();
    Model = buildModel_(node);
    Effect = &node.Add<Effect_Bus>(*Model.ModelCar);
    boxToRaycast = &AddStandingBox(node, size_);

    Node& tapTarget = node.AddChild("Click");
    boxToClick = &AddStandingBox(tapTarget, size_ + kTapMargin, kDefaultLayer);
    ClickBus = &tapTarget.Add<Click_Bus>(*this);

    // Taken once the model, the effect and the tap node are in place. ShedAttachments removes any
    // child that is not listed here, so a part added later is lost at the next Init.
    ownParts_ = node.Children();
    std::ranges::copy(Model.ModelCar->Children(), std::back_inserter(ownParts_));
}

Behavior_Bus& Behavior_Bus::Init(const Data_Bus& data) {
    Node& node = GetNode();
    // Tweens left from an earlier use would go on writing over the position and state set below.
    Tween::KillWithin(node);
    ShedAttachments();

    Data = data;
    ParkingLot = nullptr;
    BlockedBy = nullptr;
    InfoHitBlocked = {};
    ListBlocking.clear();
    // Has to come before SetStateStart, which hooks LoadByRayCast in again.
    LoadBlocked.Clear();
    ClickBus->OnMouseDownAction = ClickBus->Bind(&Click_Bus::OnMouseDownDefaultAction);
    ClickBus->WouldSendOff = ClickBus->Bind(&Click_Bus::WouldDefaultActionMove);
    bumping_ = revealing_ = wasEverHidden_ = false;
    // A bump cut short leaves the blocking box shifted. The tap box's centre is never shifted, so
    // it gives the resting place.
    boxToRaycast->SetCenter(boxToClick->Center());
    SetStateStart();
    ChangeShapeClose();

    ResetTransform(node);
    node.SetLocalPosition(Board::PositionFromFile(data.x, data.y));
    TurnTo(data.rotate);
    node.SetName(fmt::format("Bus_{}", data.localId));

    // The mark's parts go on while the mark itself goes off, so that a later HideColor shows it
    // whole.
    SetAllActive(Model.Question->Children(), true);
    Model.Question->SetActive(false);
    Model.Arrow->SetActive(true);
    ShowColor();
    return *this;
}

void Behavior_Bus::ShedAttachments() {
    for (const Node* holder : {&GetNode(), Model.ModelCar}) {
        for (Node* child : holder->Children()) {
            if (std::ranges::count(ownParts_, child) > 0) continue;
            // Asked before Despawn, which changes the answer; only a child that came from no pool
            // is destroyed.
            const bool pooled = Pool::IsSpawned(child);
            Pool::Despawn(child);
            if (!pooled) child->Destroy();
        }
    }
}

// ---- The move cycle ----

void Behavior_Bus::SetStateStart() {
    SetBox(true);
    // AddUnique keeps it at one cast when the state is set again.
    LoadBlocked.AddUnique(Bind(&Behavior_Bus::LoadByRayCast));
    PassengerByIDs.clear();
    BusState = BusState::OnStart;
}

void Behavior_Bus::SetStateMoving(Behavior_ParkingLot& lot) {
    SetBox(false);
    // Takes out the lane cast alone; handlers that others added stay.
    LoadBlocked.Remove(Bind(&Behavior_Bus::LoadByRayCast));
    ParkingLot = &lot;
    lot.bus = this;
    BusState = BusState::OnMovingToParking;
}

void Behavior_Bus::SetStateFull() {
    Manager_Level& level = *GameManager::Get<Manager_Level>();
    if (level.IsVipLot(ParkingLot)) level.DictionaryParking.erase(ParkingLot->id);
    BusState = BusState::OnFull;
}

void Behavior_Bus::TurnTo(float degrees) { GetNode().SetLocalEuler({0, 0, degrees}); }
void Behavior_Bus::TurnUpToPark() { TurnTo(Board::kParkedDegrees); }

Routine Behavior_Bus::Bump(float distance, Action onImpact) {
    bumping_ = true;
    RefreshBoxes();
    Effect->DoStartMoving();
    co_await WaitSeconds(kBumpBeatSeconds);

    // Each step starts from the captured origin, so `ahead` 0 puts the vehicle back exactly. The
    // box's centre is local to the vehicle: at 0.5 ahead it moves 0.5 back, and so stays where the
    // vehicle stood.
    const auto lunge = [this, origin = GetNode().LocalPosition()](float ahead) {
        GetNode().SetLocalPosition(origin + GetNode().LocalRotation() * kRight * ahead);
        boxToRaycast->SetCenter(boxToClick->Center() - kRight * ahead);
    };
    co_await Tween::Value(this, 0.f, distance, kBumpBeatSeconds, lunge).Ease(Ease::OutQuad);
    onImpact();
    co_await Tween::Value(this, distance, 0.f, kBumpBeatSeconds, lunge).Ease(Ease::InQuad);

    bumping_ = false;
    RefreshBoxes();
}

// ---- Taps and blocking ----

void Behavior_Bus::SetBox(bool enabled) {
    boxesOn_ = enabled;
    RefreshBoxes();
}

// Because boxesOn_ is kept apart from bumping_, a SetBox(false) in the middle of a bump still
// holds when the bump ends.
void Behavior_Bus::RefreshBoxes() {
    boxToRaycast->SetEnabled(boxesOn_);
    boxToClick->SetEnabled(boxesOn_ && !bumping_);
}

Behavior_Bus& Behavior_Bus::OverwriteClickBusAction(Action action, Callback<bool()> wouldSendOff) {
    ClickBus->OnMouseDownAction = std::move(action);
    ClickBus->WouldSendOff = std::move(wouldSendOff);
    return *this;
}

void Behavior_Bus::LoadBlockedBy() {
    // Former blockers still list it when it is back in its pool.
    if (IsLive() && !GameManager::Get<Manager_Level>()->IsBlockingHeld()) LoadBlocked();
}

Box Behavior_Bus::LaneProbe() const {
    // The result holds half extents, so the probe is half as long as the box and just as wide.
    const Vec3 size = boxToRaycast->Size();
    return {boxToRaycast->WorldCenter(), {size.x / 4, size.y / 2, size.z / 2 + kProbeOverhang}, GetNode().Rotation()};
}

void Behavior_Bus::LoadByRayCast() {
    const Box probe = LaneProbe();
    const auto hit = CastForBlocker(probe);
    if (!hit) return;
    // For a box 2 long, the probe's front is 0.5 from the centre and the bumper 1. A hit at
    // distance 2 thus leaves 1.5 to lunge, and one at 0.4 would give -0.1, which is raised to
    // kShortestBump.
    InfoHitBlocked = *hit;
    // The probe starts its own half length behind the bumper.
    InfoHitBlocked.distance = std::max(kShortestBump, hit->distance - probe.halfExtents.x);
}

std::optional<RaycastHit> Behavior_Bus::FindFirstTargetMove() const {
    return Physics::Raycast({boxToRaycast->WorldCenter(), GetNode().Right()}, Physics::kUnlimited, kEdgeLayer);
}

// ---- Seats ----

bool Behavior_Bus::IsCanGetPassenger(const Behavior_Passenger& passenger) const {
    return passenger.Data.color == Data.color && !IsFull() && BusState == BusState::OnParking;
}

Behavior_Bus::Seating Behavior_Bus::GetPassenger(Behavior_Passenger& passenger) {
    // A mission may ask more passengers of a vehicle than its model has seats: they share.
    Node& seat = *Model.listSeat[PassengerByIDs.size() % Model.listSeat.size()];
    // Stored after the seat is picked, since the count before it is the seat's index: with 4
    // seats, the fifth passenger gets 4 % 4 = 0. The same id again replaces its entry and uses no
    // more room.
    PassengerByIDs[passenger.Data.id] = &passenger;
    if (IsFull()) SetStateFull();
    return {seat, IsFull()};
}

// A weight of 6 with 4 aboard gives the colour twice. The lower bound matters because a negative
// count would turn into a huge vector size.
std::vector<int> Behavior_Bus::EmptySlots() const { return std::vector(std::max(RemainSlot(), 0), Data.color); }

// ---- Look ----

void Behavior_Bus::ChangeShape(bool open) {
    SetAllActive(Model.CarTops, !open);
    SetAllActive(Model.Interior, open);
    SetAllActive(Model.listSeat, open);
    // A colour and weight without a shape leave the rest scale as it was.
    if (const auto shape = ShapeOf(Data.color, Data.weight)) Effect->SetRestScale(open ? shape->open : shape->closed);
}

void Behavior_Bus::ChangeShapeScale() { Effect->SetRestScale(OrdinaryShape(Data.weight).closed); }

void Behavior_Bus::ShowColor() {
    if (Data.color < 0) return;
    ShowColor(isHideColor() ? ColorEnum::Black : GameManager::Get<Manager_Color>()->GetColor(Data.color));
}

void Behavior_Bus::ShowColor(ColorEnum color) {
    const auto& materials = ResourceGame::Instance().DictionaryMaterial;
    // A colour without a material leaves the paint unchanged.
    if (const auto found = materials.find(color); found != materials.end()) ShowColorTest(found->second);
}

void Behavior_Bus::ShowColorTest(const Material& material) {
    for (MeshRenderer* renderer : Model.Painted) renderer->material = material;
}

void Behavior_Bus::ShowColorShuffle() {
    ShowColorTest(ResourceGame::Instance().MaterialShuffle);
    Effect->DoStartShuffle();
}

void Behavior_Bus::HideColor() {
    wasEverHidden_ = true;
    if (isHideColor()) return;
    Model.Question->SetActive(true);
    Model.Arrow->SetActive(false);
    ShowColor(ColorEnum::Black);
}

void Behavior_Bus::ShowColorFromHide(float delayTime) {
    // The exchange marks the reveal as running while testing it, so a second call starts no second
    // hop. The hidden test comes first, or a visible vehicle would be marked with no reveal to
    // clear it.
    if (!isHideColor() || std::exchange(revealing_, true)) return;
    const auto reveal = [this] {
        revealing_ = false;
        // The mark must be off before ShowColor, which would otherwise paint black again.
        Model.Question->SetActive(false);
        Model.Arrow->SetActive(true);
        ShowColor();
    };
    Effect->DoShowColor(Bind(reveal), delayTime);
}

}  // namespace lanehop
