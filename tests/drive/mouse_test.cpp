// The gallery and the game in a real window, clicked with a real mouse, on an X server of the test's own.
#include <cstdlib>

#include "app/boot.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/tutorial/runtime_click_tutorial_step.h"
#include "core/vehicle/behavior_bus.h"
#include "drive/gallery.h"
#include "drive/x_server.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "engine/window/window.h"
#include "toolkit/popup/popup_ui_manager.h"
#include "toolkit/toolkit_test.h"

namespace lanehop {
namespace {

// Sends one left click through xdotool, which finds the window by its title, so each window here
// has to be named Mouse. The pixel's y counts up from the bottom while xdotool counts down from
// the window's top, hence the subtraction: in a window 1000 high, a y of 300 is clicked at 700.
void ClickAt(Vec2 pixel) {
    const std::string command = fmt::format("xdotool search --name Mouse mousemove --window %1 {} {} click 1",
                                            RoundToInt(pixel.x), Screen::Height() - RoundToInt(pixel.y));
    EXPECT_EQ(std::system(command.c_str()), 0);
}

// Waits for the number of open popups after its click, so that the next click in a chain finds its
// button on a settled screen. A click that misses leaves it waiting until the test's own time
// limit.
Routine Click(std::string name, int popupsAfterwards) {
    co_await WaitRealSeconds(0.5f);
    ClickAt(ui::FindTapTarget(name).value().pixel);
    co_await WaitUntil([=] { return PopupUIManager::Instance().AmountPopupShowing() == popupsAfterwards; });
}

/// Clicks every vehicle that the tutorial waits for, whenever a lot is free.
Routine FollowTutorial() {
    const Manager_Level& level = *GameManager::Get<Manager_Level>();
    while (!level.DictionaryBus.empty()) {
        co_await WaitSeconds(0.5f);
        for (const Behavior_Bus* bus : level.DictionaryBus.Values()) {
            const auto* element = bus->ClickBus->GetNode().Get<RuntimeClickTutorialStepElement>();
            // A vehicle with no tutorial step now, or any vehicle while the lots are full, is
            // passed over and looked at again half a second later.
            if (!element || !element->RuntimeTutorialStep || !level.FirstFreeLot()) continue;
            ClickAt(GameManager::Camera().WorldToScreen(bus->boxToClick->WorldCenter()));
            // One click a round, since it may change both the step and the free lots, which are
            // then read anew.
            break;
        }
    }
}

using Mouse = ToolkitTest;

TEST_F(Mouse, ClicksThroughTwoStackedPopups) {
    // Declared before the window, so it is destroyed after it: the window must not outlive its
    // display.
    const XServer server;
    Window window("Mouse");
    KeepTheGlDriverLoaded();
    drive::BuildGallery(Root());

    bool through = false;
    owner.StartRoutine([&]() -> Routine {
        // The counts trace the stack: Gift opens one popup, Open puts a second on it, and Claim
        // has to close both.
        co_await Click("Gift", 1);
        co_await Click("Open", 2);
        co_await Click("Claim", 0);
        through = true;
        Application::Quit();
    });
    // Quitting at the limit leaves the flag false, so a lost click fails the test and does not
    // hang it.
    owner.After(WaitRealSeconds(60), Application::Quit);
    window.Run();
    EXPECT_TRUE(through);
}

using MouseInGame = EngineTest;

TEST_F(MouseInGame, WinsTheFirstLevelFromAFreshInstall) {
    const XServer server;
    Window window("Mouse");
    KeepTheGlDriverLoaded();
    Boot({});

    bool won = false;
    owner.StartRoutine([&]() -> Routine {
        // The manager comes into being only once the window runs its frames, and following the
        // tutorial reads the level through it.
        co_await WaitUntil([] { return GameManager::Instance() != nullptr; });
        co_await FollowTutorial();
        // The board can be empty of vehicles before the win is declared, so the state is awaited
        // on its own.
        co_await WaitUntil([] { return GameManager::Instance()->GameState == GameState::Win; });
        won = true;
        Application::Quit();
    });
    owner.After(WaitRealSeconds(180), Application::Quit);
    window.Run();
    ShutDownGame();
    EXPECT_TRUE(won);
}

}  // namespace
}  // namespace lanehop
