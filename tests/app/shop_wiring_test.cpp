/*
 * Buys gold through the wired shop and checks the event that reaches the attribution service. The
 * fixture sets up a scene with its UI, wires the shop and creates its data; the destructor undoes
 * the granters, hooks, pages, bubbles and queries that wiring leaves in shared tables.
 */
#include "app/shop_wiring.h"

#include "app/start/start_behavior.h"
#include "common_ui/feature_hooks.h"
#include "home/bubbles/home_event_manager.h"
#include "home/screen/home_tab_manager.h"
#include "platform/attribution.h"
#include "player/player_test.h"
#include "sdk/facade/vocabulary.h"
#include "sdk/facts/game_queries.h"
#include "shop/packs/super_vip_pack/super_vip_pack.h"
#include "shop/wrapper_shop.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {
namespace {

/// The shop as the app wires it.
class ShopWiring : public PlayerTest {
protected:
    ShopWiring() {
        Scenes::Register("Test", [](Node& root) { SceneUi::AddTo(root); });
        SceneUi::AddTo(Root());
        WireShop();
        GameDataCenter::GetOrCreate<WrapperShop>();
    }
    ~ShopWiring() override {
        // The reasons of the three super VIP packs are built by a function, so the list is made of
        // strings.
        for (const std::string& why :
             {std::string(Why_SourceSink::PackGoldIAP), std::string(Why_SourceSink::PackRemoveAds),
              WrapperSuperVipPack::WhyOf(1), WrapperSuperVipPack::WhyOf(2), WrapperSuperVipPack::WhyOf(3)})
            IAPManager::SetGranter(why, {});
        StartUpHooks::Instance() = {};
        FeatureHooks::Instance() = {};
        HomePages::Instance() = {};
        HomeBubbleScriptable::Instance() = {};
        GameQueries::Instance() = {};
    }
};

TEST_F(ShopWiring, APurchaseTellsTheAttributionServiceTheRevenueShareOfItsPriceInItsCurrency) {
    // A reference, so it shows events added later.
    const auto& events = phone.attribution.events;
    phone.attribution.SetUp("player", "key", {});
    phone.attribution.Start();
    phone.storeScript.answer = StoreScript::Answer::Buy;
    IAPManager::Instance().BuyProduct({"inapp_2_usd", Where_SourceSink::ShopIAP, Why_SourceSink::PackGoldIAP, "1"}, {});
    RunSeconds(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "af_purchase");
    EXPECT_EQ(events[0].values.at("af_content_id"), "inapp_2_usd");
    // 1.99 times 0.63 is 1.2537, which is sent as text with two decimals. The player still gets
    // the full 2000 gold.
    EXPECT_EQ(events[0].values.at("af_price"), "1.25") << "$1.99 times 0.63";
    EXPECT_EQ(events[0].values.at("af_currency"), "USD");
    EXPECT_EQ(Player().Data().gold, 2000);
}

}  // namespace
}  // namespace lanehop
