/*
 * Runs the single countdown that special passengers start and a full special vehicle ends.
 * isActive_ says that a countdown exists, levelEnded_ that it has to stand still, and timer_ keeps
 * the seconds across that pause. The end of the level stops the routine, and a revive starts it
 * again from the same second.
 */
#include "mechanics/missions/manager_bus_time_mission.h"

#include "core/board/dimensions.h"
#include "core/game/manager_win_lose.h"
#include "core/vehicle/behavior_bus.h"
#include "core/vehicle/manager_bus_move.h"
#include "mechanics/missions/mission_presenter.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr int kWarningSeconds = 11;

}  // namespace

void Manager_BusTimeMission::Load() {
    GameManager::Get<Manager_BusMove>()->CallbackGetCarFull.Add(Bind(&Manager_BusTimeMission::CallBackGetCar));
    Manager_WinLose& result = *GameManager::Get<Manager_WinLose>();
    result.CallbackWinLose.Add(Bind(&Manager_BusTimeMission::OnCallbackWinLose));
    result.CallbackRevive.Add(Bind(&Manager_BusTimeMission::OnRevive));
}

int Manager_BusTimeMission::ColorOf(const Group& group) const {
    return group.size() == kVanSeats ? kAmbulanceColor : kFireTruckColor;
}

void Manager_BusTimeMission::OnPassengerAppears(int color) {
    ActiveTimer(color);
    Announce(color == kAmbulanceColor ? SoundKey::Element_Ambulance_Appear : SoundKey::Element_FireTruck_Appear);
}

void Manager_BusTimeMission::ActiveTimer(int color) {
    // Passengers of a second group don't reset a running countdown.
    if (std::exchange(isActive_, true)) return;
    timer_ = kSeconds;
    MissionPresenter::Instance().ShowCountdown(color);
    MissionPresenter::Instance().SetCountdown(timer_);
    // After the level's end only the banner is set up; OnRevive then starts the clock.
    if (!levelEnded_) coTimer_ = StartRoutine(CountDown());
}

Routine Manager_BusTimeMission::CountDown() {
    MissionPresenter& banner = MissionPresenter::Instance();
    // 30 and 0 both last a second, so an undisturbed run takes 31. `warned` is local, so a
    // countdown resumed at 11 or less warns again.
    for (bool warned = false; timer_ >= 0; --timer_) {
        banner.SetCountdown(timer_);
        if (timer_ <= kWarningSeconds && !std::exchange(warned, true)) {
            SoundManager::Play(SoundKey::Element_Warning);
            banner.WarnOfCountdown();
        }
        co_await WaitSeconds(1);
    }
    banner.HideCountdown();
    // Cleared before the time-out is reported, so a later revive finds nothing to resume.
    isActive_ = false;
    GameManager::Get<Manager_WinLose>()->ShowNotifyTimeOut();
}

void Manager_BusTimeMission::CallBackGetCar(Behavior_Bus& car) {
    // Ordinary colours start at 0; any vehicle with a negative one ends the countdown.
    if (car.Data.color >= 0) return;
    coTimer_.Stop();
    isActive_ = isSFX_ = false;
    MissionPresenter::Instance().HideCountdown();
}

void Manager_BusTimeMission::OnCallbackWinLose() {
    coTimer_.Stop();
    levelEnded_ = true;
}

void Manager_BusTimeMission::OnRevive() {
    if (std::exchange(levelEnded_, false) && isActive_) coTimer_ = StartRoutine(CountDown());
}

}  // namespace lanehop
