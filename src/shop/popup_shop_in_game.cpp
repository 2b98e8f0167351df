#include "shop/popup_shop_in_game.h"

#include "core/game/game_manager.h"
#include "core/game/manager_win_lose.h"
#include "engine/render/camera.h"
#include "level_ui/hud/in_game_ui.h"
#include "shop/banners/banner_lists.h"

namespace lanehop {
namespace {

/// The counter's green plus, which would only open this again.
void ShowGoldPlus(bool shown) {
    if (auto* counter = InGameUI::Instance().GoldOutGame->GetNode().Get<kit::AmountView>(); counter && counter->plus)
        counter->plus->Shown(shown);
}

}  // namespace

void PopupShopInGame::Build(ui::Node& root) {
    shopUI_ = &ui::AddWidget<ShopUI>(root, "ShopUI", InGameUI::Instance().GoldOutGame).Stretch();
    // The packs of the shop page are on sale here too; what they bring is shown on the level's own HUD.
    shopUI_->PackBanners().Add<MyBannerController>(BannerFrom::Shop);
    kit::CloseButton(root, Bind(&PopupShopInGame::OnClickBack)).Anchor(ui::TopRight).At(-90, -100);
}

Routine PopupShopInGame::OnShowPopup() {
    GameManager::Camera().SetEnabled(false);
    InGameUI& hud = InGameUI::Instance();
    cacheAlphaTopBar_ = hud.AlphaBarTop();
    hud.ShowBarTop(1, 0);
    ShowGoldPlus(false);
    GameManager::Get<Manager_WinLose>()->CallbackWinLose.AddUnique(Bind(&PopupShopInGame::OnClickBack));
    co_return;
}

void PopupShopInGame::OnHidePopup() {
    GameManager::Camera().SetEnabled(true);
    ShowGoldPlus(true);
    InGameUI::Instance().ShowBarTop(cacheAlphaTopBar_, 0);
    if (auto* rules = GameManager::Get<Manager_WinLose>())
        rules->CallbackWinLose.Remove(Bind(&PopupShopInGame::OnClickBack));
}

}  // namespace lanehop
