/*
 * Boots the game once per process and gives the fuzz targets a known state to start each input
 * from. The boot sets the data folder, log listener, clock and random seed first, then does the
 * wiring and registers the scenes. Resetting drops the state that inputs build up but relies on
 * that wiring, so it must follow the boot; features are made and frames run after it.
 */
#include "harness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/ad_wiring.h"
#include "app/editor_wiring.h"
#include "app/event_wiring.h"
#include "app/home_wiring.h"
#include "app/level_pack_wiring.h"
#include "app/mechanic_table.h"
#include "app/pack_wiring.h"
#include "app/player_wiring.h"
#include "app/sale_wiring.h"
#include "app/scene_table.h"
#include "app/screen_wiring.h"
#include "app/seasonal_pack_wiring.h"
#include "app/server/p_network_behavior.h"
#include "app/server/server_wiring.h"
#include "app/shop_wiring.h"
#include "app/start/start_behavior.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/io/paths.h"
#include "engine/io/prefs.h"
#include "engine/io/settings.h"
#include "engine/loop/application.h"
#include "engine/scene/scenes.h"
#include "player/lives/wrapper_live.h"
#include "player/progress/tracking_level_manager.h"
#include "player/sheets/sheets.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/context/messenger.h"
#include "toolkit/time/do_all_the_same_thing_one_time.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop::fuzz {
namespace {

// At this step 600 frames are ten seconds of game time.
constexpr double kFrameSeconds = 1.0 / 60;
constexpr std::int64_t kStartMilliseconds = 1'767'614'400'000;  // Monday 2026-01-05 12:00 UTC
constexpr char kEmptyScene[] = "Fuzz";

void OpenEmptyScene() {
    Scenes::Load(kEmptyScene);
    Scenes::ApplyChanges();
}

}  // namespace

void StartGame() {
    static bool started = false;
    // The exchange sets the flag as it reads it, so a second call returns before it makes another
    // folder or exit handler.
    if (std::exchange(started, true)) return;

    std::string folder = std::filesystem::temp_directory_path() / "lanehop-fuzz-XXXXXX";
    // mkdtemp replaces the six X's in place, so the string then holds the real folder's name,
    // unique to this process.
    if (!mkdtemp(folder.data())) std::abort();
    Paths::SetData(folder);
    // Runs on a normal exit only: an abort skips exit handlers and leaves the folder behind.
    std::atexit([] { std::filesystem::remove_all(Paths::Data()); });
    Prefs::Close();
    ReloadSettings();
    Log::SetEnabled(false);
    Log::SetListener([](Log::Level level, std::string_view line) {
        if (level != Log::Level::Exception) return;
        std::fprintf(stderr, "An exception reached a guard: %.*s\n", static_cast<int>(line.size()), line.data());
        std::abort();
    });

    WallClock::UseVirtual(kStartMilliseconds);
    SeedRandom(1);
    WireClock();
    Deserializer::Deserialize();
    WirePlayer();
    WireScreens();
    WireHome();
    WirePacks();
    WireSeasonalPacks();
    WireSales();
    WireEvents();
    WireShop();
    WireServer();
    WireLevelPacks();
    WireAds();
    WireEditor();
    RegisterMechanics();
    RegisterScenes();
    Scenes::Register(kEmptyScene, [] {});
    OpenEmptyScene();
}

void Reinstall() {
    Application::ShutDown();
    GameDataCenter::Reset();
    Messenger::Reset();
    DoAllTheSameThingOneTime::Reset();
    Prefs::Close();
    WallClock::UseVirtual(kStartMilliseconds);
    Time::SetScale(1);
    SeedRandom(1);
    OpenEmptyScene();
    // The reset above dropped the earlier objects, so the time is set anew here, after the clock
    // is back at its start.
    GameDataCenter::GetOrCreate<WrapperTime>().OverrideTimeServer(WallClock::NowMilliseconds());
}

void CreateFeatures() { StartBehavior::CreateFeatures(); }

void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Application::RunFrame(kFrameSeconds);
}

}  // namespace lanehop::fuzz

/// Each target that uses the harness has the game started once, before its first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lanehop::fuzz::StartGame();
    return 0;
}
