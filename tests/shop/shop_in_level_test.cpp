/*
 * The shop is opened over a running level, either by a revive the player cannot pay for or through
 * its hook, and must give the level back as it was when it closes. The fixture connects the
 * granter and the hooks, then opens a level that can be lost in four moves.
 */
#include "engine/render/camera.h"
#include "level_ui/level_screen_test.h"
#include "level_ui/lose/popup_game_lose.h"
#include "sdk/facade/vocabulary.h"
#include "shop/gold_offer.h"
#include "shop/popup_shop_in_game.h"
#include "support/picture.h"

namespace lanehop {
namespace {

class ShopInLevel : public LevelScreenTest {
protected:
    /// Vehicles 0 to 3 fill the lots with colours that are not up.
    ShopInLevel() {
        IAPManager::SetGranter(Why_SourceSink::PackGoldIAP, &ShopGrants::GoldPack);
        FeatureHooks::Instance().offerGold = &GoldOffer::NotEnough;
        FeatureHooks::Instance().openShopInGame = [] { PopupShopInGame::Show(); };
        Open(TestLevel()
                 .CarsInARow({kBlue, kGreen, kPink, kYellow, kRed})
                 .Passengers({{kRed, 4}, {kBlue, 4}, {kGreen, 4}, {kPink, 4}, {kYellow, 4}}));
    }
    // The granter is shared state and would otherwise stay set for later tests.
    ~ShopInLevel() override { IAPManager::SetGranter(Why_SourceSink::PackGoldIAP, {}); }
};

TEST_F(ShopInLevel, ASecondReviveThePlayerCannotPayOpensTheShopAndWhatItSellsPaysForIt) {
    GameManager::Instance()->RevivalCount = 1;  // so the revive costs 1400
    Play({0, 1, 2, 3});
    ASSERT_TRUE(RunUntil(IsShowing<PopupGameLose>));
    RunSeconds(0.5);
    // The player is short of the price here, so the same button that revives leads to the shop
    // instead.
    Press("ReviveGold", 1);
    ASSERT_TRUE(IsShowing<PopupShopInGame>());
    EXPECT_FALSE(GameManager::Camera().IsEnabled()) << "the shop covers the board";
    SaveShot("shop_in_level");

    phone.storeScript.answer = StoreScript::Answer::Buy;
    Press("$1.99", 1);
    EXPECT_EQ(Gold(), 2000);
    Press("Great", 3);
    EXPECT_EQ(GoldOnCounter(), 2000) << "on the HUD's counter";
    Press("Close");
    EXPECT_FALSE(IsShowing<PopupShopInGame>());
    EXPECT_TRUE(GameManager::Camera().IsEnabled());

    // Pressed again, it now pays: 2000 - 1400 leaves 600, and play goes on.
    Press("ReviveGold", 1);
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_EQ(Gold(), 600);
}

TEST_F(ShopInLevel, TheEndOfTheLevelClosesIt) {
    FeatureHooks::Instance().openShopInGame();
    RunSeconds(0.5);
    ASSERT_TRUE(IsShowing<PopupShopInGame>());
    // Calls the end of the level directly, so no moves are needed to get there.
    Result().CallbackWinLose();
    RunSeconds(0.5);
    EXPECT_FALSE(IsShowing<PopupShopInGame>());
    EXPECT_EQ(InGameUI::Instance().AlphaBarTop(), 0) << "the gold bar is as it was";
}

}  // namespace
}  // namespace lanehop
