/*
 * Offers a timed side mission and settles it. LoadData finds the level's row, chooses the targets
 * from the board, draws the reward and subscribes to moves; Run then waits, shows the mission and
 * counts down. Meanwhile each move goes through Count, which lowers require_. The last target met
 * or the end of the clock leads to End, whichever comes first.
 */
#include "mechanics/missions/manager_surprise_mission.h"

#include "core/board/manager_level.h"
#include "core/game/manager_win_lose.h"
#include "core/passengers/manager_passenger.h"
#include "core/vehicle/behavior_bus.h"
#include "core/vehicle/manager_bus_move.h"
#include "engine/base/random.h"
#include "mechanics/missions/first_attempt.h"
#include "mechanics/missions/mission_presenter.h"
#include "player/config/game_context.h"
#include "player/rewards/rewards.h"
#include "sdk/facade/vocabulary.h"
#include "sdk/records/game_logs.h"

namespace lanehop {
namespace {

constexpr float kTimeWaitToShow = 15;

/// One of these is drawn, by the mission's length in seconds.
RewardList CandidateRewards(int cooldown) {
    // Range leaves out its upper bound, hence the + 1: gold(30, 40) can give 40.
    const auto gold = [](int least, int most) { return std::make_shared<GoldReward>(Random().Range(least, most + 1)); };
    const auto lives = [](int amount) { return std::make_shared<LiveReward>(amount); };
    const auto booster = [](BoosterReward::Enum kind) { return std::make_shared<BoosterReward>(1, kind); };
    if (cooldown == 45) return {gold(30, 40), lives(1)};
    if (cooldown == 60) return {gold(40, 50), booster(BoosterReward::Enum::ShuffleBooster), lives(2)};
    // For every length other than 45 and 60.
    return {gold(50, 60), std::make_shared<SlotReward>(300), booster(BoosterReward::Enum::SortBooster), lives(3)};
}

}  // namespace

void Manager_SurpriseMission::LoadData() {
    // Also where no mission is offered: the win of a retry has to bring them back.
    GameManager::Get<Manager_WinLose>()->CallbackWin.Add([] { FirstAttempt::Reset(Key); });
    const SupriseMissionSheet* row = SupriseMissionSheet::Find(GameContext::LevelCurrent());
    // The order matters: on a level without a row, Take isn't called and no mark is set.
    if (!row || !FirstAttempt::Take(Key)) return;

    sheet_ = *row;
    require_ = ChooseTargets();
    // Nothing on the board fits the row, so no mission is subscribed or shown.
    if (SumOf(require_) <= 0) return;
    const RewardList candidates = CandidateRewards(sheet_.cooldown);
    reward_ = Random().Pick(candidates);

    // Moves are reported from now on, but Count ignores them until Run sets showing_.
    GameManager::Get<Manager_BusMove>()->CallbackMove.Add(Bind(&Manager_SurpriseMission::CallBackGetVehicle));
    for (auto& [door, queue] : GameManager::Get<Manager_Passenger>()->Queues)
        queue.CallbackMove.Add(Bind(&Manager_SurpriseMission::CallBackGetPassenger));
    coTimer_ = StartRoutine(Run());
}

MissionTargets Manager_SurpriseMission::ChooseTargets() const {
    if (sheet_.vehicleTypeAmount > 0) {
        std::vector<Data_Bus> vehicles;
        for (const auto& [id, bus] : GameManager::Get<Manager_Level>()->DictionaryBus) vehicles.push_back(bus->Data);
        return ChooseVehicleTargets(sheet_, vehicles);
    }
    std::vector<Data_Passenger> passengers;
    for (const auto& [door, queue] : GameManager::Get<Manager_Passenger>()->Queues)
        std::ranges::copy(queue.List, std::back_inserter(passengers));
    return ChoosePassengerTargets(sheet_, passengers);
}

Routine Manager_SurpriseMission::Run() {
    co_await WaitSeconds(kTimeWaitToShow);
    showing_ = true;
    MissionPresenter::Instance().ShowMission(require_, sheet_.cooldown);
    // Both ends get their second, so a mission of 45 lasts 46.
    for (int seconds = sheet_.cooldown; seconds >= 0; --seconds) {
        MissionPresenter::Instance().SetMissionTime(seconds);
        co_await WaitSeconds(1);
    }
    End(false);
}

void Manager_SurpriseMission::CallBackGetVehicle(Behavior_Bus& bus) { Count({bus.Data.weight, bus.Data.color}); }
// Leaves the seats at their default, just as ChoosePassengerTargets does, so that the two match.
void Manager_SurpriseMission::CallBackGetPassenger(Behavior_Passenger& passenger) {
    Count({.color = passenger.Data.color});
}

void Manager_SurpriseMission::Count(MissionTarget moved) {
    if (!showing_) return;
    // A mission asks either for any colour or for particular ones.
    int* left = require_.Find(MissionTarget{.seats = moved.seats});
    // A vehicle with 6 seats and colour 2 is looked up as 6 seats of any colour first, then as 6
    // seats of colour 2.
    if (!left) left = require_.Find(moved);
    // A target that is met stays in the map at 0 and takes no more. If it went on to -1, it would
    // cancel out a 1 still open elsewhere, and the sum would report a win too early.
    if (!left || *left <= 0) return;
    --*left;
    MissionPresenter::Instance().SetMissionTargets(require_);
    if (SumOf(require_) <= 0) End(true);
}

void Manager_SurpriseMission::End(bool completed) {
    // Cleared first, so that later moves no longer count and can't end the mission twice.
    showing_ = false;
    coTimer_.Stop();
    MissionPresenter::Instance().HideMission();
    if (completed) {
        BaseCollector::Claim(*reward_, {Why_SourceSink::SurpriseMission, Where_SourceSink::InGame});
        StartRoutine(MissionPresenter::Instance().FloatMissionReward(reward_));
    }
    // Sent for both outcomes, with the mission's full length and not the time left.
    SurpriseMissionLog(GameContext::LevelCurrent(), completed, sheet_.cooldown).Send();
}

}  // namespace lanehop
