/*
 * Starts the services that last for the whole run, then loads the player's records behind the logo
 * and opens the first real scene. ShowLogo fixes the order: CreateFeatures has to come before
 * StartGame, which reads the player's level and sets up notifications, and that set-up does
 * nothing without the level record.
 */
#include "app/start/start_behavior.h"

#include "ads/revenue/log_service.h"
#include "app/start/check_internet.h"
#include "app/start/notification_manager.h"
#include "app/start/quality_automatic.h"
#include "common_ui/flow/flow_manager.h"
#include "core/level/load_level_extensions.h"
#include "core/passengers/elo_manager.h"
#include "engine/loop/application.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "player/config/game_context.h"
#include "player/lives/wrapper_live.h"
#include "player/progress/tracking_level_manager.h"
#include "sdk/facade/log_lumetrix.h"
#include "sdk/facade/vocabulary.h"
#include "sdk/update/vespar_popup_force_update.h"
#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {

void StartBehavior::OnCreated() {
    Application::SetTargetFrameRate(TargetFrameRate(Screen::RefreshRate()));
    Log::SetEnabled(false);
    for (const char* funnel : {FunnelName::User_Drop_Level, FunnelName::Log_Level_1_Step})
        LogLumetrix::FunnelLogFiltered(0, funnel, "Start", 0);
    StartRoutine(GetNode().Add<CorePopupForceUpdate>().LoadResources());
    // Before the remote configuration's first answer, which makes its trackers.
    Mediation::LogService::AutoCreate();
    QualityAutomatic::Instance();
    CheckInternet::Instance();

    ui::Node& screen = SceneUi::AddTo(GetNode()).ScreenLayer();
    ui::AddImage(screen, kWhite).Gradient(Rgb(0x2E9BF5), Rgb(0xD8F4FF));
    icon_ = &ui::AddImage(screen, "title/logo").Tint(kClear);
}

void StartBehavior::CreateFeatures() {
    FlowManager::ResetPackNewDay();
    GameDataCenter::GetOrCreate<WrapperLevel>();
    StartUpHooks::Instance().createFeatures.RaiseGuarded("creating a feature");
    GameDataCenter::GetOrCreate<WrapperLive>();
    TrackingLevelManager::Initialize();
    StartUpHooks::Instance().onRecordsReady();
}

Routine StartBehavior::ShowLogo() {
    Tween::Fade(icon_, 1, 0.5f);
    co_await WaitSeconds(0.5f);
    // Runs after the fade-in has had its half second, so the logo is already up while the records
    // load.
    CreateFeatures();
    co_await WaitSeconds(1);
    Tween::Fade(icon_, 0, 0.5f);
    // Shorter than the fade of 0.5 s, so the scene change begins while the logo is still fading,
    // about 1.8 s after the start.
    co_await WaitSeconds(0.3f);
    StartGame();
}

void StartBehavior::StartGame() {
    // The limit itself still leads to a level: if it were 10, a player at level 10 would go
    // straight on playing, and one at 11 would see the home screen.
    if (GameContext::LevelCurrent() > GameContext::levelToHome()) {
        LoadSceneManager::LoadScene(SceneNames::kHome);
    } else {
        LoadLevelExtensions::GetNextLevelAndChangeScene();
    }
    EloManager::GetEloLevel();
    NotificationManager::Instance().SetupNotifications();
}

}  // namespace lanehop
