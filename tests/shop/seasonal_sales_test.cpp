/*
 * Two timed sales are opened by feeding server messages to the client manager, then checked
 * through their records, their bubbles on the home screen, their popups and the scripted store. A
 * sale's data object exists only after its message has been read, so each test sends a sale before
 * it uses one. Purchases run from bubble to popup to store to granter, and the count is kept in
 * the sale's local record, which must hold its own against later server copies. Granters and
 * bubbles live in shared state: the fixture sets them up, wires granters again after a restart,
 * and clears both at the end.
 */
#include "engine/input/input.h"
#include "engine/io/prefs.h"
#include "engine/ui/inspection.h"
#include "home/bubbles/home_event_manager.h"
#include "home/home_scene.h"
#include "net/session/v_client_manager.h"
#include "player/player_test.h"
#include "player/records/record_rules.h"
#include "sdk/facade/vocabulary.h"
#include "shop/packs/seasonal_sale/christmas_sale.h"
#include "shop/packs/seasonal_sale/halloween.h"
#include "support/picture.h"
#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {
namespace {

constexpr std::int64_t kDay = WrapperTime::SecondOneDay;

/// The two sales at home, wired as the app wires them: messages, granters and bubbles.
class SeasonalSales : public PlayerTest {
protected:
    // The scripted store answers Buy from the start, so a tap on BuyPack needs no further step to
    // become a paid purchase.
    SeasonalSales() : PlayerTest(12) {
        Scenes::Register(SceneNames::kHome, BuildHomeScene);
        VClientManager::Instance().Register<SCChristmasSalePack, SCHalloween>();
        VClientManager::Instance().SetRecordRules(GameRecordRules());
        Wire();
        // Each sale has one bubble per pack, and the list index is the pack index. Controls count
        // from one instead: the bubble of pack 0 is tapped as "Halloween1".
        HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperChristmasSale)] = {EBubbleChristmasSale::Template(0),
                                                                                  EBubbleChristmasSale::Template(1)};
        HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperHalloween)] = {EBubbleHalloween::Template(0),
                                                                              EBubbleHalloween::Template(1)};
        phone.storeScript.answer = StoreScript::Answer::Buy;
    }
    // Granters and the bubble table are not members of the fixture, so they would outlast it and
    // reach the next test if they were not emptied here.
    ~SeasonalSales() override {
        IAPManager::SetGranter(Why_SourceSink::ChristmasSale, {});
        IAPManager::SetGranter(Why_SourceSink::Halloween, {});
        HomeBubbleScriptable::Instance() = {};
    }

    // Kept apart from the constructor because the granters have to be set again after each
    // Restart.
    static void Wire() {
        IAPManager::SetGranter(Why_SourceSink::ChristmasSale, &WrapperChristmasSale::Grant);
        IAPManager::SetGranter(Why_SourceSink::Halloween, &WrapperHalloween::Grant);
    }
    /// As a killed process comes back, and grants what it still owes.
    static void Revive() {
        // The order matters: the granters must be back before GrantPending runs, or a purchase
        // still owed would find nobody to grant it.
        Restart();
        Wire();
        IAPManager::Instance().GrantPending();
    }

    /// The sale's record through the door of every server message; whether it passed.
    static bool Send(std::string_view event, std::string_view record) {
        // The record is wrapped as the message's data, so {"id": 7} is parsed as {"data": {"id":
        // 7}}. Parsing, reading and applying all happen inside the try, and a JsonError from any
        // of them gives false; another kind of exception would still reach the test.
        try {
            VClientManager::Instance().Read(event, Json::Parse(fmt::format(R"({{"data": {}}})", record)))->OnData();
            return true;
        } catch (const JsonError&) {
            return false;
        }
    }
    /// A sale as the server opens it: run `id`, ending that many seconds from now.
    static std::string Sale(int id, int sequence, int buy, int buy2, std::int64_t secondsLeft = 10 * kDay) {
        // The two counts belong to pack 0 and pack 1. The end time is worked out from the clock at
        // the moment of the call, so a sale should be built right before it is sent, and after any
        // SkipTime.
        return fmt::format(R"({{"id": {}, "sequence": {}, "day": {}, "endTime": {}, "buy": {}, "buy2": {}}})", id,
                           sequence, WrapperTime::CurrentDay(), WrapperTime::CurrentSecond() + secondsLeft, buy, buy2);
    }
    static void OpenHome() {
        Scenes::Load(SceneNames::kHome);
        RunSeconds(1.1);
    }
    static bool CanTap(std::string_view name) { return ui::FindTapTarget(name).has_value(); }
    // Compares whole texts, not parts of them: "x1" is not found in a label that reads "x10".
    static bool ShowsText(std::string_view text) { return std::ranges::count(ui::VisibleTexts(), text) > 0; }
    /// Taps the control and runs that long.
    static void Press(std::string_view name, double seconds = 0.5) {
        // A missing control fails the test but returns only from this helper, so the lines after
        // the call still run and may fail as well.
        const auto target = ui::FindTapTarget(name);
        ASSERT_TRUE(target) << name;
        Input::PostTap(target->pixel);
        // One frame is always run to take in the tap. With zero seconds nothing more runs, which
        // lets a test look at the moments right after a press.
        RunFrames(1);
        RunSeconds(seconds);
    }
    // Null until the server has opened the sale in this run, and null again once it has ended, so
    // a test may follow the pointer only in between.
    static WrapperChristmasSale* Christmas() { return GameDataCenter::Get<WrapperChristmasSale>(); }
    static WrapperHalloween* Halloween() { return GameDataCenter::Get<WrapperHalloween>(); }
    static int Gold() { return Player().Data().gold; }
    static int Boosters(const char* name) { return Player().BoosterCount(name); }
};

