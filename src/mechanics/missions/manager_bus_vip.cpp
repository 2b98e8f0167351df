/*
 * Brings in the VIP vehicles and pays gold for each one that leaves full. PrepareOnAwake installs
 * them only if it can take the first-attempt mark, which stays set through a loss and is cleared
 * by a win. Load connects the payment, the sound flag and the trail switch to their events.
 */
#include "mechanics/missions/manager_bus_vip.h"

#include "core/board/dimensions.h"
#include "core/game/manager_win_lose.h"
#include "core/vehicle/behavior_bus.h"
#include "core/vehicle/manager_bus_move.h"
#include "mechanics/missions/first_attempt.h"
#include "mechanics/missions/mission_presenter.h"
#include "mechanics/missions/special_models.h"
#include "player/config/game_context.h"
#include "player/progress/wrapper_level.h"
#include "sdk/facade/vocabulary.h"

namespace lanehop {
namespace {

constexpr int kBonusGold = 20;

}  // namespace

void Manager_BusVIP::PrepareOnAwake() {
    if (FirstAttempt::Take(Data_Level::VIP_BUS)) InstallGroups();
}

void Manager_BusVIP::Load() {
    Manager_BusMove& moves = *GameManager::Get<Manager_BusMove>();
    moves.CallbackGetCarFull.Add(Bind(&Manager_BusVIP::DoBonusGoldWhenFullCar));
    moves.CallbackGetCarFull.Add(Bind(&Manager_BusVIP::CallbackGetCar));
    // Registered even when no VIP was installed, since the win of a retry has to clear the mark
    // too.
    GameManager::Get<Manager_WinLose>()->CallbackWin.Add([] { FirstAttempt::Reset(Data_Level::VIP_BUS); });
    Messenger::Subscribe<MessageCenter::ChangeVIPCarTrailRendererState>(Bind(&Manager_BusVIP::UpdateVIPTrail));
}

void Manager_BusVIP::DoBonusGoldWhenFullCar(Behavior_Bus& car) {
    if (car.Data.color != kVipColor) return;
    // The gold is booked here; FlyGold only shows it.
    GameContext::WrapperLevel().AddGold(kBonusGold, Why_SourceSink::VIPCar, Where_SourceSink::InGame);
    MissionPresenter::Instance().FlyGold(kBonusGold, car.GetNode().Position());
}

void Manager_BusVIP::CallbackGetCar(Behavior_Bus& car) {
    if (car.Data.color == kVipColor) isSFX_ = false;
}

void Manager_BusVIP::UpdateVIPTrail(const MessageCenter::ChangeVIPCarTrailRendererState& message) {
    // Vehicles without a trail node are passed over.
    for (const Behavior_Bus* car : VehiclesOnBoard(kCarSeats))
        if (Node* trail = car->GetNode().Find(kVipTrailName)) trail->SetActive(message.newState);
}

}  // namespace lanehop
