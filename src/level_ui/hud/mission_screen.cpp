/*
 * Passes what missions ask for on to the object that draws it: gold goes to the HUD, the countdown
 * and the surprise mission each to a notifier of their own. It keeps no state, and fetches its
 * target anew at each call.
 */
#include "level_ui/hud/mission_screen.h"

#include "engine/ui/canvas.h"
#include "level_ui/hud/in_game_ui.h"
#include "level_ui/notifiers/notifier_bus_time_mission.h"
#include "level_ui/notifiers/notifier_surprise_mission.h"

namespace lanehop {
namespace {

constexpr float kGoldBarSeconds = 3;

NotifierBusTimeMission& Countdown() { return NotifyManager::Instance().GetNotifier<NotifierBusTimeMission>(); }
NotifierSurpriseMission& Mission() { return NotifyManager::Instance().GetNotifier<NotifierSurpriseMission>(); }

}  // namespace

void MissionScreen::ShowCountdown(int color) { Countdown().Show(color); }
void MissionScreen::SetCountdown(int seconds) { Countdown().SetTextTime(seconds); }
void MissionScreen::WarnOfCountdown() { Countdown().PlayWarning(); }
void MissionScreen::HideCountdown() { Countdown().Hide(); }

void MissionScreen::FlyGold(int amount, Vec3 from) {
    InGameUI& hud = InGameUI::Instance();
    hud.ShowBarTop(1, 0);
    hud.GoldOutGame->MoreValue(amount).DoCollectAnim(ui::BoardToCanvas(from), 1);
    // Asked for right away, but with a delay of 3, so the bar stays up while the coins fly.
    // Without this call it would stay over the popups and go on taking taps.
    hud.ShowBarTop(0, kGoldBarSeconds);
}

void MissionScreen::ShowMission(const MissionTargets& targets, int seconds) { Mission().Show(targets, seconds); }
void MissionScreen::SetMissionTargets(const MissionTargets& targets) { Mission().UpdatePoints(targets); }
void MissionScreen::SetMissionTime(int seconds) { Mission().SetTextTime(seconds); }
void MissionScreen::HideMission() { Mission().Hide(); }
Routine MissionScreen::FloatMissionReward(std::shared_ptr<IReward> reward) {
    return Mission().CoFloatReward(std::move(reward));
}

}  // namespace lanehop
