/*
 * Plays a lost level through its chain of popups to the quit warning and buys a revival pack
 * there. The fixture wires the packs as the app does, and the test presses the real buttons, so
 * the banner choice, the purchase, the reward and the return to play are covered together.
 */
#include "app/pack_wiring.h"

#include "app/level_pack_wiring.h"
#include "engine/input/input_lock.h"
#include "home/bubbles/home_event_manager.h"
#include "level_ui/lose/popup_game_lose.h"
#include "level_ui/lose/popup_warning_quit_level.h"
#include "shop/banners/banner_carousels.h"
#include "shop/level_packs_test.h"
#include "shop/packs/class_packs/class_banners.h"
#include "shop/packs/revival/popup_revival_pack.h"

namespace lanehop {
namespace {

/// A lost level among the packs as the app wires them.
class PackWiring : public LevelPacksTest {
protected:
    PackWiring() {
        WirePacks();
        WireLevelPacks();
    }
    // Granters, banner tables and bubble settings live in static objects, so they are emptied
    // here, or the next test would inherit this wiring.
    ~PackWiring() override {
        for (const BannerKind& kind : ClassBanners()) IAPManager::SetGranter(kind.why, {});
        IAPManager::SetGranter(Why_SourceSink::StarterPack, {});
        BannerTables::Instance() = {};
        BannerSO::Named(BannerSO::kLists) = {};
        BannerSO::Named(BannerSO::kPopups) = {};
        HomeBubbleScriptable::Instance() = {};
    }
};

TEST_F(PackWiring, TheQuitWarningSellsTheRevivalPacksWhileNoClassPackIsOnSaleAndOneRevivesTheLevel) {
    // Only this pack is sent, so no class pack competes for the banner, and its 1500 gold is what
    // the purchase must add.
    ASSERT_TRUE(Send("SCRevival2", Pack("inapp_4_usd", 2, 5, R"({"name": "Gold", "amount": 1500})")));
    Open(Jam());
    RunOutOfSpace();
    ASSERT_TRUE(RunUntil(IsShowing<PopupRevivalPack>, 5));
    RunSeconds(0.5);
    PopupRevivalPack::Get().OnClickBack();
    ASSERT_TRUE(RunUntil(IsShowing<PopupGameLose>));
    RunSeconds(0.5);
    PopupGameLose::Get().OnClickExit();
    ASSERT_TRUE(RunUntil(IsShowing<PopupWarningQuitLevel>));
    RunSeconds(0.5);
    ASSERT_NE(RandomBannerPopup::TryInstance(), nullptr);
    EXPECT_EQ(RandomBannerPopup::Instance().RandomIndexGroup(), 2);

    const int gold = Gold();
    Press("BuyRevival_2", 1);
    EXPECT_EQ(Gold(), gold + 1500);
    Press("Great");
    // Input stays locked while the level is being revived, so the state is read only after the
    // lock has gone.
    ASSERT_TRUE(RunUntil([] { return !InputLock::IsLocked(); }, 5));
    RunSeconds(0.5);
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_FALSE(IsShowing<PopupWarningQuitLevel>());
    EXPECT_EQ(GameDataCenter::Get<WrapperRevival_2>()->data->buy, 1);
}

}  // namespace
}  // namespace lanehop