// The local record is run 7 at sequence 9 with one of each pack bought, and the server's copies
// say none. Run 7 at 9 or 30 and run 8 at 2 bring the counts to zero; run 7 at 2 and run 6 at 30
// leave them at one each. A higher run wins whatever its sequence, and an equal sequence is enough
// within the same run.
TEST_F(SeasonalSales, TheServersCopyWinsWithASequenceNotOlderOrAnotherRunAndItsEndTimeAlways) {
    const struct {
        int id, sequence, buy;
        bool replaces;
    } cases[] = {{7, 2, 0, false},
                 {7, 9, 0, true},
                 {7, 30, 0, true},
                 {8, 2, 0, true},
                 {6, 30, 0, false}};  // an older run, however new its copy
    ASSERT_TRUE(Send("SCChristmasSalePack", Sale(7, 0, 0, 0)));
    for (const auto& c : cases) {
        // Put back on each pass, because a copy that won in the pass before has overwritten these
        // fields.
        ChristmasSalePackData& local = *Christmas()->data;
        local.id = 7;
        local.sequence = 9;
        local.buy = local.buy2 = 1;
        // The sale was first opened for ten days, so three days here shows on the first pass that
        // even a copy whose counts lose still moves the end time.
        ASSERT_TRUE(Send("SCChristmasSalePack", Sale(c.id, c.sequence, c.buy, 0, 3 * kDay)));
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(Christmas()->BuyNum(), (c.replaces ? std::array{0, 0} : std::array{1, 1}))
            << c.id << " " << c.sequence;
        EXPECT_EQ(Christmas()->data->endTime, WrapperTime::CurrentSecond() + 3 * kDay);
    }
}

