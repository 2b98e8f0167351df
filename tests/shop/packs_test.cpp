/*
 * Follows one class pack from end to end: the server's message makes or updates its record, the
 * player's level puts it on sale, and a purchase pays its rows and raises its count. The tests
 * feed JSON through Send, the way the message manager receives it, and read the results from the
 * wrapper and the player. The message type, the record rules and the granter live in singletons
 * that the fixture sets up. After a Restart the granter has to be wired before GrantPending, which
 * pays out purchases still owed.
 */
#include <gmock/gmock.h>

#include "engine/io/prefs.h"
#include "net/session/v_client_manager.h"
#include "player/player_test.h"
#include "player/records/record_rules.h"
#include "sdk/facade/vocabulary.h"
#include "shop/packs/class_packs/class_packs.h"
#include "shop/packs/pack_purchase.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {
namespace {

class Packs : public PlayerTest {
protected:
    Packs() : PlayerTest(5) {
        Scenes::Register("Test", [](Node& root) { SceneUi::AddTo(root); });
        SceneUi::AddTo(Root());
        WireGranter();
        VClientManager::Instance().Register<SCEconomyClass>();
        VClientManager::Instance().SetRecordRules(GameRecordRules());
    }
    // The granter sits in IAPManager, not in the fixture, so it is replaced with an empty one
    // here; otherwise it would still be set when the next test starts.
    ~Packs() override { IAPManager::SetGranter(Why_SourceSink::EconomyClassPack, {}); }

    static void WireGranter() {
        IAPManager::SetGranter(Why_SourceSink::EconomyClassPack, &PackPurchase::Grant<WrapperEconomyClass>);
    }
    /// Through the door of every server message; whether it passed.
    static bool Send(std::string_view data) {
        // Only a JsonError counts as a refusal. Another exception escapes and fails the test, so
        // false means that the data itself was turned down.
        try {
            VClientManager::Instance()
                .Read("SCEconomyClass", Json::Parse(fmt::format(R"({{"data": {}}})", data)))
                ->OnData();
            return true;
        } catch (const JsonError&) {
            return false;
        }
    }
    // The Hat row is of a kind the game does not know. The default unlock level 1 lies below the
    // level 5 at which the fixture starts the player.
    static std::string Economy(int version, int sequence, int buy, int levelUnlock = 1) {
        return fmt::format(R"({{"id": 4, "sequence": {}, "endTime": 9999999999, "packVersion": {}, "buy": {},
                               "primaryPackData": {{"productId": "inapp_8_usd", "levelUnlock": {},
                               "rewards": [{{"name": "Gold", "amount": 3000}}, {{"name": "Sort", "amount": 2}},
                                           {{"name": "Hat", "amount": 1}}]}}}})",
                           sequence, version, buy, levelUnlock);
    }
    static WrapperEconomyClass* Economy() { return GameDataCenter::Get<WrapperEconomyClass>(); }
    static int Sorts() { return Player().BoosterCount("SortBooster"); }
};

// The server's copy is taken when its version is higher or its sequence is at least the device's.
// Against a device at version 3 and sequence 10, version 4 with sequence 2 wins and so does
// version 2 with sequence 10, while version 3 with sequence 2 loses and the count stays 7.
TEST_F(Packs, TheServersCopyBringsTheCountOfPurchasesDownOnlyWhenItIsNewer) {
    const struct {
        int localVersion, localSequence, serverVersion, serverSequence;
        bool serverWins;
    } cases[] = {{3, 10, 4, 2, true},
                 {3, 10, 3, 10, true},
                 {3, 10, 2, 10, true},
                 {3, 10, 3, 2, false},  // the same definition, from before the device's last purchases
                 {3, 10, 2, 9, false}};
    for (const auto& c : cases) {
        Restart();
        ASSERT_TRUE(Send(Economy(c.localVersion, 0, 7)));
        // Written straight into the live record, so that the device is ahead of the server without
        // a purchase being made.
        Economy()->data->sequence = c.localSequence;
        ASSERT_TRUE(Send(Economy(c.serverVersion, c.serverSequence, 1)));
        EXPECT_EQ(Economy()->data->buy, c.serverWins ? 1 : 7) << c.serverVersion << " " << c.serverSequence;
        GameDataCenter::Remove<WrapperEconomyClass>();
    }
}

