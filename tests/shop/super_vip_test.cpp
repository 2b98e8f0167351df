/*
 * Checks the win streak that makes a player Super VIP and the three packs that sell the status.
 * Wins and losses reach the streak through the player's hooks, purchases reach it through one
 * granter per tier, and server records come in through Send. Ten wins make the status, and the
 * count before the latest change is kept beside the current one for the notices to count up from.
 * The fixture wires the hooks and granters, and a test that restarts the app has to call Wire or
 * Revive to get the granters back.
 */
#include <gmock/gmock.h>

#include "net/session/v_client_manager.h"
#include "player/player_test.h"
#include "player/records/client_data.h"
#include "player/records/record_rules.h"
#include "sdk/facade/vocabulary.h"
#include "shop/packs/pack_purchase.h"
#include "shop/packs/super_vip_pack/super_vip_pack.h"
#include "shop/super_vip/wrapper_super_vip.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {
namespace {

/// Super VIP and its pack, with the level's outcomes wired as the app wires them.
class SuperVip : public PlayerTest {
protected:
    SuperVip() : PlayerTest(41) {
        // The builder serves later loads of the scene, such as the one after a restart. The scene
        // already open gets its UI by hand on the next line.
        Scenes::Register("Test", [](Node& root) { SceneUi::AddTo(root); });
        SceneUi::AddTo(Root());
        PlayerHooks& hooks = PlayerHooks::Instance();
        hooks.levelWon.Add([] { Status().AddWinStreak(); });
        hooks.lossPenalties = {LossPenalty(&WrapperSuperVIP::ResetWinStreak)};
        Wire();
        VClientManager::Instance().Register<SCSuperVIP, SCSuperVipPack>();
        VClientManager::Instance().SetRecordRules(GameRecordRules());
    }
    ~SuperVip() override {
        for (int tier = 1; tier <= WrapperSuperVipPack::kTiers; ++tier)
            IAPManager::SetGranter(WrapperSuperVipPack::WhyOf(tier), {});
    }

    /// What start-up makes and the app registers.
    static void Wire() {
        // A granter is handed the purchase alone, so each lambda fixes the tier it stands for.
        IAPManager::SetGranter(Why_SourceSink::SuperVipPack1,
                               [](const PurchaseRequest& paid) { WrapperSuperVipPack::Grant(1, paid); });
        IAPManager::SetGranter(Why_SourceSink::SuperVipPack2,
                               [](const PurchaseRequest& paid) { WrapperSuperVipPack::Grant(2, paid); });
        IAPManager::SetGranter(Why_SourceSink::SuperVipPack3,
                               [](const PurchaseRequest& paid) { WrapperSuperVipPack::Grant(3, paid); });
        // Asking for the status creates it if the registry has none, so it is there before the
        // first win or loss.
        Status();
    }
    // The granters have to be back before the pending purchases are handed out.
    static void Revive() {
        Restart();
        Wire();
        IAPManager::Instance().GrantPending();
    }

