/*
 * Releases a garage's queue of vehicles one at a time. A look at the exit either finds a blocker,
 * which takes this garage into its list and can later have it look again, or starts the release
 * routine. That routine takes the front record from Data.buses, spawns a vehicle from it, slides
 * it out and makes it the new blocker, so the next release waits on that vehicle. `release_` also
 * marks the garage as busy.
 */
#include "core/board/behavior_gara.h"

#include "core/board/dimensions.h"
#include "core/board/manager_color.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/game/resource_game.h"
#include "core/vehicle/behavior_bus.h"
#include "toolkit/extensions/transform_extension.h"

namespace lanehop {
namespace {

constexpr float kDoorOpeningSeconds = 0.5f;
// Counted from the start of the opening: the vehicle appears at 0.5 s, has slid out by 0.7 s, and
// the door begins to close at 0.8 s.
constexpr float kDoorOpenSeconds = 0.8f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kScaleInside = 0.2f;

}  // namespace

void Behavior_Gara::OnCreated() {
    model_ = BuildGarageModel(GetNode());
    box_ = &AddStandingBox(GetNode(), Board::kGarageSize);
}

Behavior_Gara& Behavior_Gara::Init(const Data_Gara& data) {
    Data = data;
    BlockedBy = nullptr;
    ListBlocking.clear();

    Node& node = GetNode();
    ResetTransform(node);
    node.SetLocalPosition(Board::PositionFromFile(data.x, data.y));
    node.SetLocalEuler({0, 0, data.r});
    node.SetName(fmt::format("Gara_{}", data.id));
    // Undoes the garage's own turn, so the count stays level: at r = 90 the counter turns by -90.
    model_.counter->SetLocalEuler({0, 0, -data.r});
    ShowAmount();
    UpdateMaterial();
    return *this;
}

void Behavior_Gara::ShowAmount() { model_.amount->SetText(std::to_string(Data.buses.size())); }

void Behavior_Gara::UpdateMaterial() {
    const auto& textures = ResourceGame::Instance().DictionaryGaraTexture;
    // The end iterator stands for an empty queue, where front() must not be called, as well as for
    // a colour without a texture.
    const auto next = Data.buses.empty()
                          ? textures.end()
                          : textures.find(GameManager::Get<Manager_Color>()->GetColor(Data.buses.front().color));
    model_.renderer->material = next == textures.end() ? model_.emptyMaterial : next->second;
}

void Behavior_Gara::LoadBlockedBy() {
    if (!GameManager::Get<Manager_Level>()->IsBlockingHeld()) IsBlockedByAny();
}

bool Behavior_Gara::IsBlockedByAny() {
    // The vehicle on its way out has the exit.
    if (IsReleasing()) return true;
    BlockedBy = nullptr;
    if (Data.buses.empty() || !IsLive()) return false;

    const Box probe{box_->WorldCenter(),
                    {Board::kGarageProbeHalfSide, box_->Size().y / 2, Board::kGarageProbeHalfSide},
                    GetNode().Rotation()};
    if (CastForBlocker(probe, Board::GarageExitFor(Data.buses.front().w).lookAhead)) return true;

    if (GameManager::Instance()->GameState != GameState::Editor) release_ = StartRoutine(MoveBusOut());
    return false;
}

Routine Behavior_Gara::MoveBusOut() {
    model_.door->Play(GarageModel::kOpenClip);
    // A close still pending from the last release would shut the door in the middle of this one.
    closing_.Stop();
    closing_ = After(WaitSeconds(kDoorOpenSeconds), [this] { model_.door->Play(GarageModel::kCloseClip); });
    co_await WaitSeconds(kDoorOpeningSeconds);

    const Data_Short_Bus next = Data.buses.front();
    Data.buses.erase(Data.buses.begin());
    ShowAmount();

    Manager_Level& level = *GameManager::Get<Manager_Level>();
    Data_Bus record(next.color, Data.x, Data.y, Data.r, next.w);
    record.localId = next.localId;
    Behavior_Bus& bus = level.Spawn(record);
    Node& vehicle = bus.GetNode();
    // With its box off, no cast meets the vehicle halfway out.
    bus.SetBox(false);
    // It slides in the board's own coordinates, so it ends up right even if a booster lifts the board meanwhile.
    const Vec3 ahead = vehicle.LocalRotation() * kRight;
    Tween::Scale(vehicle, 1.f, kSlideSeconds).From(kScaleInside);
    co_await Tween::LocalMove(vehicle, ahead * Board::GarageExitFor(next.w).slide, kSlideSeconds).Relative();

    UpdateMaterial();
    bus.SetBox(true);
    level.LoadBlockEverything();
    // IsBlockedByAny returns early during a release, so the link to the new vehicle is made by
    // hand.
    SetBlockedBy(bus);
}

}  // namespace lanehop
