// The fixture for tests that need a player: the clock, the sheets and the player's records, as start-up makes them.
#pragma once

#include "engine/base/time.h"
#include "engine/loop/application.h"
#include "player/config/game_context.h"
#include "player/lives/wrapper_live.h"
#include "player/player_hooks.h"
#include "player/progress/tracking_level_manager.h"
#include "player/sheets/sheets.h"
#include "support/engine_test.h"
#include "toolkit/context/messenger.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {

class PlayerTest : public EngineTest {
protected:
    /// A new player who stands at that level. No frame has run yet.
    explicit PlayerTest(int level = 1) {
        Deserializer::Deserialize();
        StoreRecord(WrapperLevel::Key, PlayerData{.currentLevel = level});
        LoadPlayer();
    }
    ~PlayerTest() override {
        // Scenes go first: what they hold may still ask for the player.
        owner.StopAllRoutines();
        Application::ShutDown();
        ForgetPlayer();
        PlayerHooks::Instance() = {};
    }

    static WrapperLevel& Player() { return GameContext::WrapperLevel(); }
    static WrapperLive& Lives() { return GameDataCenter::GetOrCreate<WrapperLive>(); }
    static void SetLevel(int level) { Player().SaveLevel(level); }

    /// ChangeConfig([](RemoteConfigData& config) { config.maxLives = 5; })
    static void ChangeConfig(const std::function<void(RemoteConfigData&)>& change) {
        RemoteConfigData config = RemoteConfigManager::Config();
        change(config);
        RemoteConfigManager::SetConfig(config);
    }

    /// Runs until the debounced saves and sends asked for so far are done.
    static void Settle() { RunSeconds(DoAllTheSameThingOneTime::kWindowSeconds + 0.05); }

    /// Closes the game and opens it again: the registry and the messenger start empty, the preferences and the hooks
    /// stay. Scenes are left alone.
    static void Restart(double secondsAway = 0) {
        Application::OnFlushSaves()();
        ForgetPlayer();
        WallClock::Skip(secondsAway);
        LoadPlayer();
        Settle();
    }

    /// Moves the clock on as a return from the background does, and lets the countdowns notice.
    static void SkipTime(double seconds) {
        WallClock::Skip(seconds);
        SetClock();
        RunSeconds(1.1);
    }

private:
    static void SetClock() {
        GameDataCenter::GetOrCreate<WrapperTime>().OverrideTimeServer(WallClock::NowMilliseconds());
    }
    static void LoadPlayer() {
        SetClock();
        GameDataCenter::GetOrCreate<WrapperLevel>();
        GameDataCenter::GetOrCreate<WrapperLive>();
        TrackingLevelManager::Initialize();
    }
    static void ForgetPlayer() {
        DoAllTheSameThingOneTime::Reset();
        GameDataCenter::Reset();
        Messenger::Reset();
    }
};

}  // namespace lanehop