    static WrapperSuperVIP& Status() { return GameDataCenter::GetOrCreate<WrapperSuperVIP>(); }
    // Null until a valid SCSuperVipPack has come. The status, by contrast, is created on demand.
    static WrapperSuperVipPack* Pack() { return GameDataCenter::Get<WrapperSuperVipPack>(); }
    /// Through the door of every server message; whether it passed.
    static bool Send(std::string_view event, std::string_view payload) {
        // Text that does not parse and a record that is refused both end as a JsonError, hence
        // false. Other exceptions pass through and fail the test.
        try {
            VClientManager::Instance().Read(event, Json::Parse(payload))->OnData();
            return true;
        } catch (const JsonError&) {
            return false;
        }
    }
    // Starts the purchase and returns before it is granted, so callers run frames afterwards. The
    // price is asked anew at each call, because that of tier 1 changes once the player has paid.
    void Buy(int tier) {
        phone.storeScript.answer = StoreScript::Answer::Buy;
        const PackOffer offer{WrapperSuperVipPack::ItemsOf(tier)};
        IAPManager::Instance().BuyProduct({WrapperSuperVipPack::GetKeyPrice(tier), Where_SourceSink::Event,
                                           WrapperSuperVipPack::WhyOf(tier), ToJson(offer)},
                                          {});
    }
    // Needs the pack's record, so after a restart the server's message is sent first.
    static std::array<int, 3> Bought() { return Pack()->data->buyCount; }
};

TEST_F(SuperVip, WinsCountFromLevel41AndOnlyALossOfTheStatusResetsThem) {
    // Below level 41 wins do not count. Nine wins are not yet the status, so the loss after them
    // takes nothing and the next win makes ten. Fourteen wins are the status, so a loss drops the
    // count to 0, with 14 kept as the last one.
    const struct {
        int level;
        const char* results;  // W won, L lost
        int count, lastShown;
    } cases[] = {{40, "WW", 0, 0}, {41, "W", 1, 0}, {41, "WWWWWWWWWLW", 10, 9}, {41, "WWWWWWWWWWWWWWL", 0, 14}};
    for (const auto& c : cases) {
        // The rows share one status, so each starts from an empty record.
        Status().data = {};
        SetLevel(c.level);
        for (const char* result = c.results; *result; ++result) {
            // Each win moves the level on: the status is asked of the level reached.
            *result == 'W' ? Player().WinLevel() : Player().LoseLevel();
            if (*result == 'W') SetLevel(c.level);
        }
        EXPECT_EQ(Status().WinStreak(), c.count) << c.level << " " << c.results;
        EXPECT_EQ(Status().LastWinStreak(), c.lastShown) << c.level << " " << c.results;
        EXPECT_EQ(Status().IsSuperVIP(), c.count >= 10) << c.level << " " << c.results;
    }
}

TEST_F(SuperVip, TheHomeNoticeFollowsAWonStatusAndTheLevelsNoticeShowsOnce) {
    // One win short of the status, with nothing left to show, so the next win alone brings the
    // notice.
    Status().data.winStreak = 9;
    Status().data.lastWinStreak = 9;
    Player().WinLevel();
    EXPECT_TRUE(Status().ConditionTutorial());
    Status().SetLastWinStreak();
    EXPECT_FALSE(Status().ConditionTutorial());

    EXPECT_TRUE(Status().GetAndChangeShowPopup(false));
    EXPECT_TRUE(Status().GetAndChangeShowPopup(false)) << "asking does not use it up";
    // Passing true uses the notice up. CanShowTutorial below takes no such argument and is used up
    // by the first call.
    EXPECT_TRUE(Status().GetAndChangeShowPopup(true));
    EXPECT_FALSE(Status().GetAndChangeShowPopup(true));
    EXPECT_TRUE(Status().CanShowTutorial());
    EXPECT_FALSE(Status().CanShowTutorial());
}

TEST_F(SuperVip, ALevelLeftByClosingTheAppEndsTheStatusOnce) {
    Status().data.winStreak = 12;
    Status().SaveAndSend();
    Player().Play();
    Settle();
    Restart();  // the record shows the app closed inside the level
    Wire();
    Settle();
    EXPECT_EQ(Status().WinStreak(), 0);
    EXPECT_EQ(Status().LastWinStreak(), 12);
    // This time no level was begun before the restart, so the streak stays. The earlier closing is
    // not charged a second time.
    Status().data.winStreak = 10;
    Status().SaveAndSend();
    Restart();
    Wire();
    Settle();
    EXPECT_EQ(Status().WinStreak(), 10);
}

TEST_F(SuperVip, EachTierGrantsTheStatusAndExactlyItsRowsAndTheThirdOpensAllAgain) {
    ASSERT_TRUE(Send("SCSuperVipPack", R"({"data": {"id": 1, "buyCount": [0, 0, 0]}})"));
    EXPECT_EQ(WrapperSuperVipPack::GetKeyPrice(1), "inapp_1_usd") << "for one who never paid";
    // A streak of 3 shows that the purchase lifts the count to 10 and keeps the old count as the
    // last one.
    Status().data.winStreak = 3;

    Buy(2);
    RunSeconds(1);
    EXPECT_EQ(Status().WinStreak(), 10);
    EXPECT_EQ(Status().LastWinStreak(), 3) << "for the play popup to count up from";
    EXPECT_EQ(Player().Data().gold, 1000);
    EXPECT_EQ(Player().BoosterCount("ShuffleBooster"), 1);
    EXPECT_EQ(Bought(), (std::array{0, 1, 0}));
    EXPECT_EQ(WrapperSuperVipPack::GetKeyPrice(1), "inapp_2_usd") << "once the player has paid";

    Buy(1);
    RunSeconds(1);
    EXPECT_EQ(Player().Data().gold, 1000) << "the status alone";
    EXPECT_EQ(Bought(), (std::array{1, 1, 0}));

    // Adds 2000 gold to the 1000 of tier 2. Buying the third tier sets all three counts back to 0,
    // so each can be bought again.
    Buy(3);
    RunSeconds(1);
    EXPECT_EQ(Player().Data().gold, 3000);
    EXPECT_EQ(Player().BoosterCount("MergeBooster"), 2);
    EXPECT_EQ(Player().BoosterCount("VIPBooster"), 2);
    EXPECT_EQ(Bought(), (std::array{0, 0, 0}));

    // Paid, and the app died before it heard: granted at the next start, before the server's message has come.
    Buy(1);
    RunFrames(1);
    Revive();
    // The message still says nothing was bought. The count of the purchase granted before it must
    // come through, and after the second restart it must be 1, not 2.
    ASSERT_TRUE(Send("SCSuperVipPack", R"({"data": {"id": 1, "buyCount": [0, 0, 0]}})"));
    EXPECT_EQ(Bought(), (std::array{1, 0, 0}));
    EXPECT_EQ(Status().WinStreak(), 10);
    Revive();
    ASSERT_TRUE(Send("SCSuperVipPack", R"({"data": {"id": 1, "buyCount": [0, 0, 0]}})"));
    EXPECT_EQ(Bought(), (std::array{1, 0, 0}));
}

TEST_F(SuperVip, ABrokenRecordFromTheServerIsRefusedAndTheLocalOneStands) {
    Status().data.winStreak = 4;
    // In turn: no fields at all, a negative streak, a switch outside its range, and a number sent
    // as text. The doubled braces below are literal ones to fmt.
    for (const char* data :
         {"{}", R"({"winStreak": -1})", R"({"winStreak": 1, "onOffPopupInGame": 2})", R"({"winStreak": "9"})"})
        EXPECT_FALSE(Send("SCSuperVIP", fmt::format(R"({{"dataServer": {}}})", data))) << data;
    EXPECT_FALSE(Send("SCSuperVipPack", R"({"data": {"buyCount": [2, 0, 0]}})"));
    EXPECT_EQ(Pack(), nullptr);
    // A sound record still gets through after the refusals and replaces the local 4 with 7.
    ASSERT_TRUE(Send("SCSuperVIP", R"({"dataServer": {"sequence": 90, "winStreak": 7}})"));
    Settle();
    EXPECT_EQ(Status().WinStreak(), 7);
}

}  // namespace
}  // namespace lanehop
