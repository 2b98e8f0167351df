// The fixture for a board with its whole interface around it, and test ads that stay up until the test ends them.
#pragma once

#include "ads/ads_manager.h"
#include "ads/market_ads.h"
#include "common_ui/feature_hooks.h"
#include "common_ui/flow/flow_manager.h"
#include "core/board_test.h"
#include "engine/ui/inspection.h"
#include "level_ui/hud/in_game_ui.h"
#include "level_ui/level_screen.h"
#include "level_ui/start/start_entries.h"
#include "toolkit/popup/popup_ui_manager.h"

namespace lanehop {

class LevelScreenTest : public BoardTest {
protected:
    explicit LevelScreenTest(int level = 41) : BoardTest(level) {
        FlowPriorityManager::Instance().FlowTutorialPriority = {{typeid(WrapperShowLevel), 1},
                                                                {typeid(WrapperTutorialLevel), 3}};
    }
    ~LevelScreenTest() override {
        FlowPriorityManager::Instance() = {};
        FeatureHooks::Instance() = {};
    }

    Handle<LevelPresenter> Furnish(Node& root, GameManager& game) override { return LevelScreen::AddTo(root, game); }

    static bool CanPress(std::string_view name) { return ui::FindTapTarget(name).has_value(); }
    /// Waits for the control, taps it, and runs that long.
    static void Press(std::string_view name, double seconds = 0.5) {
        ASSERT_TRUE(RunUntil([&] { return CanPress(name); })) << name;
        Input::PostTap(ui::FindTapTarget(name)->pixel);
        RunSeconds(seconds);
    }
    template <class Popup>
    static bool IsShowing() {
        return PopupUIManager::Instance().IsShowing(typeid(Popup));
    }

    static int Gold() { return Player().Data().gold; }
    static int GoldOnCounter() { return InGameUI::Instance().GoldOutGame->cacheAmount; }

    MarketAds ads;
};

}  // namespace lanehop
