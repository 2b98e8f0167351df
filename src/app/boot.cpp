#include "app/boot.h"

#include "app/home_wiring.h"
#include "app/mechanic_table.h"
#include "app/player_wiring.h"
#include "app/scene_table.h"
#include "app/screen_wiring.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/io/paths.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "engine/scene/scenes.h"
#include "player/sheets/sheets.h"
#include "sdk/vespar.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

void SetClockFromDevice() {
    GameDataCenter::GetOrCreate<WrapperTime>().OverrideTimeServer(WallClock::NowMilliseconds());
}

}  // namespace

void Boot(const BootOptions& options) {
    if (!options.dataFolder.empty()) Paths::SetData(options.dataFolder);
    Prefs::Open();
    SeedRandom(options.seed);
    // The device's time serves until the server gives its own, so no feature ever sees 1970. The clock stands still
    // while the game is in the background, and while the computer sleeps, of which only the returning focus tells.
    SetClockFromDevice();
    Application::OnPause().Add([](bool paused) {
        if (!paused) SetClockFromDevice();
    });
    Application::OnFocus().Add([](bool focused) {
        if (focused) SetClockFromDevice();
    });

    Deserializer::Deserialize();
    WirePlayer();
    WireScreens();
    WireHome();
    Vespar::Start();
    RegisterMechanics();
    RegisterScenes();
    if (!options.firstScene.empty()) Scenes::Load(options.firstScene);
}

void ShutDownGame() {
    Application::ShutDown();
    Prefs::Close();
}

}  // namespace lanehop
