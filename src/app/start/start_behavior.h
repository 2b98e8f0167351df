// The first scene: shows the logo while the game's features come up, and then opens the home screen or the next level.
#pragma once

#include "engine/base/immortal.h"
#include "engine/base/signal.h"
#include "engine/ui/image.h"

namespace lanehop {

/// Where features that come and go with the build join the start. Each may stay empty.
struct StartUpHooks {
    static StartUpHooks& Instance() { return Immortal<StartUpHooks>(); }

    /// After the player record and before the lives: adventure, daily login, lucky wheel, shop, Super VIP.
    Signal<> createFeatures;
    /// Every saved record has been loaded.
    Signal<> onRecordsReady;
};

class StartBehavior : public Component {
public:
    /// By the display's refresh rate.
    static int TargetFrameRate(float hertz) { return hertz > 90 ? 120 : hertz > 60 ? 90 : 60; }
    /// Loads the saved records, or starts them for a new player.
    static void CreateFeatures();

private:
    void OnCreated() override;
    void OnStarted() override { StartRoutine(ShowLogo()); }
    Routine ShowLogo();
    static void StartGame();

    ui::Image* icon_ = nullptr;
};

}  // namespace lanehop
