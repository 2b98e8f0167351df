/*
 * Takes two seasonal sales from their server message to the gold they pay. The fixture registers
 * the home scene, sets the record rules and wires the sales; its destructor clears the granters
 * and bubbles, which outlive a single test. The test reads a sale record, loads home to find the
 * bubbles, then buys through the scripted store.
 */
#include "app/sale_wiring.h"

#include "engine/ui/inspection.h"
#include "home/bubbles/home_event_manager.h"
#include "home/home_scene.h"
#include "net/session/v_client_manager.h"
#include "player/player_test.h"
#include "player/records/record_rules.h"
#include "sdk/facade/vocabulary.h"
#include "shop/packs/seasonal_sale/christmas_sale.h"
#include "shop/packs/seasonal_sale/halloween.h"
#include "toolkit/scene/load_scene_manager.h"

namespace lanehop {
namespace {

/// The sales as the app wires them.
class SaleWiring : public PlayerTest {
protected:
    SaleWiring() {
        Scenes::Register(SceneNames::kHome, BuildHomeScene);
        VClientManager::Instance().SetRecordRules(GameRecordRules());
        WireSales();
    }
    ~SaleWiring() override {
        IAPManager::SetGranter(Why_SourceSink::ChristmasSale, {});
        IAPManager::SetGranter(Why_SourceSink::Halloween, {});
        HomeBubbleScriptable::Instance() = {};
    }
};

TEST_F(SaleWiring, EachSalesMessageOpensItWithABubbleForEachPackAndItsPurchasesAreGranted) {
    const struct {
        const char* event;
        const char *bubbles[2], *why;
        int gold;
    } cases[] = {
        {"SCChristmasSalePack", {"ChristmasSale1", "ChristmasSale2"}, Why_SourceSink::ChristmasSale, 2000},
        {"SCHalloween", {"Halloween1", "Halloween2"}, Why_SourceSink::Halloween, 3000},
    };
    phone.storeScript.answer = StoreScript::Answer::Buy;
    for (const auto& c : cases) {
        // The sale ends a day after the current game time, so it stays open during the test, with
        // neither pack bought yet.
        const std::string record =
            fmt::format(R"({{"data": {{"id": 3, "sequence": 0, "endTime": {}, "buy": 0, "buy2": 0}}}})",
                        WrapperTime::CurrentSecond() + 86400);
        VClientManager::Instance().Read(c.event, Json::Parse(record))->OnData();
        Scenes::Load(SceneNames::kHome);
        RunSeconds(1.1);
        for (const char* bubble : c.bubbles) EXPECT_TRUE(ui::FindTapTarget(bubble).has_value()) << bubble;

        const int gold = Player().Data().gold;
        // The offer travels with the purchase as JSON. Gold is compared with the amount just
        // before, because the second case adds 3000 on top of the 2000 from the first.
        const SaleOffer offer{.index = 0, .contents = {{"Gold", c.gold, ""}}};
        IAPManager::Instance().BuyProduct({"inapp_2_usd", Where_SourceSink::ShopIAP, c.why, ToJson(offer)}, {});
        RunSeconds(1);
        EXPECT_EQ(Player().Data().gold, gold + c.gold) << c.why;
    }
}

}  // namespace
}  // namespace lanehop