// One record lacks buy2, one has a negative buy and one lacks endTime. All three carry sequence 5
// against the local 0, so they would win if they were let through, and the count of one for pack 0
// would be lost.
TEST_F(SeasonalSales, ASaleWithoutACountOrWithANegativeOneIsRefusedAndTheLocalRecordStands) {
    ASSERT_TRUE(Send("SCHalloween", Sale(7, 0, 1, 0)));
    for (const char* record : {R"({"id": 7, "sequence": 5, "endTime": 9999999999, "buy": 0})",
                               R"({"id": 7, "sequence": 5, "endTime": 9999999999, "buy": -1, "buy2": 0})",
                               R"({"id": 7, "sequence": 5, "buy": 0, "buy2": 0})"}) {
        EXPECT_FALSE(Send("SCHalloween", record)) << record;
        EXPECT_EQ(Halloween()->BuyNum(), (std::array{1, 0}));
    }
}

TEST_F(SeasonalSales, ASaleEndsAtItsEndTimeOrAtOnceWhenThatHasPassed) {
    ASSERT_TRUE(Send("SCChristmasSalePack", Sale(7, 0, 0, 0, 10)));
    ASSERT_NE(Christmas(), nullptr);
    // Eleven seconds pass a sale of ten, and the run after it gives the game time to notice. The
    // data object is then gone altogether, not just marked as ended.
    SkipTime(11);
    RunSeconds(1.1);
    EXPECT_EQ(Christmas(), nullptr);
    // The call serves as a probe: false for this key means no countdown is registered under it any
    // longer.
    EXPECT_FALSE(WrapperTime::AddAction(WrapperChristmasSale::Key(), {})) << "its countdown is gone";

    OpenHome();
    // With zero seconds left the sale is over as it arrives. The home screen is already open, so
    // this message has to both make the bubbles and take them away.
    ASSERT_TRUE(Send("SCHalloween", Sale(7, 0, 0, 0, 0)));
    RunSeconds(1);
    EXPECT_EQ(Halloween(), nullptr);
    EXPECT_FALSE(CanTap("Halloween1") || CanTap("Halloween2")) << "the bubbles made by the same sync hide";
}

// The cases run in order on one sale, so each expected pair is a running total: pack 0 gives {1,
// 0}, pack 1 gives {1, 1}, indexes 2 and -1 change nothing, and pack 1 again gives {1, 2}. The
// sequence rises by one on every call, the two that count nothing included.
TEST_F(SeasonalSales, APurchaseCountsPackZeroOrOneAndAnyOtherIndexOnlySaves) {
    ASSERT_TRUE(Send("SCHalloween", Sale(7, 0, 0, 0)));
    const struct {
        int index;
        std::array<int, 2> bought;
    } cases[] = {{0, {1, 0}}, {1, {1, 1}}, {2, {1, 1}}, {-1, {1, 1}}, {1, {1, 2}}};
    for (const auto& c : cases) {
        const int sequence = Halloween()->data->sequence;
        Halloween()->ModifyBuyPack(c.index);
        EXPECT_EQ(Halloween()->BuyNum(), c.bought) << c.index;
        EXPECT_EQ(Halloween()->data->sequence, sequence + 1) << "saved";
    }
    // Addresses are compared, so it must be the very same pack and not an equal one. Looking up a
    // pack is thus more lenient than counting one, where index 5 would be ignored.
    EXPECT_EQ(&WrapperHalloween::GetPack(5), &WrapperHalloween::GetPack(1)) << "any index but 0 is the second pack";
}

