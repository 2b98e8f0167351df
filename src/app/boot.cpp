#include "app/boot.h"

#include "app/player_wiring.h"
#include "app/scene_table.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/io/paths.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {

void Boot(const BootOptions& options) {
    if (!options.dataFolder.empty()) Paths::SetData(options.dataFolder);
    Prefs::Open();
    SeedRandom(options.seed);
    // The device's time serves until the server gives its own, so no feature ever sees 1970.
    GameDataCenter::GetOrCreate<WrapperTime>().OverrideTimeServer(WallClock::NowMilliseconds());

    WirePlayer();
    RegisterScenes();
    Scenes::Load(options.firstScene);
}

void ShutDownGame() {
    Application::ShutDown();
    Prefs::Close();
}

}  // namespace lanehop
