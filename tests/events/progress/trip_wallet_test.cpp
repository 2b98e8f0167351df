/*
 * Follows the trip wallet from the gold a win banks to the purchase that empties it. A win adds
 * gold up to a cap of 12000; reaching the cap opens a window of one day, and when that ends the
 * wallet is emptied and a message tells the open screens. Tests put a wallet in place with Send(),
 * usually from Record(), and the fixture counts the window's end messages in its own field. The
 * later tests load the real home scene and look at what is drawn, so they run time forward until
 * the animations have got there.
 */
#include <gmock/gmock.h>

#include "common_ui/feature_hooks.h"
#include "common_ui/store/iap_manager.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "events/progress/trip_wallet/popup_trip_wallet.h"
#include "events/progress/trip_wallet/wrapper_trip_wallet.h"
#include "home/bubbles/home_event_manager.h"
#include "home/home_scene.h"
#include "net/session/v_client_manager.h"
#include "player/player_test.h"
#include "player/records/record_rules.h"
#include "sdk/facade/vocabulary.h"
#include "toolkit/scene/load_scene_manager.h"

namespace lanehop {
namespace {

// Compares whole texts, so a search for "+600" is not met by a longer text that contains it.
bool Contains(const std::vector<std::string>& texts, std::string_view text) {
    return std::ranges::find(texts, text) != texts.end();
}

class TripWallet : public PlayerTest {
protected:
    explicit TripWallet(int level = 25) : PlayerTest(level) {
        VClientManager::Instance().Register<SCTripWallet>();
        VClientManager::Instance().SetRecordRules(GameRecordRules());
        // The subscription is bound to the fixture's own object and counts how often a full
        // wallet's day is announced as over.
        Messenger::Subscribe<WrapperTripWallet::TimeResetEnd>(owner.Bind([this] { ++ends; }));
    }
    ~TripWallet() override {
        FeatureHooks::Instance().isDoubleTime = {};
        // The bubbles registered for the home page are shared by the process, so the ones a test
        // adds are taken out again here.
        HomeBubbleScriptable::Instance() = {};
    }

    static WrapperTripWallet* Wallet() { return GameDataCenter::Get<WrapperTripWallet>(); }
    static TripWalletData Record(int score, std::int64_t windowEnd = 0) {
        TripWalletData record;
        record.id = 1;
        record.sequence = 100;
        record.day = WrapperTime::CurrentDay();
        // The event itself ends a year away, so that in these tests only the full wallet's window
        // can run out.
        record.endTime = WrapperTime::CurrentSecond() + 86400 * 365;
        record.score = score;
        // Zero means that no window is open, which is the normal state of a wallet below its cap.
        record.timeResetWhenFull = windowEnd;
        return record;
    }
    static void Send(const TripWalletData& record) {
        VClientManager::Instance()
            .Read("SCTripWallet", Json::Parse(fmt::format(R"({{"data": {}}})", ToJson(record))))
            ->OnData();
    }

