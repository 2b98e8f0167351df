// The fixture for tests that need a player: the clock, the sheets and the player's records, as start-up makes them.
#pragma once

#include "player/config/game_context.h"
#include "player/lives/wrapper_live.h"
#include "player/player_hooks.h"
#include "player/progress/tracking_level_manager.h"
#include "player/sheets/sheets.h"
#include "sdk/vespar.h"
#include "toolkit/toolkit_test.h"

namespace lanehop {

class PlayerTest : public ToolkitTest {
protected:
    /// A new player who stands at that level. No frame has run yet.
    explicit PlayerTest(int level = 1) {
        Deserializer::Deserialize();
        StoreRecord(WrapperLevel::Key, PlayerData{.currentLevel = level});
        LoadPlayer();
    }
    ~PlayerTest() override {
        PlayerHooks::Instance() = {};
        // What the SDK's singletons hold, analytics waiting to go out among them, ends with the process too.
        Application::ShutDown();
        Vespar::Reset();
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

    /// Also loads the player again, and settles. The hooks stay.
    static void Restart(double secondsAway = 0) {
        ToolkitTest::Restart(secondsAway);
        LoadPlayer();
        Settle();
    }

    /// Also lets the countdowns notice.
    static void SkipTime(double seconds) {
        ToolkitTest::SkipTime(seconds);
        RunSeconds(1.1);
    }

private:
    static void LoadPlayer() {
        GameDataCenter::GetOrCreate<WrapperLevel>();
        GameDataCenter::GetOrCreate<WrapperLive>();
        TrackingLevelManager::Initialize();
    }
};

}  // namespace lanehop
