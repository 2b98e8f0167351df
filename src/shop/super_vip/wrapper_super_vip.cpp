/*
 * Keeps the count of wins behind the status, saves its changes, and opens the popups that go with
 * it. The status is not stored but read from the count and the level. lastWinStreak trails
 * winStreak: a win, a loss or a purchase first keeps the old count there, and the two are made
 * equal once the change has been shown, which is how ConditionTutorial tells news from old.
 */
#include "shop/super_vip/wrapper_super_vip.h"

#include "common_ui/flow/queue_action_show.h"
#include "player/config/game_context.h"
#include "shop/packs/super_vip_pack/popup_super_vip_pack.h"
#include "shop/super_vip/popup_super_vip_active.h"
#include "shop/super_vip/popup_super_vip_tutorial.h"

namespace lanehop {

void SCSuperVIP::OnData() {
    if (dataServer) GameDataCenter::GetOrCreate<WrapperSuperVIP>().SyncFromServer(*dataServer);
}

bool WrapperSuperVIP::IsUnlockSuperVIP() const { return GameContext::LevelCurrent() >= LevelUnlockSuperVIP; }

bool WrapperSuperVIP::IsSuperVIPShowing() const { return GameContext::LevelCurrent() >= LevelShowSuperVIP; }

// A purchase at level 30 sets the count to 10 but gives no status until level 41.
bool WrapperSuperVIP::IsSuperVIP() const { return data.winStreak >= kWinsForStatus && IsUnlockSuperVIP(); }

void WrapperSuperVIP::AddWinStreak() {
    if (!IsUnlockSuperVIP()) return;
    data.lastWinStreak = data.winStreak;
    data.winStreak = AddClamped(data.winStreak, 1);
    SaveAndSend();
}

void WrapperSuperVIP::ResetWinStreak() {
    // A count of 7 survives a loss; once unlocked, a count of 12 falls to 0.
    if (!IsSuperVIP()) return;
    data.lastWinStreak = data.winStreak;
    data.winStreak = 0;
    SaveAndSend();
}

void WrapperSuperVIP::ActiveSuperVipImmediately() {
    data.lastWinStreak = data.winStreak;
    data.winStreak = kWinsForStatus;
    SaveAndSend();
}

void WrapperSuperVIP::SetLastWinStreak() {
    if (data.lastWinStreak == data.winStreak) return;
    data.lastWinStreak = data.winStreak;
    AddSequenceAndSaveOnClient();
}

bool WrapperSuperVIP::CanShowTutorial() {
    if (data.onOffTutorialInHome != 0) return false;
    data.onOffTutorialInHome = 1;
    SaveAndSend();
    return true;
}

bool WrapperSuperVIP::GetAndChangeShowPopup(bool canChange) {
    if (data.onOffPopupInGame == 1) return false;
    if (canChange) {
        data.onOffPopupInGame = 1;
        SaveAndSend();
    }
    return true;
}

// A frame later: the play popup asks while it is still opening, when no other may open.
void WrapperSuperVIP::ShowTutorial() { PopupUIManager::Instance().After(NextFrame(), &PopupSuperVIPTutorial::Show); }

void WrapperSuperVIP::ShowPack() {
    if (GameDataCenter::Get<WrapperSuperVipPack>())
        PopupUIManager::Instance().After(NextFrame(), &PopupSuperVipPack::Show);
}

bool WrapperSuperVIP::ConditionTutorial() {
    // The tenth win leaves 10 and 9, so this holds; the eleventh leaves 11 and 10, and it does
    // not.
    return IsUnlockSuperVIP() && data.winStreak == kWinsForStatus && data.lastWinStreak != kWinsForStatus;
}

void WrapperSuperVIP::DoTutorial() {
    // Made equal first, so ConditionTutorial no longer holds and the notice does not come up
    // twice.
    data.lastWinStreak = data.winStreak;
    PopupSuperVIPActive::Get().SetOnBack(&QueueActionShow::HandOver).ShowPopup();
    SaveAndSend();
}

void WrapperSuperVIP::AfterSyncData() {
    if (GameContext::WrapperLevel().TakeQuitPenalty(typeid(WrapperSuperVIP))) ResetWinStreak();
}

}  // namespace lanehop