TEST_F(SeasonalSales, EachBubbleFollowsTheTimeLeftAndHalloweensWearTheSkinOfTheirPack) {
    ASSERT_TRUE(Send("SCChristmasSalePack", Sale(7, 0, 0, 0)));
    // Two days and five hours, to differ from the ten days of the other sale, so a caption that
    // followed the wrong sale would show.
    ASSERT_TRUE(Send("SCHalloween", Sale(7, 0, 0, 0, 2 * kDay + 5 * 3600)));
    OpenHome();
    // Christmas first, then Halloween, each in the order of its packs.
    const auto captions = [] {
        std::vector<std::string> shown;
        for (const SaleBubbleBase* bubble : Scenes::Root(SceneNames::kHome)->GetAllInChildren<SaleBubbleBase>())
            shown.push_back(bubble->GetNode().Find("Caption")->Get<ui::Text>()->GetText());
        return shown;
    };
    EXPECT_EQ(captions(), (std::vector<std::string>{"10d 0h", "10d 0h", "2d 5h", "2d 5h"}));
    SkipTime(2 * 3600);
    RunSeconds(1.1);
    // Only a change is asked for after the two hours, not an exact text. The two bubbles of a sale
    // must still agree, as they share one end time.
    const std::vector<std::string> later = captions();
    EXPECT_NE(later[0], "10d 0h");
    EXPECT_NE(later[2], "2d 5h");
    EXPECT_EQ(later[0], later[1]);

    const auto bubbles = Scenes::Root(SceneNames::kHome)->GetAllInChildren<EBubbleHalloween>();
    ASSERT_EQ(bubbles.size(), 2u);
    for (const EBubbleHalloween* bubble : bubbles)
        EXPECT_EQ(bubble->GetNode().Get<Animator>()->Skin(), bubble->indexPack == 0 ? "icon1" : "icon2");
    SaveShot("seasonal_sale_bubbles");
}

// Goes through the bubbles rather than opening the popups directly, so it also proves that each
// bubble hands its own pack index to the popup.
TEST_F(SeasonalSales, EachPopupShowsThePackOfItsBubbleWithItsNumberSavingAndContents) {
    ASSERT_TRUE(Send("SCChristmasSalePack", Sale(7, 0, 0, 0)));
    ASSERT_TRUE(Send("SCHalloween", Sale(7, 0, 0, 0)));
    OpenHome();
    const struct {
        const char *bubble, *title, *gold, *boosters, *price, *saving;
    } cases[] = {
        {"ChristmasSale1", "Christmas Sale 1", "2 000", "x1", "$1.99", "-60%"},
        {"ChristmasSale2", "Christmas Sale 2", "10 000", "x5", "$7.99", "-70%"},
        {"Halloween1", "Halloween Sale 1", "3 000", "x1", "$1.99", nullptr},
        {"Halloween2", "Halloween Sale 2", "10 000", "x6", "$7.99", nullptr},
    };
    for (const auto& c : cases) {
        Press(c.bubble, 1);
        EXPECT_TRUE(ShowsText(c.title)) << c.bubble;
        EXPECT_TRUE(ShowsText(c.gold)) << c.bubble;
        // Exactly three labels must carry the amount, one for each booster, so a missing or
        // doubled one fails.
        EXPECT_EQ(std::ranges::count(ui::VisibleTexts(), c.boosters), 3) << "sort, shuffle and VIP: " << c.bubble;
        EXPECT_TRUE(ShowsText(c.price)) << c.bubble;
        // A null saving skips the check and does not prove that none is shown; the test of the
        // last days covers that for Halloween by asking the offer itself.
        if (c.saving) EXPECT_TRUE(ShowsText(c.saving)) << c.bubble;
        if (std::string_view(c.bubble) == "ChristmasSale2") SaveShot("christmas_sale_popup");
        if (std::string_view(c.bubble) == "Halloween1") SaveShot("halloween_popup");
        // The popup is closed on each pass so that the next bubble can be reached.
        Press("Close");
    }
}