TEST_F(Packs, APackIsOnSaleFromItsLevelOnAndOnlyOnceTheServerHasSentIt) {
    auto& pack = GameDataCenter::GetOrCreate<WrapperEconomyClass>();
    EXPECT_FALSE(pack.Unlock()) << "made on the device";
    ASSERT_TRUE(Send(Economy(1, 0, 0, 6)));
    EXPECT_FALSE(pack.Unlock());
    SetLevel(6);
    EXPECT_TRUE(pack.Unlock());
    ASSERT_TRUE(Send(Economy(1, 0, 0, 6)));
    EXPECT_TRUE(pack.Unlock());
    const auto [product, rewards] = pack.GetPack();
    EXPECT_EQ(product, "inapp_8_usd");
    ASSERT_EQ(rewards.size(), 3);
    // An unknown row keeps its place as a null, so indexes still match the server's list and code
    // that walks the rewards has to expect nulls.
    EXPECT_EQ(rewards[2], nullptr) << "a row of no known kind";
}

TEST_F(Packs, ABrokenRecordFromTheServerIsRefused) {
    for (const char* data : {R"({"packVersion": 1})", R"({"buy": -1, "primaryPackData": {"productId": "x"}})",
                             R"({"primaryPackData": {"productId": "x", "rewards": [{"name": "Gold", "amount": -5}]}})"})
        EXPECT_FALSE(Send(data)) << data;
    // Refused data leaves no wrapper behind, not even an empty one.
    EXPECT_EQ(Economy(), nullptr);
}

TEST_F(Packs, APurchaseGrantsTheRowsShownAndCountsOnceAlsoAcrossAKill) {
    ASSERT_TRUE(Send(Economy(1, 0, 0)));
    phone.storeScript.answer = StoreScript::Answer::Buy;
    int shown = 0;
    PackPurchase::Buy(*Economy(), Where_SourceSink::ShopIAP, Why_SourceSink::EconomyClassPack,
                      owner.Bind([&] { ++shown; }));
    RunSeconds(1);
    EXPECT_EQ(Player().Data().gold, 3000);
    EXPECT_EQ(Sorts(), 2);
    EXPECT_EQ(Economy()->data->buy, 1);
    EXPECT_EQ(shown, 1);

    // Paid again, and the app died before it heard: the pack is not made until its message comes.
    PackPurchase::Buy(*Economy(), Where_SourceSink::ShopIAP, Why_SourceSink::EconomyClassPack, {});
    // One frame lets the payment through but not the grant, so the second 3000 gold can only come
    // from GrantPending after the restart.
    RunFrames(1);
    Restart();
    WireGranter();
    IAPManager::Instance().GrantPending();
    EXPECT_EQ(Player().Data().gold, 6000);
    EXPECT_EQ(Sorts(), 4);
    ASSERT_TRUE(Send(Economy(0, 0, 0)));
    EXPECT_EQ(Economy()->data->buy, 2) << "the device's record is newer than the server's";

    // A note of purchases the server has not heard of counts them again on its copy, but never beyond belief.
    for (const auto& [count, buy, version] : {std::tuple{2'000'000'000, 100, 9}, std::tuple{-5, 0, 10}}) {
        // Versions 9 and 10 are each above the last one, so the server's count of 0 is taken both
        // times and the note is added to it: 2,000,000,000 is held to 100, and -5 adds nothing.
        const std::string note = fmt::format(R"({{"{}": {}}})", WrapperEconomyClass::Key(), count);
        Prefs::SetString("PackPurchasesUnsent", note);
        ASSERT_TRUE(Send(Economy(version, 0, 0)));
        EXPECT_EQ(Economy()->data->buy, buy) << note;
    }
    Restart();
    WireGranter();
    IAPManager::Instance().GrantPending();
    EXPECT_EQ(Player().Data().gold, 6000);
}

// The rows travel inside the purchase request and are checked when read back. An amount out of
// range drops its row instead of being cut to fit: 5000 gold passes, while 2,000,000,000 and -5
// leave an empty list.
TEST_F(Packs, APurchaseCarriesOnlyRowsThatAPacksRecordCouldHold) {
    const struct {
        const char* rows;
        std::size_t granted;
    } cases[] = {{R"([{"name": "Gold", "amount": 5000}])", 1},
                 {R"([{"name": "Gold", "amount": 2000000000}])", 0},
                 {R"([{"name": "Gold", "amount": -5}])", 0}};
    for (const auto& c : cases) {
        const PurchaseRequest paid{"inapp_5_usd", Where_SourceSink::ShopIAP, Why_SourceSink::EconomyClassPack,
                                   fmt::format(R"({{"rewards": {}}})", c.rows)};
        EXPECT_EQ(PackPurchase::RowsOf(paid).size(), c.granted) << c.rows;
    }
}

}  // namespace
}  // namespace lanehop
