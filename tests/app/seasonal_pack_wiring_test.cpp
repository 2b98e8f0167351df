/*
 * Checks the seasonal packs once the app's wiring functions have run, both from the shop's side
 * and inside a level. A server message makes a pack, the scripted store sells it, and the granter
 * registered under its reason pays the gold. The wiring fills process-wide tables of granters,
 * banners and bubbles, so both fixtures empty them again in their destructors.
 */
#include "app/seasonal_pack_wiring.h"

#include <gmock/gmock.h>

#include "app/level_pack_wiring.h"
#include "app/pack_wiring.h"
#include "engine/input/input_lock.h"
#include "home/bubbles/home_event_manager.h"
#include "net/session/v_client_manager.h"
#include "player/player_test.h"
#include "player/records/record_rules.h"
#include "sdk/facade/vocabulary.h"
#include "shop/banners/banner_carousels.h"
#include "shop/banners/banner_lists.h"
#include "shop/level_packs_test.h"
#include "shop/packs/lunar/lunar.h"
#include "shop/packs/new_year/new_year.h"
#include "shop/packs/starter_pack/starter_pack.h"
#include "shop/packs/women_day/women_day.h"
#include "support/picture.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {
namespace {

/// The packs of the seasons among all the others, as the app wires them.
class SeasonalPackWiring : public PlayerTest {
protected:
    SeasonalPackWiring() : PlayerTest(12) {
        SceneUi::AddTo(Root());
        VClientManager::Instance().SetRecordRules(GameRecordRules());
        WirePacks();
        WireSeasonalPacks();
        phone.storeScript.answer = StoreScript::Answer::Buy;
    }
    ~SeasonalPackWiring() override {
        // Granters are registered by reason outside the fixture, so they are taken out one by one;
        // the tables below are simply replaced by empty ones.
        for (const auto& [message, why] : kPacks) IAPManager::SetGranter(why, {});
        BannerTables::Instance() = {};
        BannerSO::Named(BannerSO::kLists) = {};
        BannerSO::Named(BannerSO::kPopups) = {};
        HomeBubbleScriptable::Instance() = {};
    }

    static constexpr std::pair<const char*, const char*> kPacks[] = {
        {"SCWomenDay", Why_SourceSink::WomenDayPack}, {"SCWomenDayBonus", Why_SourceSink::WomenDayBonusPack},
        {"SCLunar", Why_SourceSink::LunarPack},       {"SCLunarBonus", Why_SourceSink::LunarBonusPack},
        {"SCNewYear", Why_SourceSink::NewYearSale},
    };

    // Sends the same pack definition under the given message name, so the tests tell the packs
    // apart by type and reason and not by content. The 5000 gold here is the amount the first test
    // expects from each purchase.
    static void Send(std::string_view message) {
        const std::string data =
            R"({"data": {"id": 401, "sequence": 0, "endTime": 4102444800, "packVersion": 1, "buy": 0,
                "primaryPackData": {"productId": "inapp_5_usd", "levelUnlock": 5,
                                    "rewards": [{"name": "Gold", "amount": 5000}]}}})";
        VClientManager::Instance().Read(message, Json::Parse(data))->OnData();
    }
};

TEST_F(SeasonalPackWiring, EachPackIsMadeByItsMessageSoldUnderItsReasonAndHasItsBubble) {
    for (const auto& [message, why] : kPacks) {
        Send(message);
        const auto packs = GameDataCenter::All<IPack>();
        ASSERT_FALSE(packs.empty()) << message;
        // The packs of earlier rounds are still in the data center, so the test takes the last one
        // as the pack this message has just made.
        IPack& pack = *packs.back();
        EXPECT_TRUE(HomeBubbleScriptable::Instance().Bubbles.contains(typeid(pack))) << message;
        const int gold = Player().Data().gold;
        PackPurchase::Buy(pack, Where_SourceSink::ShopIAP, why, {});
        RunSeconds(1);
        EXPECT_EQ(Player().Data().gold, gold + 5000) << message;
        EXPECT_EQ(pack.PackRecord()->buy, 1) << message;
    }
}

