/*
 * Polls the network from the update loop and shows or closes the no-connection notice to match, at
 * most once per interval.
 */
#include "app/start/check_internet.h"

#include "common_ui/notices/popup_checking_internet.h"
#include "engine/base/time.h"
#include "platform/network.h"
#include "player/config/game_context.h"

namespace lanehop {

void CheckInternet::OnUpdate() {
    constexpr int kLastOfflineLevel = 5;
    if (Time::Now() < timeToCheck_ || !GameDataCenter::Get<WrapperLevel>()) return;
    const PopupUIManager* popups = PopupUIManager::TryInstance();  // none between two scenes
    if (!popups || GameContext::LevelCurrent() <= kLastOfflineLevel) return;

    if (!Network::IsReachable()) {
        PopupCheckingInternet::Show();
    } else if (popups->IsShowing(typeid(PopupCheckingInternet))) {
        PopupCheckingInternet::Get().OnClickBack();
    }
    // Only a completed check moves the deadline, so after an early return the conditions are tried
    // again on the next update.
    timeToCheck_ = Time::Now() + kInterval;
}

}  // namespace lanehop
