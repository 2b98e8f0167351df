/*
 * Spawns the level's pins, finds what blocks them and answers taps. A press goes from
 * Click_SafetyPin through Manager_BusMove to OnClick, which starts one routine: a bump, or the
 * pull that ends with the pin back in its pool. Blockers are looked up shortly after loading and
 * again whenever the level calls for it, and a pin with a blocker can only bump.
 */
#include "mechanics/pin/manager_safety_pin.h"

#include "core/feedback/manager_emoji.h"
#include "core/game/game_manager.h"
#include "core/vehicle/behavior_bus.h"
#include "mechanics/obstacle/dimensions.h"

namespace lanehop {

using namespace Obstacle;

constexpr float kBumpBeatSeconds = 0.1f;
constexpr float kPullBeatSeconds = 0.3f;
constexpr int kFirstCastFrames = 2;

void Behavior_SafetyPin::OnCreated() {
    model_ = BuildPinModel(GetNode());
    // This length is provisional: Init sets the real one from the level's record.
    boxToRaycast = &AddStandingBox(GetNode(), Board::PinSize(0));
    Node& tapTarget = GetNode().AddChild("Click");
    // A pin is thinner than a finger.
    boxToClick = &AddStandingBox(tapTarget, Board::PinSize(0) + Vec3(0, 0.12f, 0.02f), kDefaultLayer);
    tapTarget.Add<Click_SafetyPin>(*this);
}

Behavior_SafetyPin& Behavior_SafetyPin::Init(const Data_SafetyPin& newData) {
    Data = newData;
    Place(GetNode(), Data.x, Data.y, Data.r);
    ListBlocking.clear();
    BlockedBy = nullptr;
    // A length of 10 in the level file gives 10 * 0.051154 + 0.476923, or about 0.988 on the
    // board.
    const float length = Board::PinSize(Data.length).x;
    model_.Lay(length);
    for (BoxCollider* box : {boxToRaycast, boxToClick}) box->SetSize({length, box->Size().y, box->Size().z});
    return *this;
}

void Behavior_SafetyPin::LoadBlockedBy() {
    // While blocking is held, as a Spotlight does, the last blocker found stays in force.
    if (!IsLive() || Level().IsBlockingHeld()) return;
    if (const auto hit = CastForBlocker(boxToRaycast->WorldBox())) hitInfo_ = *hit;
}

void Behavior_SafetyPin::OnClick() {
    if (motion_.IsRunning()) return;
    motion_ = StartRoutine(BlockedBy || !Moves().IsEnabled() ? MovePinToBlockAndReturn() : CoAnimOpen());
}

bool Behavior_SafetyPin::WouldComeOut() const {
    return IsLive() && boxToClick->IsLive() && Click_SafetyPin::TakesTaps() && !IsMoving() && !BlockedBy &&
           Moves().IsEnabled();
}

Routine Behavior_SafetyPin::MovePinToBlockAndReturn() {
    // Copies, because a new search may change both members during the waits. The struck vehicle
    // reacts only if it is still the blocker at impact.
    const RaycastHit hit = hitInfo_;
    const Handle<ICanBlocking> blocker = BlockedBy;
    co_await WaitSeconds(kBumpBeatSeconds);
    co_await Tween::LocalMoveX(model_.pin, hit.distance, kBumpBeatSeconds).Ease(Ease::OutQuad);

    Manager_BusMove::PlayImpact(hit.point);
    if (auto* struck = dynamic_cast<Behavior_Bus*>(blocker.Get()); struck && BlockedBy == blocker) {
        struck->Effect->DoBeHit(hit.point);
        GameManager::Get<Manager_Emoji>()->AddEmoji(*struck);
    }
    co_await Tween::LocalMoveX(model_.pin, 0, kBumpBeatSeconds).Ease(Ease::InQuad);
}

Routine Behavior_SafetyPin::CoAnimOpen() {
    // The first two moves grow with the pin: length 10 slides out by about 0.770 in x, then goes
    // about -1.118 in z.
    const Vec3 slideOut{Data.length * 0.05249f + 0.24556f, 0, 0};
    const Vec3 standUp{0.1f, 0, Data.length * -0.02525f - 0.865f};
    const Vec3 liftAway{0, 0, -1};
    const auto moveBy = [this](Vec3 way) {
        return Tween::LocalMove(model_.pin, way, kPullBeatSeconds).Relative().Ease(Ease::Linear);
    };

    model_.pin->Get<MeshRenderer>()->castsShadow = false;
    co_await moveBy(slideOut);
    // Not awaited, so the pin turns during the next move; both last 0.3 seconds.
    Tween::LocalRotate(model_.pin, {0, 90, 0}, kPullBeatSeconds).Ease(Ease::Linear);
    co_await moveBy(standUp);
    co_await moveBy(liftAway);

    // Off the board first, so that what it was blocking does not find it again in the search that
    // follows.
    Pool::Despawn(GetNode());
    ReloadBlocked();
}

bool Click_SafetyPin::TakesTaps() {
    return Moves().IsLive() && GameManager::IsPlaying() && Level().IsOpen() && Manager_BusMove::IsNotBlockByUI();
}

void Click_SafetyPin::OnPress() {
    if (TakesTaps()) Moves().TakeTap(safetyPin_.Bind(&Behavior_SafetyPin::OnClick));
}

void Manager_SafetyPin::PrepareOnAwake() {
    const Prefab pin = Prefab::Of<Behavior_SafetyPin>("SafetyPin");
    safetyPins_.clear();
    for (const auto& data : Level().levelData.Records<Data_SafetyPin>(Key()))
        safetyPins_.push_back(&Spawn<Behavior_SafetyPin>(pin, GetNode()).Init(data));
}

void Manager_SafetyPin::PrepareOnAwakeAfter() {
    After(WaitFrames(kFirstCastFrames), [this] { LoadBlockPins(); });
    Level().CallbackLoadBlock.AddUnique(Bind(&Manager_SafetyPin::LoadBlockPins));
}

void Manager_SafetyPin::LoadBlockPins() {
    for (Behavior_SafetyPin* pin : safetyPins_) pin->LoadBlockedBy();
}

}  // namespace lanehop
