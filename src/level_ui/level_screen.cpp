#include "level_ui/level_screen.h"

#include "common_ui/flow/queue_action_show.h"
#include "core/game/game_manager.h"
#include "engine/ui/canvas.h"
#include "level_ui/boosters/booster_bar.h"
#include "level_ui/boosters/popup_unlock_booster.h"
#include "level_ui/boosters/slot_popups.h"
#include "level_ui/hud/in_game_ui.h"
#include "level_ui/hud/mission_screen.h"
#include "level_ui/intros/popup_ingame_tutorial_meta.h"
#include "level_ui/lose/popup_game_lose.h"
#include "level_ui/lose/popup_warning_quit_level.h"
#include "level_ui/notifiers/notifier_in_game_booster.h"
#include "level_ui/notifiers/notifier_in_game_out_of_space.h"
#include "level_ui/notifiers/notifier_in_game_target.h"
#include "level_ui/notifiers/notifier_in_game_win.h"
#include "level_ui/start/start_entries.h"
#include "level_ui/tutorials/manager_tutorial.h"
#include "level_ui/win/popup_app_review.h"
#include "level_ui/win/popup_game_win.h"
#include "mechanics/boosters/behavior_slot_booster.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/popup/popup_ui_manager.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {
namespace {

/// Art is prepared ahead once the board has settled. The stamp grows in from nothing: its halves down to a sixteenth
/// are worth having ready.
constexpr float kPrepareArtAfterSeconds = 1;
constexpr int kStampHalvings = 4;

template <class T>
T& Notifier() {
    return NotifyManager::Instance().GetNotifier<T>();
}

/// Entries of equal priority run in this order.
template <class... Entries>
void CreateEntries() {
    (GameDataCenter::GetOrCreate<Entries>(), ...);
}

template <class... Popups>
void CloseIfShowing() {
    ((PopupUIManager::Instance().IsShowing(typeid(Popups)) ? Popups::Get().HidePopup() : void()), ...);
}

}  // namespace

LevelScreen& LevelScreen::AddTo(Node& sceneRoot, GameManager& game) {
    ui::AddNode(SceneUi::Instance().ScreenLayer(), "Hud").Stretch().Add<InGameUI>().BoosterRow().Add<BoosterBar>();
    game.GetNode().Add<Manager_Tutorial>();
    game.GetNode().Add<MissionScreen>();
    return sceneRoot.AddChild("LevelScreen").Add<LevelScreen>();
}

void LevelScreen::OnLevelInitialized() {
    CreateEntries<WrapperTutorialLevel, WrapperBonusSlot, WrapperShowLevel, WrapperUnlockBooster, WrapperWinStreak,
                  WrapperTutorialMeta>();
}

void LevelScreen::OnBoardBuilt() { Notifier<NotifierInGameTarget>(); }
void LevelScreen::OnStart() { InGameUI::Instance().OnStart(); }
void LevelScreen::OnLevelShown() {
    GetNode().Add<QueueActionShow>();
    // The win's stamp and popup would otherwise rasterise their art as they first grow in, a size a frame. The popups
    // whose banners are picked as they are made wait for their moment.
    StartRoutine([](std::vector<Handle<ui::Element>> stamp) -> Routine {
        co_await WaitSeconds(kPrepareArtAfterSeconds);
        co_await ui::PrepareGrowingArt(std::move(stamp), NotifierInGameWin::kLargestStamp, kStampHalvings);
    }(ui::ElementsOfClosed(Notifier<NotifierInGameWin>().GetNode())));
    PopupUIManager::Instance().PrepareAhead<PopupGameWin>();
}
void LevelScreen::HideHud() { InGameUI::Instance().GetNode().SetActive(false); }

void LevelScreen::SetAmountLeft(int passengers) { InGameUI::Instance().SetAmountLeft(passengers); }

bool LevelScreen::IsDoingSlot() const {
    return Notifier<NotifierInGameBooster>().StateNotify() == NotifierInGameBooster::State::DoingSlot;
}

bool LevelScreen::HasSlotBooster() const {
    return Behavior_SlotBooster::FreeBoosterAmount() > 0 || Behavior_SlotBooster::FreeBooster();
}

void LevelScreen::ShowSlotBoosterPopup() { PopupSlot::Show(); }
void LevelScreen::ShowAddSlotPopup() { PopupAddSlot::Show(); }

Routine LevelScreen::DoBonusSlot(Behavior_ParkingLot& lot) {
    return Notifier<NotifierInGameBooster>().DoBonusSlot(lot);
}

Routine LevelScreen::ShowWinBanner() {
    // The last vehicles may have left behind one of these, and a won level can be neither given up nor revived.
    CloseIfShowing<PopupWarningQuitLevel, PopupGameLose>();
    auto& banner = Notifier<NotifierInGameWin>();
    co_await banner.Show();
    banner.GetNode().SetParent(PopupUIManager::Instance().StackPopupTrans());
}

void LevelScreen::ShowWinPopup(bool replace) {
    PopupGameWin& popup = PopupGameWin::Get().SetupShowTime(0).DeactiveAll();
    replace ? popup.ShowPopupReplace(false) : popup.ShowPopup();
}

void LevelScreen::ShowReviewPrompt(Action onLeave, std::string thanks, bool lastChance) {
    PopupAppReview::Get().SetOnShow(std::move(onLeave), std::move(thanks), lastChance).ShowPopup();
}

Routine LevelScreen::ShowOutOfSpaceBanner(std::string text) {
    return Notifier<NotifierInGameOutOfSpace>().Show(std::move(text));
}

void LevelScreen::ShowLosePopup() {
    // Left open underneath, it would outlast a revive, or come up again with every warning twice.
    CloseIfShowing<PopupWarningQuitLevel>();
    PopupGameLose::Show();
}

}  // namespace lanehop
