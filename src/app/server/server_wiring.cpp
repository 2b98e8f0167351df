/*
 * Registers the messages that the server may send, gives the level its two screenshot hooks, and
 * creates the network link if a host is set. Messages and hooks are in place even without a
 * server; sending a screenshot then stops at IsServerConnected, which is false when there is no
 * link.
 */
#include "app/server/server_wiring.h"

#include "app/server/account_messages.h"
#include "app/server/p_network_behavior.h"
#include "app/server/screenshot_handler.h"
#include "app/server/user_info_messages.h"
#include "app/start/start_behavior.h"
#include "core/game/level_hooks.h"
#include "core/level/level_messages.h"
#include "core/passengers/elo_messages.h"
#include "engine/io/settings.h"
#include "net/session/v_client_manager.h"
#include "player/lives/wrapper_live.h"
#include "player/progress/tracking_level_manager.h"
#include "player/records/record_rules.h"
#include "shop/packs/super_vip_pack/super_vip_pack.h"
#include "shop/super_vip/wrapper_super_vip.h"

namespace lanehop {

void WireServer() {
    VClientManager& messages = VClientManager::Instance();
    messages.SetRecordRules(GameRecordRules());
    messages.Register<SCLogin, SCNewAccount, SCUpdateAllData, SCUserBasicInfo>();
    messages.Register<SCLive, SCTrackingLevel>();
    messages.Register<SCSuperVIP, SCSuperVipPack>();
    messages.Register<SCUpdateAllLevels, SCGetLevelPreview, SCLevelElo>();

    LevelHooks& level = LevelHooks::Instance();
    level.captureScreenshot = [] { ScreenshotHandler::Instance().CaptureAndSendScreenshot(); };
    level.sendScreenshot = [](std::string levelData) { ScreenshotHandler::Instance().SendScreenshot(levelData); };

    // The host is read once, here, so the server must be chosen before this runs. What has to work
    // without a server belongs above this line.
    if (Settings().serverHost.empty()) return;
    // Under the persistent root, so that the link outlives a change of scene.
    auto& link = Scenes::PersistentRoot().AddChild("Network").Add<PNetworkBehavior>();
    // LogIn waits for the flag that this sets; without it the login would not be sent.
    StartUpHooks::Instance().onRecordsReady.Add(link.Bind(&PNetworkBehavior::OnRecordsReady));
}

bool IsServerConnected() {
    const NetMonobehavior* link = NetMonobehavior::TryInstance();
    return link && link->IsSessionActive();
}

}  // namespace lanehop