TEST_F(SeasonalPackWiring, TheShopListsTheWomensDayAndLunarPacksFirstAndTheQuitWarningGroupsTheWomensDayOnes) {
    const BannerTables& tables = BannerTables::Instance();
    // Only the first five entries are compared: four seasonal types and then the starter pack,
    // which shows that the seasonal ones were put in front of a list that already existed.
    const BannerTables::Types first(tables.outOfLevel.begin(), tables.outOfLevel.begin() + 5);
    EXPECT_EQ(first, (BannerTables::Types{typeid(WrapperWomenDay), typeid(WrapperWomenDayBonus), typeid(WrapperLunar),
                                          typeid(WrapperLunarBonus), typeid(WrapperStarterPack)}));
    EXPECT_THAT(tables.popupGroups.Keys(), testing::ElementsAre(0, 1, 2));
    // A popup group is stored as a function, so it is called here to get its types.
    EXPECT_EQ(tables.popupGroups.at(1)(), (BannerTables::Types{typeid(WrapperWomenDay), typeid(WrapperWomenDayBonus)}));

    // The messages go out in a different order from the banner table. The list must still show the
    // women's day pack before the lunar bonus, so its order comes from the table and not from
    // arrival.
    for (const char* message : {"SCLunarBonus", "SCNewYear", "SCWomenDay"}) Send(message);
    auto& list = ui::AddColumn(SceneUi::Instance().ScreenLayer(), 20).GetNode().Add<MyBannerController>();
    RunFrames(2);
    std::vector<std::string> banners;
    for (const Node* child : list.GetNode().Children()) banners.push_back(child->Name());
    EXPECT_EQ(banners, (std::vector<std::string>{"BannerWomenDay", "BannerLunarBonus"})) << "the new year has none";
}

/// A level, with the packs as the app wires them.
class SeasonalPacksInLevel : public LevelPacksTest {
protected:
    SeasonalPacksInLevel() {
        WirePacks();
        WireSeasonalPacks();
        WireLevelPacks();
    }
    ~SeasonalPacksInLevel() override {
        for (const char* why :
             {Why_SourceSink::WomenDayPack, Why_SourceSink::WomenDayBonusPack, Why_SourceSink::LunarPack,
              Why_SourceSink::LunarBonusPack, Why_SourceSink::NewYearSale, Why_SourceSink::StarterPack})
            IAPManager::SetGranter(why, {});
        BannerTables::Instance() = {};
        BannerSO::Named(BannerSO::kLists) = {};
        BannerSO::Named(BannerSO::kPopups) = {};
        HomeBubbleScriptable::Instance() = {};
    }
};

TEST_F(SeasonalPacksInLevel, ALevelPopupsCarouselOfTheirGroupSellsTheWomensDayPacksAndLeavesThemOnSale) {
    ASSERT_TRUE(Send("SCWomenDay", Pack("inapp_5_usd", 0, 5, R"({"name": "Gold", "amount": 5000})")));
    // The second women's day pack gives group 1 two packs on sale, at different prices and gold
    // amounts, so the gold check below also tells which of them was bought.
    ASSERT_TRUE(Send("SCWomenDayBonus", Pack("inapp_10_usd", 0, 5, R"({"name": "Gold", "amount": 12000})")));
    Open(Jam());
    // The argument 1 picks the popup group that holds the two women's day types.
    ui::AddNode(SceneUi::Instance().ScreenLayer(), "PackSlot").Size(1000, 420).Add<RandomBannerPopup>(1);
    RunSeconds(0.5);
    EXPECT_EQ(RandomBannerPopup::Instance().RandomIndexGroup(), 1);
    SaveShot("women_day_banner_in_level");

    const int gold = Gold();
    Press("BuyWomenDay", 1);
    EXPECT_EQ(Gold(), gold + 5000);
    EXPECT_EQ(GameDataCenter::Get<WrapperWomenDay>()->data->buy, 1);
    Press("Great");
    // Input is locked for a while after the reward is dismissed. Waiting up to 5 seconds for the
    // lock to go lets the purchase finish before the checks that the pack remains and that the
    // gold was not paid twice.
    ASSERT_TRUE(RunUntil([] { return !InputLock::IsLocked(); }, 5));
    EXPECT_NE(GameDataCenter::Get<WrapperWomenDay>(), nullptr) << "still on sale";
    EXPECT_EQ(Gold(), gold + 5000);
}

}  // namespace
}  // namespace lanehop
