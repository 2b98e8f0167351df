#include "app/screen_wiring.h"

#include "app/start/start_behavior.h"
#include "common_ui/consent/consent_dialog.h"
#include "common_ui/flow/flow_manager.h"
#include "common_ui/notices/popup_store_rating.h"
#include "common_ui/rewards/popup_win_streak.h"
#include "common_ui/store/iap_manager.h"
#include "common_ui/store/popup_store_checkout.h"
#include "core/game/game_manager.h"
#include "core/game/level_hooks.h"
#include "core/vehicle/manager_bus_move.h"
#include "events/progress/trip_wallet/wrapper_trip_wallet.h"
#include "events/rush_hour/wrapper_rush_hour.h"
#include "level_ui/boosters/popup_unlock_booster.h"
#include "level_ui/intros/popup_ingame_tutorial_meta.h"
#include "level_ui/play/popup_play.h"
#include "level_ui/start/start_entries.h"
#include "mechanics/missions/manager_surprise_mission.h"
#include "platform/consent.h"
#include "platform/review.h"
#include "player/player_hooks.h"
#include "shop/remove_ads/remove_ads_pack.h"

namespace lanehop {
namespace {

void WireFlows() {
    FlowPriorityManager& priorities = FlowPriorityManager::Instance();
    // Keyed by the wrapper's type. Each table is assigned whole, which drops entries made earlier,
    // so additions from elsewhere must come after this. Equal numbers, as the first two have, set
    // no order between those flows.
    priorities.FlowTutorialPriority = {{typeid(WrapperShowLevel), 1},
                                       {typeid(WrapperUnlockBooster), 1},
                                       {typeid(WrapperTutorialMeta), 2},
                                       {typeid(WrapperTutorialLevel), 3}};
    priorities.FlowBonusPriority = {{typeid(WrapperWinStreak), 1}, {typeid(WrapperBonusSlot), 2}};
    // Coming home and logging in have separate tables, so a popup meant for both moments needs an
    // entry in each.
    priorities.BackHomePopupsPriority = {{typeid(WrapperRemoveAdsPack), 2}, {typeid(WrapperTripWallet), 10}};
    priorities.LoginPopupsPriority = {{typeid(WrapperRemoveAdsPack), 2}, {typeid(WrapperTripWallet), 10}};

    LevelHooks& level = LevelHooks::Instance();
    // Needs the mission manager on the level's game, with no test for null; BuildGameScene adds it
    // before it starts the game.
    level.onLevelBuilt.Add([] { GameManager::Get<Manager_SurpriseMission>()->LoadData(); });
    level.onLevelBuilt.Add([] { FlowManager::HomeOpenFrom = HomeOpenFrom::BackHome; });
    level.onLevelBuilt.Add([] {
        auto* rushHour = GameDataCenter::Get<WrapperRushHour>();
        // Joined at each level built, because the bus manager is looked up in the current game. If
        // either side is missing, the moves of that level are simply not counted for the event.
        if (auto* moves = GameManager::Get<Manager_BusMove>(); rushHour && moves)
            moves->CallbackMove.Add(rushHour->Bind(&WrapperRushHour::CountBusMove));
    });
    level.onLevelComplete.Add([] { ++FlowManager::LevelComplete; });
    level.outOfSpaceFlow = &FlowManager::OutOfSpaceFlow;
}

void WirePopups() {
    PlayerHooks& player = PlayerHooks::Instance();
    player.showPlayPopup = [] { PopupPlay::Get().SetAsPlay().ShowPopup(); };
    player.showWinStreakIntro = [](Action onBack) { PopupWinStreak::Get().SetOnBack(std::move(onBack)).ShowPopup(); };
    IReview::StandInDialog() = [](Action onClosed) {
        PopupStoreRating::Get().SetOnBack(std::move(onClosed)).ShowPopup();
    };
    IStore::StandInDialog() = &PopupStoreCheckout::Ask;
    IConsent::StandInDialog() = &ConsentDialog::Ask;
    // What was paid for when the app last stopped is granted as soon as the records it changes are loaded.
    StartUpHooks::Instance().onRecordsReady.Add([] { IAPManager::Instance().GrantPending(); });
}

}  // namespace

void WireScreens() {
    WireFlows();
    WirePopups();
}

}  // namespace lanehop