// Whole days are rounded down: 3 days and 23 hours count as 3 and warn, while exactly 4 days do
// not. Half a day counts as 0 and still warns.
TEST_F(SeasonalSales, HalloweensPopupWarnsOfTheLastDaysWhenFewerThanFourWholeDaysAreLeft) {
    const struct {
        std::int64_t secondsLeft;
        int daysLeft;
        bool warns;
    } cases[] = {{3 * kDay + 23 * 3600, 3, true}, {4 * kDay, 4, false}, {kDay / 2, 0, true}, {20 * kDay, 20, false}};
    OpenHome();
    for (const auto& c : cases) {
        // Run and sequence stay the same in all the cases; the new time still applies because the
        // end time is taken from every copy that is accepted.
        ASSERT_TRUE(Send("SCHalloween", Sale(7, 50, 0, 0, c.secondsLeft)));
        // Read before any frame runs, since exactly four days stops being four whole days as soon
        // as the clock moves on.
        EXPECT_EQ(Halloween()->GetDatLeft(), c.daysLeft);
        PopupHalloween::Get().SetIndex(0).ShowPopup();
        RunSeconds(0.5);
        EXPECT_EQ(PopupHalloween::Get().View().ShowsLastDays(), c.warns) << c.secondsLeft;
        EXPECT_EQ(PopupHalloween::Get().View().Offer().Saving(), 0) << "a Halloween sale tells no saving";
        PopupHalloween::Get().OnClickBack();
        RunSeconds(0.5);
    }
}

TEST_F(SeasonalSales, BuyingAPackGrantsItOnceInTheFrameItCompletesAndHidesOnlyItsOwnBubble) {
    ASSERT_TRUE(Send("SCChristmasSalePack", Sale(7, 0, 0, 0)));
    OpenHome();
    const int gold = Gold();
    Press("ChristmasSale1", 1);
    // No time is run after the tap, so that the loop below stops in the very frame in which the
    // gold changes.
    Press("BuyPack", 0);
    ASSERT_TRUE(RunUntil([&] { return Gold() != gold; }));
    // In the frame the purchase completes, the count is stored with the grant, before the success notice shows and
    // long before it is closed, which only plays the flight home.
    EXPECT_EQ(LoadRecord<ChristmasSalePackData>(WrapperChristmasSale::Key())->buy, 1);
    RunSeconds(1);
    EXPECT_EQ(Gold(), gold + 2000);
    for (const char* booster : {"SortBooster", "ShuffleBooster", "VIPBooster"}) EXPECT_EQ(Boosters(booster), 1);
    EXPECT_EQ(Christmas()->BuyNum(), (std::array{1, 0}));
    EXPECT_FALSE(PopupChristmasSalePack::Get().IsShowing());
    Press("Great", 3);
    EXPECT_EQ(Gold(), gold + 2000) << "the flight grants nothing more";
    EXPECT_FALSE(CanTap("ChristmasSale1"));
    EXPECT_TRUE(CanTap("ChristmasSale2"));

    // The purchase raised the sequence of the saved record when it was stored. The server's copy
    // comes again with sequence 0, so it is the older one and its zero counts must not bring the
    // bought pack back.
    Restart();
    Wire();
    ASSERT_TRUE(Send("SCChristmasSalePack", Sale(7, 0, 0, 0)));
    EXPECT_EQ(Christmas()->BuyNum(), (std::array{1, 0})) << "kept against an older copy";
    OpenHome();
    EXPECT_FALSE(CanTap("ChristmasSale1"));
    EXPECT_TRUE(CanTap("ChristmasSale2"));
}

TEST_F(SeasonalSales, EachSaleBuysItsProductWithItsOwnPlaceAndReason) {
    ASSERT_TRUE(Send("SCChristmasSalePack", Sale(7, 0, 0, 0)));
    ASSERT_TRUE(Send("SCHalloween", Sale(7, 0, 0, 0)));
    OpenHome();
    // The delay holds each purchase in the store for two seconds. Half a second after the tap it
    // is still pending, and its request can be read there; the three seconds run later let it
    // complete.
    phone.storeScript.delaySeconds = 2;
    const struct {
        const char *bubble, *product, *where, *why;
    } cases[] = {
        {"ChristmasSale2", "inapp_8_usd", Where_SourceSink::ShopIAP, Why_SourceSink::ChristmasSale},
        {"Halloween1", "inapp_2_usd", Where_SourceSink::Event, Why_SourceSink::Halloween},
    };
    for (const auto& c : cases) {
        Press(c.bubble, 1);
        Press("BuyPack", 0.5);
        // Exactly one, which also shows that the purchase of the pass before has left the store.
        ASSERT_EQ(phone.store.Pending().size(), 1u) << c.bubble;
        const auto paid = TryFromJson<PurchaseRequest>(phone.store.Pending().front().request);
        ASSERT_TRUE(paid);
        EXPECT_EQ(paid->productId, c.product);
        EXPECT_EQ(paid->where, c.where);
        EXPECT_EQ(paid->detail, c.why);
        RunSeconds(3);
        Press("Great", 3);
    }
}

