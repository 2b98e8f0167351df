#include "app/boot.h"

#include "ads/admob/admob_main_thread.h"
#include "ads/ads_manager.h"
#include "ads/native/qvx_ad_manager.h"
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
#include "common_ui/test_ads/test_ad_screen.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "engine/scene/scenes.h"
#include "player/sheets/sheets.h"
#include "sdk/vespar.h"

namespace lanehop {
void Boot(const BootOptions& options) {
    Prefs::Open();
    Files::RemoveDraftsLeftBehind(Paths::Data());
    SeedRandom(options.seed);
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
    Vespar::Start();
    WireServer();
    WireLevelPacks();
    WireAds();
    WireEditor();
    RegisterMechanics();
    RegisterScenes();
    if (!options.firstScene.empty()) Scenes::Load(options.firstScene);
    // The ad networks' callbacks reach the main thread through it.
    Vespar::Admob::AdmobMainThread::Install();
    StartAdRunner();
    // The phone's own screen over the game, where the ad networks' stand-ins show their test ads.
    TestAdScreen::Instance();
    // The native ads hear the install's attribution from the start; they load once the primary network is up.
    QvxAdManager::AutoCreate();
    // The game's one entry to the ads: its play-time clock for app-open ads starts now.
    AdsManager::Instance();
}

void ShutDownGame() {
    Application::ShutDown();
    Prefs::Close();
}

}  // namespace lanehop