    Object owner;
    int ends = 0;
};

TEST(TripWalletGold, IsFiveTimesOnEveryTenthLevelTwiceOnEveryFifthAndDoubledInDoubleTime) {
    const struct {
        int level;
        bool doubled;
        int gold;
    } cases[] = {{20, false, 1500}, {21, false, 300}, {25, false, 600},
                 {20, true, 3000},  {25, true, 1200}, {21, true, 600}};
    for (auto c : cases) EXPECT_EQ(WrapperTripWallet::GoldFor(c.level, c.doubled), c.gold) << c.level;
}

TEST(TripWalletPopup, ShowsTheMultiplierWithOneDecimalAndTheBarWithItsMarks) {
    const struct {
        int score;
        const char* multi;
        // The multiplier is the score over 4000, so 5000 gives 1.25, shown as x1.3. The bar runs
        // in straight pieces between its marks: 4000 stands at 0.3 and 6000 at 0.6, so 5000,
        // halfway, is at 0.45. Past 12000 the bar stays full while the multiplier goes on rising.
        float bar;
    } cases[] = {{0, "x0.0", 0},       {4000, "x1.0", 0.3f}, {5000, "x1.3", 0.45f},
                 {6000, "x1.5", 0.6f}, {12000, "x3.0", 1.f}, {15000, "x3.8", 1.f}};
    for (auto c : cases) {
        EXPECT_EQ(PopupTripWallet::GetMultiValue(c.score), c.multi) << c.score;
        EXPECT_FLOAT_EQ(PopupTripWallet::BarValue(c.score), c.bar) << c.score;
    }
}

TEST_F(TripWallet, FillsToItsCapWhichOpensADayThatAWinNoLongerMoves) {
    Send(Record(11700));
    WrapperTripWallet& wallet = *Wallet();
    FeatureHooks::Instance().isDoubleTime = [] { return true; };
    // Level 30 in double time pays 3000, of which only 300 fit above 11700.
    wallet.ModifyScoreWin(30);
    EXPECT_EQ(wallet.Score(), 12000);
    // The cached amount is the whole win and not the 300 that were banked, as it is what the
    // bubble shows.
    EXPECT_EQ(wallet.CacheScoreAdd, 3000);
    const std::int64_t end = wallet.data->timeResetWhenFull;
    EXPECT_EQ(end, WrapperTime::CurrentSecond() + 86400);
    SkipTime(3600);
    wallet.ModifyScoreWin(31);
    // An hour later the end is still the same: a win in a full wallet must not push the deadline
    // back, or steady play would keep it from ever ending.
    EXPECT_EQ(wallet.data->timeResetWhenFull, end);

    // The day's end empties it, and the open screens hear of it.
    SkipTime(86400);
    EXPECT_EQ(Wallet()->Score(), 0);
    EXPECT_EQ(Wallet()->data->timeResetWhenFull, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(TripWallet, ASyncEmptiesOnlyAWalletWhoseDayHasRunOut) {
    const std::int64_t now = WrapperTime::CurrentSecond();
    const struct {
        int score;
        std::int64_t windowEnd;
        // In turn: a wallet below its cap with no window, a full one with ten minutes left, and a
        // full one whose window ended a second ago. Only the last is emptied, with one message.
        int kept, ends;
    } cases[] = {{8000, 0, 8000, 0}, {12000, now + 600, 12000, 0}, {12000, now - 1, 0, 1}};
    int sequence = 1000;
    for (auto c : cases) {
        ends = 0;
        TripWalletData record = Record(c.score, c.windowEnd);
        record.sequence = sequence += 1000;  // newer than what the last case left
        Send(record);
        EXPECT_EQ(Wallet()->Score(), c.kept) << c.score << " until " << c.windowEnd;
        EXPECT_EQ(ends, c.ends) << c.score << " until " << c.windowEnd;
        // Takes the wallet away before the next case, so that case starts from its own record and
        // not from this one's window.
        GameDataCenter::Remove<WrapperTripWallet>();
        Settle();
    }
    // A window armed by a sync ends as one armed by a win does.
    TripWalletData full = Record(12000, now + 600);
    full.sequence = sequence + 1000;
    ends = 0;
    Send(full);
    // One second past the 600 that the record had left.
    SkipTime(601);
    EXPECT_EQ(Wallet()->Score(), 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(TripWallet, LeavesBelowLevelTwenty) {
    SetLevel(19);
    Send(Record(5000));
    EXPECT_EQ(Wallet(), nullptr);
}

TEST_F(TripWallet, APurchasePaysWhatItShowedOnceMarksTheWalletBoughtAndEmptiesIt) {
    Send(Record(5000));
    const int gold = Player().Data().gold;
    EXPECT_EQ(Wallet()->ProductId(), "inapp_2_usd");
    // The last field is the amount the popup showed when the purchase began, and it is what gets
    // paid.
    WrapperTripWallet::Grant({"inapp_2_usd", Where_SourceSink::ShopIAP, Why_SourceSink::PiggyBank, "5000"});
    EXPECT_EQ(Player().Data().gold, gold + 5000);
    EXPECT_EQ(Wallet()->Score(), 0);
    // The first purchase moves the wallet to its other product, which is why the record has to
    // remember it.
    EXPECT_EQ(Wallet()->ProductId(), "inapp_4_usd");
    // Written in the frame of the grant.
    EXPECT_EQ(LoadRecord<TripWalletData>(WrapperTripWallet::Key())->firstTime, 1);
    EXPECT_EQ(LoadRecord<TripWalletData>(WrapperTripWallet::Key())->score, 0);

    // Bought full, the bundle.
    const auto bundle = WrapperTripWallet::PaidFor({"inapp_4_usd", "ShopIAP", "PiggyBank", "12000"});
    // The rewards come in a fixed order, gold first, and the count is checked before they are read
    // by index.
    ASSERT_EQ(bundle.size(), 3u);
    EXPECT_EQ(bundle[0]->Amount(), 12000);
    EXPECT_EQ(bundle[1]->Name(), "Sort");
    EXPECT_EQ(bundle[2]->Amount(), 600);
}

TEST_F(TripWallet, TheBubbleShowsADoubledWinAsItsHalfTwiceOverAndForgetsItOnlyOnceShown) {
    Scenes::Register(SceneNames::kHome, BuildHomeScene);
    HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperTripWallet)] = {ETripWalletBubble::Template()};
    FeatureHooks::Instance().isDoubleTime = [] { return true; };
    Send(Record(3000));
    Wallet()->CacheScoreAdd = 1200;  // a win of 600, doubled when it was banked
    Scenes::Load(SceneNames::kHome);
    // The cached 1200 is already doubled, so the bubble first shows half of it and then the full
    // amount. Doubling it once more would show +2400.
    ASSERT_TRUE(RunUntil([] { return Contains(ui::VisibleTexts(), "+600"); }, 5));
    // The amount is kept while the bubble still plays, so a showing that is cut short does not
    // lose it.
    EXPECT_EQ(Wallet()->CacheScoreAdd, 1200);
    EXPECT_TRUE(RunUntil([] { return Contains(ui::VisibleTexts(), "+1200"); }, 3));
    EXPECT_FALSE(Contains(ui::VisibleTexts(), "+2400"));
    EXPECT_TRUE(RunUntil([] { return Wallet()->CacheScoreAdd == 0; }, 3));
}

/// The first node of that name under the given one, at any depth.
const ui::Node* Named(const Node& under, std::string_view name) {
    // Goes depth first: a child is compared before its own children, and a whole branch is
    // searched before the next sibling. The starting node itself is not compared, and null means
    // that no node has the name.
    for (const Node* child : under.Children()) {
        if (child->Name() == name) return static_cast<const ui::Node*>(child);
        if (const ui::Node* found = Named(*child, name)) return found;
    }
    return nullptr;
}

// The chest of a wallet bought full lets the bundle's three rewards out under it, apart, and never over the panel's
// bar in sight: where they cross it, their plate hides it. On a tall phone and on a tablet.
TEST_F(TripWallet, TheFullWalletsBundleKeepsClearOfThePanelsBarOnEveryScreen) {
    Scenes::Register(SceneNames::kHome, BuildHomeScene);
    // The window is open for a day, so the wallet stays full through the seconds both screens
    // take.
    Send(Record(12000, WrapperTime::CurrentSecond() + 86400));
    Scenes::Load(SceneNames::kHome);
    RunSeconds(1);
    for (const auto& [width, height] : {std::pair{540, 1170}, {768, 1024}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::SetSize(width, height);
        PopupTripWallet::Show();
        RunSeconds(1);
        PopupTripWallet::Get().ClaimReward();
        RunSeconds(1);
        const auto great = ui::FindTapTarget("Great");
        // The tap needs the button's position, so the test stops here if the button is not on
        // show.
        ASSERT_TRUE(great);
        Input::PostTap(great->pixel);
        RunSeconds(4);
        const Node& popup = PopupTripWallet::Get().GetNode();
        const Rect bar = Named(popup, "Bar")->WorldRect();
        const ui::Node* plate = Named(popup, "BundlePlate");
        std::vector<Rect> rewards;
        for (const char* name : {"Bundle0", "Bundle1", "Bundle2"}) rewards.push_back(Named(popup, name)->WorldRect());
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            // The part shared by reward and bar: the larger of the two minimums and the smaller of
            // the two maximums. If a reward spans 100 to 200 across and the bar 150 to 400, they
            // share 150 to 200.
            const Rect over{glm::max(rewards[i].min, bar.min), glm::min(rewards[i].max, bar.max)};
            // Without a positive width and height the two do not cross, and no plate is needed;
            // edges that only touch do not count. Where they do cross, the plate has to hold both
            // opposite corners and so the whole shared part.
            if (over.min.x < over.max.x && over.min.y < over.max.y)
                EXPECT_TRUE(plate && plate->IsActive() && plate->WorldRect().Contains(over.min) &&
                            plate->WorldRect().Contains(over.max))
                    << "reward " << i;
            // The rewards stand from left to right in the order of their names, with a gap between
            // neighbours.
            if (i > 0) EXPECT_LT(rewards[i - 1].max.x, rewards[i].min.x) << "reward " << i;
        }
        PopupTripWallet::Get().OnClaimPiggy();
        RunSeconds(4);
        // Closes everything that is open, so that the popup is shown anew at the next screen size.
        PopupUIManager::Instance().HideAllPopup();
        RunSeconds(1);
        Send(Record(12000, WrapperTime::CurrentSecond() + 86400));
    }
    // The screen's size is shared, so the phone's size is put back for the tests that follow.
    Screen::SetSize(540, 1170);
}

}  // namespace
}  // namespace lanehop
