/*
 * Starts a level scene and lets other code reach its managers through static calls. StartUp
 * registers and initialises the managers, builds the board, then either opens the editor or runs
 * ShowLevel over later frames. The lookups go through the current instance, so they give null or a
 * stand-alone default when there is none.
 */
#include "core/game/game_manager.h"

#include "core/board/manager_color.h"
#include "core/board/manager_level.h"
#include "core/board/manager_size_field.h"
#include "core/game/level_hooks.h"
#include "core/level/load_level_extensions.h"
#include "core/passengers/manager_passenger.h"
#include "engine/base/time.h"
#include "player/config/game_context.h"
#include "sdk/facade/log_lumetrix.h"

namespace lanehop {
namespace {

Handle<GameManager>& Current() { return Immortal<Handle<GameManager>>(); }

void LogStartFunnels(int level) {
    // The stored level keeps a replay of the same level from logging its start again. The level 1
    // step below doesn't depend on it.
    if (GameContext::levelLogFunnel() != level) {
        LogLumetrix::FunnelLogFiltered(level, FunnelName::User_Drop_Level, fmt::format("Start_Level_{}", level), level);
        GameContext::SetLevelLogFunnel(level);
    }
    if (level == 1) LogLumetrix::FunnelLogFiltered(0, FunnelName::Log_Level_1_Step, "StartLevel1", 1);
}

bool IsPreviewWanted() {
    // Wanted only past level 1, and only while the cached level data still matches the loaded
    // level's text.
    return GameContext::sendScreenShot() && GameContext::LevelCurrent() > 1 &&
           GameContext::levelDataCache() == LoadLevelExtensions::LevelText();
}

}  // namespace

GameManager* GameManager::Instance() { return Current().Get(); }
bool GameManager::IsPlaying() { return Instance() && Instance()->GameState == GameState::Playing; }
Camera& GameManager::Camera() { return Get<Manager_SizeField>()->Camera; }

LevelPresenter& GameManager::Presenter() {
    return Instance() && Instance()->presenter_ ? *Instance()->presenter_ : Immortal<LevelPresenter>();
}

OrderedMap<std::string, GameManager::MetaFactory>& GameManager::DictionaryMeta() {
    return Immortal<OrderedMap<std::string, MetaFactory>>();
}

std::vector<IManagerMeta*> GameManager::GetAllMeta() {
    if (!Instance()) return {};
    return Instance()->GetNode().GetAll<IManagerMeta>();
}

IManager* GameManager::Find(std::type_index type) {
    IManager* const* found = Instance() ? Instance()->managers_.Find(type) : nullptr;
    return found ? *found : nullptr;
}

// typeid on the reference yields the manager's actual class, so Get finds exact classes, not
// bases. A second manager of the same class replaces the first.
void GameManager::Register(IManager& manager) { managers_[typeid(manager)] = &manager; }

void GameManager::OnCreated() { Current() = this; }
void GameManager::OnUpdate() { timeDuration += Time::Delta(); }

void GameManager::StartUp(Handle<LevelPresenter> presenter) {
    presenter_ = std::move(presenter);
    for (IManager* manager : GetNode().GetAll<IManager>()) Register(*manager);
    // A separate pass, because Initialized may look up another manager: Manager_Compliment fetches
    // Manager_BusMove there.
    for (IManager* manager : managers_.Values()) manager->Initialized();
    // Without level data the managers stay registered and initialised, but no board is built.
    if (!GameDataCenter::Get<WrapperLevel>()) return;

    LogStartFunnels(GameContext::LevelCurrent());
    Get<Manager_Color>()->NonrandomColor();
    Get<Manager_Level>()->PrepareOnAwake();
    Get<Manager_Passenger>()->OnAwake();
    const LevelHooks& hooks = LevelHooks::Instance();
    hooks.onLevelBuilt();

    if (hooks.isEditorEnabled()) {
        // Makes IsPlaying false. ShowLevel isn't started on this path, so the mechanics'
        // AfterLoadLevel doesn't run from here.
        GameState = GameState::Editor;
        hooks.openEditor();
        Presenter().HideHud();
    } else {
        StartRoutine(ShowLevel());
    }
}

Routine GameManager::ShowLevel() {
    co_await NextFrame();
    Presenter().OnStart();
    co_await Get<Manager_Level>()->ShowLevel();
    // Started but not awaited, so the mechanics run side by side and may still be busy when
    // OnLevelShown is called.
    for (IManagerMeta* meta : GetAllMeta()) StartRoutine(meta->AfterLoadLevel());
    if (IsPreviewWanted()) Get<Manager_Level>()->GetScreenShot();
    Presenter().OnLevelShown();
}

}  // namespace lanehop