// Grant is called directly, as if the store handed back a stored offer. The first offer claims
// 900000000 gold and yields the 10000 of the game's own pack. An index that does not fit the
// product, or that names no pack, grants nothing.
TEST_F(SeasonalSales, AStoredPurchaseGrantsTheGamesOwnContentsOfThePackItsProductBuys) {
    ASSERT_TRUE(Send("SCHalloween", Sale(7, 0, 0, 0)));
    const std::string big = WrapperHalloween::Terms().packs[1].productId;
    const struct {
        std::string productId, offer;
        int gold;
    } cases[] = {
        {big, R"({"index": 1, "contents": [{"name": "Gold", "amount": 900000000}]})", 10000},
        {WrapperHalloween::Terms().packs[0].productId, R"({"index": 1})", 0},  // another pack's product
        {big, R"({"index": -1})", 0},
        {big, R"({"index": 2})", 0},
    };
    for (const auto& c : cases) {
        const int gold = Gold();
        WrapperHalloween::Grant({c.productId, Where_SourceSink::Event, Why_SourceSink::Halloween, c.offer});
        EXPECT_EQ(Gold(), gold + c.gold) << c.offer;
    }
    // Of the four calls only the first counts as a purchase, so refused offers leave no trace in
    // the record either.
    EXPECT_EQ(Halloween()->BuyNum(), (std::array{0, 1}));
}

TEST_F(SeasonalSales, APurchasePaidJustBeforeAKillIsGrantedAndCountedOnceAtTheNextStart) {
    ASSERT_TRUE(Send("SCHalloween", Sale(7, 0, 0, 0)));
    OpenHome();
    const int gold = Gold();
    Press("Halloween2", 1);
    // The tap and one more frame are enough for the store to take the payment but not for the game
    // to be told, which is the gap in which the process is killed.
    Press("BuyPack", 0);
    RunFrames(1);
    ASSERT_EQ(phone.store.Pending().size(), 1u) << "paid, and not yet heard";
    Revive();
    EXPECT_EQ(Gold(), gold + 10000);
    EXPECT_EQ(Boosters("VIPBooster"), 6);
    EXPECT_EQ(Halloween(), nullptr) << "the server has not opened the sale in this run";
    // Sequence 40 makes the server's copy win with zero counts, so the one seen below must have
    // been kept apart from the record and added after the copy was taken.
    ASSERT_TRUE(Send("SCHalloween", Sale(7, 40, 0, 0)));
    EXPECT_EQ(Halloween()->BuyNum(), (std::array{0, 1})) << "counted again on the server's newer copy";
    Revive();
    EXPECT_EQ(Gold(), gold + 10000) << "granted once";
    ASSERT_TRUE(Send("SCHalloween", Sale(8, 0, 0, 0)));
    EXPECT_EQ(Halloween()->BuyNum(), (std::array{0, 0})) << "a new season counts afresh";

    // The note holds counts still to be added, for the same run 8 that is sent next. They are
    // brought into range first: 2000000000 becomes 100 and -3 becomes 0.
    Prefs::SetString(WrapperHalloween::Key() + "Unsent", R"({"id": 8, "buy": [2000000000, -3]})");
    ASSERT_TRUE(Send("SCHalloween", Sale(8, 90, 0, 0)));
    EXPECT_EQ(Halloween()->BuyNum(), (std::array{100, 0})) << "a tampered note counts no more than anyone pays";
}

}  // namespace
}  // namespace lanehop
