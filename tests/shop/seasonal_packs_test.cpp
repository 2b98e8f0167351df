/*
 * Takes five seasonal packs from the server's message through the home screen's bubbles, popups
 * and banners to a paid and granted purchase. The table of offers ties together the names under
 * which a pack is known, and loops over it wire the granters, send the messages and check the
 * records. A typical test sends messages, opens the home, presses targets by name, and then reads
 * the player, the live wrapper and the saved record. Those last two can differ, as a wrapper may
 * be gone while its record stays. Time moves only when a test runs or skips it.
 */
#include <set>

#include <gmock/gmock.h>

#include "common_ui/flow/flow_manager.h"
#include "engine/input/input_lock.h"
#include "engine/ui/inspection.h"
#include "home/bubbles/home_event_manager.h"
#include "home/home_scene.h"
#include "net/session/v_client_manager.h"
#include "player/player_test.h"
#include "player/records/record_rules.h"
#include "sdk/facade/vocabulary.h"
#include "shop/packs/lunar/e_lunar_bubble.h"
#include "shop/packs/lunar/lunar.h"
#include "shop/packs/lunar/popup_lunar.h"
#include "shop/packs/new_year/e_bubble_new_year.h"
#include "shop/packs/new_year/new_year.h"
#include "shop/packs/new_year/popup_new_year.h"
#include "shop/packs/women_day/e_bubble_women_day.h"
#include "shop/packs/women_day/popup_women_day.h"
#include "shop/packs/women_day/women_day.h"
#include "support/picture.h"
#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {
namespace {

using testing::Contains;

/// Each pack of the seasons, by its message: the reason of its purchases, its bubble's button and its record's key.
struct Offer {
    // Equal to SC plus the bubble's name; the test of the women's day popup builds message names
    // that way.
    const char* message;
    const char* why;
    const char* bubble;
    std::string key;
    // Grant is a template on the wrapper, and a loop over the table cannot name that type, so each
    // row carries its own instance.
    Callback<void(const PurchaseRequest&)> granter;
    // Finds the wrapper in GameDataCenter at run time, and marks the new year pack where its rules
    // differ.
    std::type_index wrapper;
};

const std::vector<Offer>& Offers() {
    using namespace Why_SourceSink;
    // A pack added here is wired, sent and checked by the loops, but its message type and its
    // bubble's template still have to be added in the fixture's constructor.
    static const std::vector<Offer> offers{
        {"SCWomenDay", WomenDayPack, "WomenDay", WrapperWomenDay::Key(), &PackPurchase::Grant<WrapperWomenDay>,
         typeid(WrapperWomenDay)},
        {"SCWomenDayBonus", WomenDayBonusPack, "WomenDayBonus", WrapperWomenDayBonus::Key(),
         &PackPurchase::Grant<WrapperWomenDayBonus>, typeid(WrapperWomenDayBonus)},
        {"SCLunar", LunarPack, "Lunar", WrapperLunar::Key(), &PackPurchase::Grant<WrapperLunar>, typeid(WrapperLunar)},
        {"SCLunarBonus", LunarBonusPack, "LunarBonus", WrapperLunarBonus::Key(),
         &PackPurchase::Grant<WrapperLunarBonus>, typeid(WrapperLunarBonus)},
        {"SCNewYear", NewYearSale, "NewYear", WrapperNewYear::Key(), &PackPurchase::Grant<WrapperNewYear>,
         typeid(WrapperNewYear)},
    };
    return offers;
}

// Several rows let a test tell a full grant from the new year's, which pays the gold alone. The
// player starts without gold, so one grant reads 5000 and two read 10000.
constexpr char kRows[] = R"({"name": "Gold", "amount": 5000}, {"name": "Sort", "amount": 3},
                            {"name": "Shuffle", "amount": 2})";

/// The home screen with the seasons' bubbles and banners, their messages and their granters, and a store that pays.
class SeasonalPacks : public PlayerTest {
protected:
    // Level 12 is above the unlock level 5 that Send uses by default, so a pack is on sale unless
    // a test asks for a higher level.
    SeasonalPacks() : PlayerTest(12) {
        Scenes::Register(SceneNames::kHome, BuildHomeScene);
        SceneUi::AddTo(Root());
        VClientManager& messages = VClientManager::Instance();
        messages.SetRecordRules(GameRecordRules());
        messages.Register<SCWomenDay, SCWomenDayBonus, SCLunar, SCLunarBonus, SCNewYear>();
        WireGranters();
        HomeBubbleScriptable& bubbles = HomeBubbleScriptable::Instance();
        bubbles.Bubbles[typeid(WrapperWomenDay)] = {EBubbleWomenDay::Template()};
        bubbles.Bubbles[typeid(WrapperWomenDayBonus)] = {EBubbleWomenDayBonus::Template()};
        bubbles.Bubbles[typeid(WrapperLunar)] = {ELunarBubble::Template()};
        bubbles.Bubbles[typeid(WrapperLunarBonus)] = {ELunarBonusBubble::Template()};
        bubbles.Bubbles[typeid(WrapperNewYear)] = {EBubbleNewYear::Template()};
        phone.storeScript.answer = StoreScript::Answer::Buy;
    }
    ~SeasonalPacks() override {
        for (const Offer& offer : Offers()) IAPManager::SetGranter(offer.why, {});
        // The bubble templates, like the granters, belong to a singleton that outlives the
        // fixture, so they are cleared for the next test.
        HomeBubbleScriptable::Instance() = {};
    }

    // Kept apart from the constructor because tests call it again between Restart and
    // GrantPending: an owed purchase is paid through the granter set for its reason.
    static void WireGranters() {
        for (const Offer& offer : Offers()) IAPManager::SetGranter(offer.why, offer.granter);
    }
    /// A pack as the server defines it, through the door of every server message; whether it passed.
    static bool Send(std::string_view message, std::int64_t endTime = 4102444800, int levelUnlock = 5,
                     std::string_view rows = kRows) {
        // The product is the same for all five packs, so a purchase finds its pack by its reason
        // and not by what was bought.
        const std::string data = fmt::format(
            R"({{"data": {{"id": 401, "sequence": 0, "day": {}, "endTime": {}, "packVersion": 1, "buy": 0,
                 "primaryPackData": {{"productId": "inapp_5_usd", "limitedBuy": 0, "levelUnlock": {},
                                      "rewards": [{}]}}}}}})",
            WrapperTime::CurrentDay(), endTime, levelUnlock, rows);
        try {
            VClientManager::Instance().Read(message, Json::Parse(data))->OnData();
            return true;
        } catch (const JsonError&) {
            return false;
        }
    }
    // A failed ASSERT_TRUE leaves only this helper. The calling test is marked as failed but runs
    // on, so later failures may merely follow from this one.
    static void SendAll() {
        for (const Offer& offer : Offers()) ASSERT_TRUE(Send(offer.message));
        Settle();
    }
    static void OpenHome() {
        Scenes::Load(SceneNames::kHome);
        RunSeconds(1.1);
    }
    static bool CanTap(std::string_view name) { return ui::FindTapTarget(name).has_value(); }
    // The target is looked up at the moment of the tap, so it must already be on screen. The
    // default second covers a popup opening or a purchase being granted; closing the claim is
    // given 3 seconds before the bubble is checked.
    static void Press(std::string_view name, double seconds = 1) {
        const auto target = ui::FindTapTarget(name);
        ASSERT_TRUE(target) << name;
        Input::PostTap(target->pixel);
        RunSeconds(seconds);
    }
    static bool ShowsText(std::string_view text) { return std::ranges::count(ui::VisibleTexts(), text) > 0; }
    template <class P>
    static bool IsShowing() {
        return PopupUIManager::Instance().IsShowing(typeid(P));
    }
    static int Gold() { return Player().Data().gold; }
    static int Sorts() { return Player().BoosterCount("SortBooster"); }
    // Null when the wrapper is absent and also when it is not an IPack, since dynamic_cast passes
    // a null pointer through.
    static const PData* Record(std::type_index wrapper) {
        const auto* pack = dynamic_cast<const IPack*>(GameDataCenter::Get(wrapper));
        return pack ? pack->PackRecord() : nullptr;
    }
};

TEST_F(SeasonalPacks, EachBubbleSellsItsPackWhichGrantsExactlyItsRowsOnceWhenThePurchaseCompletes) {
    SendAll();
    OpenHome();
    SaveShot("seasonal_bubbles");
    for (const Offer& offer : Offers()) {
        // Gold and boosters add up over the loop, so each round measures from its own start.
        const int gold = Gold(), sorts = Sorts();
        Press(offer.bubble);
        Press("BuyPack");
        // The new year's popup sells the first row alone.
        const bool firstRowOnly = offer.wrapper == typeid(WrapperNewYear);
        EXPECT_EQ(Gold(), gold + 5000) << offer.message << ": granted before the notice is closed";
        EXPECT_EQ(Sorts(), sorts + (firstRowOnly ? 0 : 3)) << offer.message;
        // Read from the saves and not from the wrapper: the count must already be stored while the
        // notice is still open.
        ASSERT_NE(LoadRecord<PData>(offer.key), std::nullopt);
        EXPECT_EQ(LoadRecord<PData>(offer.key)->buy, 1) << offer.message;
        Press("Great", 3);
        EXPECT_FALSE(CanTap(offer.bubble)) << offer.message << ": its bubble goes";
        EXPECT_EQ(Gold(), gold + 5000) << offer.message << ": the claim only shows it";
    }
    EXPECT_NE(GameDataCenter::Get<WrapperNewYear>(), nullptr) << "the new year pack stays until its end";
    for (const Offer& offer : Offers())
        if (offer.wrapper != typeid(WrapperNewYear)) EXPECT_EQ(Record(offer.wrapper), nullptr) << offer.message;

    const int gold = Gold();
    // The purchases above were completed, so a new start with its granters in place must find none
    // of them pending.
    Restart();
    WireGranters();
    IAPManager::Instance().GrantPending();
    EXPECT_EQ(Player().Data().gold, gold) << "nothing is owed";
}

TEST_F(SeasonalPacks, APaidPackWhoseGrantTheAppDidNotLiveToSeeIsGrantedOnceAtTheNextStart) {
    ASSERT_TRUE(Send("SCLunar"));
    OpenHome();
    Press("Lunar");
    // Tapped by hand because Press would run a whole second and let the grant arrive. The single
    // frame takes the payment and stops before the grant.
    const auto target = ui::FindTapTarget("BuyPack");
    ASSERT_TRUE(target);
    Input::PostTap(target->pixel);
    RunFrames(1);
    Restart();
    WireGranters();
    IAPManager::Instance().GrantPending();
    EXPECT_EQ(Gold(), 5000);
    EXPECT_EQ(Sorts(), 3);
    EXPECT_EQ(LoadRecord<LunarData>(WrapperLunar::Key())->buy, 1);
    // A second start shows that granting also settles the purchase. If it stayed pending, the gold
    // would reach 10000 here.
    Restart();
    WireGranters();
    IAPManager::Instance().GrantPending();
    EXPECT_EQ(Gold(), 5000);
}

TEST_F(SeasonalPacks, EachBubblePlaysItsOwnCycleOfClips) {
    SendAll();
    Scenes::Load(SceneNames::kHome);
    // OpenHome would use up 1.1 seconds and pass the first sample at 0.2, so the scene is loaded
    // here and given two frames.
    RunFrames(2);
    // Seconds after the home opens, and the clip each bubble then plays, or holds.
    const struct {
        double at;
        // An empty name means that no clip has played yet, as with the lunar bonus bubble up to 4
        // seconds. Names are compared exactly, and the bubbles do not all spell Appear with a
        // capital.
        const char *womenDay, *womenDayBonus, *lunar, *lunarBonus, *newYear;
    } cases[] = {
        {0.2, "idle", "idle", "idle", "", "appear"},       {4, "idle", "idle", "idle", "", "idle"},
        {9, "idle", "Appear", "Appear", "idle", "appear"}, {12, "idle", "idle", "idle", "idle", "idle"},
        {17, "idle2", "idle", "idle", "Appear", "idle"},
    };
    // The node's name is the button's plus Bubble, matched whole, so Lunar is not mistaken for
    // LunarBonus. The fallback text differs from an empty clip name, so a missing bubble fails
    // even where no clip is expected.
    const auto playing = [](const char* button) {
        for (const Animator* animator : Scenes::Root(SceneNames::kHome)->GetAllInChildren<Animator>())
            if (animator->GetNode().Name() == std::string(button) + "Bubble") return std::string(animator->Current());
        return std::string("no bubble");
    };
    double now = 0;
    for (const auto& c : cases) {
        // The times count from the opening of the home, so each round runs only the difference:
        // from 4 to 9 it runs 5 seconds.
        RunSeconds(c.at - now);
        now = c.at;
        EXPECT_EQ(playing("WomenDay"), c.womenDay) << c.at;
        EXPECT_EQ(playing("WomenDayBonus"), c.womenDayBonus) << c.at;
        EXPECT_EQ(playing("Lunar"), c.lunar) << c.at;
        EXPECT_EQ(playing("LunarBonus"), c.lunarBonus) << c.at;
        EXPECT_EQ(playing("NewYear"), c.newYear) << c.at;
    }
}

TEST_F(SeasonalPacks, ABrokenRecordIsRefusedWholeAndThePackStandsAsItWas) {
    const char* broken[] = {
        R"({"data": {"packVersion": 2, "endTime": 5})",
        R"({"data": {"endTime": -1, "primaryPackData": {"productId": "inapp_5_usd"}}})",
        R"({"data": {"primaryPackData": {"productId": "inapp_5_usd", "rewards": [{"name": "Gold", "amount": -5}]}}})",
        R"({"data": {"buy": "1", "primaryPackData": {"productId": "inapp_5_usd"}}})",
    };
    for (const Offer& offer : Offers()) {
        // A good record goes in first, so the checks after the loop can show that its end time and
        // its three rows survived the refusals.
        ASSERT_TRUE(Send(offer.message));
        for (const char* data : broken) {
            // OnData is not called: the refusal has to come from parsing or reading, before a
            // value can reach the live pack.
            EXPECT_THROW(VClientManager::Instance().Read(offer.message, Json::Parse(data)), JsonError)
                << offer.message << " " << data;
        }
        ASSERT_NE(Record(offer.wrapper), nullptr) << offer.message;
        EXPECT_EQ(Record(offer.wrapper)->endTime, 4102444800) << offer.message;
        EXPECT_EQ(Record(offer.wrapper)->primaryPackData.rewards.size(), 3u) << offer.message;
    }
}

TEST_F(SeasonalPacks, APackEndsAtItsEndTimeItsBubbleGoesAndAnEndAlreadyPastEndsItAtOnce) {
    // 90,000 seconds are 86,400 plus 3,600, which gives the 1d 1h expected below. The new year
    // pack is then sent again with the same version and sequence, and its nearer end is taken.
    for (const Offer& offer : Offers()) ASSERT_TRUE(Send(offer.message, WrapperTime::CurrentSecond() + 90'000));
    ASSERT_TRUE(Send("SCNewYear", WrapperTime::CurrentSecond() + 5));
    OpenHome();
    EXPECT_TRUE(ShowsText("1d 1h")) << "a day and an hour";
    // The last digit is left open because opening the home may use up part of the five seconds.
    EXPECT_THAT(ui::VisibleTexts(), Contains(testing::StartsWith("00:00:0")));
    SkipTime(5);
    EXPECT_EQ(GameDataCenter::Get<WrapperNewYear>(), nullptr);
    EXPECT_FALSE(CanTap("NewYear"));
    EXPECT_TRUE(CanTap("Lunar"));
    EXPECT_NE(LoadRecord<NewYearData>(WrapperNewYear::Key()), std::nullopt) << "its record stays";

    int ended = 0;
    Messenger::Subscribe<EndEventLunarBonus>(owner.Bind([&] { ++ended; }));
    ASSERT_TRUE(Send("SCLunarBonus", WrapperTime::CurrentSecond()));
    // No frame runs between the message and this check, so both the removal and the end event have
    // to happen inside OnData. Only the bubble gets time to go.
    EXPECT_EQ(GameDataCenter::Get<WrapperLunarBonus>(), nullptr) << "an end that is now ends it during its sync";
    EXPECT_EQ(ended, 1);
    RunSeconds(1);
    EXPECT_FALSE(CanTap("LunarBonus"));
}

TEST_F(SeasonalPacks, APlayerBelowAPacksLevelHasItNotInThisRunThoughItsRecordStays) {
    int ended = 0;
    Messenger::Subscribe<EndEventLunarBonus>(owner.Bind([&] { ++ended; }));
    ASSERT_TRUE(Send("SCLunar", 4102444800, 10));
    // The player is at level 12, so the pack for level 10 stays and this one for level 20 leaves.
    // Its wrapper is dropped without the end event, and the saved record remains.
    ASSERT_TRUE(Send("SCLunarBonus", 4102444800, 20));
    Settle();
    EXPECT_NE(GameDataCenter::Get<WrapperLunar>(), nullptr);
    EXPECT_EQ(GameDataCenter::Get<WrapperLunarBonus>(), nullptr);
    EXPECT_EQ(ended, 0) << "leaving for its level is no end";
    EXPECT_NE(LoadRecord<LunarDataBonus>(WrapperLunarBonus::Key()), std::nullopt);
    OpenHome();
    EXPECT_TRUE(CanTap("Lunar"));
    EXPECT_FALSE(CanTap("LunarBonus"));
}

TEST_F(SeasonalPacks, TheWomensDayGroupOpensOneLivePackAtRandomFromLevelFiveAfterThreeLevels) {
    ASSERT_TRUE(Send("SCWomenDayBonus"));
    auto& group = *GameDataCenter::Get<WrapperGroupWomenPack>();
    OpenHome();
    // The popup at a level's start needs level 5 and three completed levels, while the two at home
    // need the level alone. Level 5 with two completed levels therefore gives false and then true.
    const struct {
        int level, levelsComplete;
        bool startLevel, home;
    } cases[] = {{4, 3, false, false}, {5, 2, false, true}, {5, 3, true, true}, {30, 7, true, true}};
    for (const auto& c : cases) {
        SetLevel(c.level);
        FlowManager::LevelComplete = c.levelsComplete;
        EXPECT_EQ(group.ConditionStartLevelPopup(), c.startLevel) << c.level << " " << c.levelsComplete;
        EXPECT_EQ(group.ConditionLoginPopup(), c.home) << c.level;
        EXPECT_EQ(group.ConditionBackHomePopup(), c.home) << c.level;
    }
    // The count is a static of FlowManager, so without this the next test would begin with 7
    // completed levels.
    FlowManager::LevelComplete = 0;

    // Opens the pack that the group picks, notes its index and closes the popup again, so that the
    // next draw starts with none showing. Index 1 is the main pack and 2 the bonus.
    const auto shown = [&] {
        group.ActionShowPopup();
        RunSeconds(0.5);
        const int index = PopupWomenDay::Get().IndexPack();
        PopupWomenDay::Get().HidePopup();
        RunSeconds(0.2);
        return index;
    };
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shown(), 2) << "only the bonus pack is on sale";
    ASSERT_TRUE(Send("SCWomenDay"));
    std::set<int> indexes;
    // If both packs are equally likely, 30 draws miss one of them about once in 537 million runs,
    // so the check holds although the pick is random.
    for (int i = 0; i < 30; ++i) indexes.insert(shown());
    EXPECT_EQ(indexes, (std::set<int>{1, 2}));
}

TEST_F(SeasonalPacks, BoughtFromThePopupAWomensDayPackIsOffSaleAndTheGroupGoesWithTheLast) {
    ASSERT_TRUE(Send("SCWomenDay"));
    ASSERT_TRUE(Send("SCWomenDayBonus"));
    OpenHome();
    Press("WomenDay");
    EXPECT_TRUE(ShowsText("Pack 1"));
    EXPECT_GT(PopupWomenDay::Get().Offer().Saving(), 0) << "it looks worth its price";
    SaveShot("women_day_popup");
    Press("BuyPack");
    Press("Great", 3);
    // After a purchase from the popup, the pack is gone once its claim has been closed, and its
    // bubble with it. The group stays while one of its two packs is live.
    EXPECT_EQ(GameDataCenter::Get<WrapperWomenDay>(), nullptr);
    EXPECT_FALSE(CanTap("WomenDay"));
    EXPECT_NE(GameDataCenter::Get<WrapperWomenDayBonus>(), nullptr);
    EXPECT_NE(GameDataCenter::Get<WrapperGroupWomenPack>(), nullptr);

    Press("WomenDayBonus");
    EXPECT_TRUE(ShowsText("Pack 2"));
    Press("BuyPack");
    // Loaded from the saves before the claim is closed, so the count does not depend on the
    // wrapper, which is gone a moment later.
    EXPECT_EQ(LoadRecord<WomenDayBonusData>(WrapperWomenDayBonus::Key())->buy, 1);
    Press("Great", 3);
    EXPECT_EQ(GameDataCenter::Get<WrapperWomenDayBonus>(), nullptr);
    EXPECT_EQ(GameDataCenter::Get<WrapperGroupWomenPack>(), nullptr) << "both packs are gone";
    EXPECT_EQ(Gold(), 10000);
}

TEST_F(SeasonalPacks, BoughtFromABannerAPackStaysOnSaleAndOnlyItsBubbleGoes) {
    SendAll();
    OpenHome();
    std::vector<BannerKind> kinds = WomenDayBanners();
    std::ranges::copy(LunarBanners(), std::back_inserter(kinds));
    for (const BannerKind& kind : kinds) {
        // Cuts off the six letters of Banner: BannerLunar gives Lunar, the name of the bubble, and
        // BuyLunar is then the banner's own button.
        const std::string bubble = kind.name.substr(6);
        ASSERT_TRUE(CanTap(bubble));
        // The banner is placed on the screen layer by hand, so the test does not depend on what
        // would bring it up at home.
        BannerBase& banner =
            BannerBase::Template(kind, BannerFrom::Home).Instantiate<BannerBase>(SceneUi::Instance().ScreenLayer());
        RunFrames(2);
        if (kind.name == "BannerLunar") SaveShot("lunar_banner");
        const int gold = Gold();
        Press("Buy" + bubble);
        EXPECT_EQ(Gold(), gold + 5000) << kind.name;
        EXPECT_EQ(Record(kind.wrapper)->buy, 1) << kind.name;
        EXPECT_FALSE(CanTap(bubble)) << kind.name << ": its bubble goes at once";
        Press("Great", 3);
        // Unlike a purchase from the popup, closing the claim leaves the wrapper in place. A
        // missing bubble therefore does not mean that the pack is off sale.
        EXPECT_NE(GameDataCenter::Get(kind.wrapper), nullptr) << kind.name << ": still on sale";
        EXPECT_TRUE(banner.GetNode().IsActiveInScene()) << kind.name;
        // Removed before the next round, so that only one banner stands on the screen at a time.
        banner.GetNode().Destroy();
        RunFrames(1);
    }
    EXPECT_NE(GameDataCenter::Get<WrapperGroupWomenPack>(), nullptr) << "both packs are still on sale";
    // Loads the home anew, because a bubble hidden by the purchase could otherwise come back when
    // the screen is built again.
    Scenes::Load(SceneNames::kHome);
    RunSeconds(1.1);
    EXPECT_FALSE(CanTap("WomenDay")) << "a bought pack has no bubble";
}

TEST_F(SeasonalPacks, TheWomensDayPopupSaysTheOfferEndedAndClosesOnceBothPacksAreGone) {
    const struct {
        const char* ending;  // the pack shown, which ends first
        const char* other;   // null when only the shown pack was ever on sale
        bool closes;
    } cases[] = {{"WomenDay", nullptr, true}, {"WomenDayBonus", nullptr, true}, {"WomenDay", "WomenDayBonus", false}};
    for (const auto& c : cases) {
        // Wrappers left by the previous case would change which packs count as live, so the two
        // packs and their group are taken out first.
        GameDataCenter::Remove<WrapperWomenDay>().Remove<WrapperWomenDayBonus>().Remove<WrapperGroupWomenPack>();
        // Opening the home and pressing the bubble run 2.1 seconds, so a pack with 3 seconds to
        // live is still on sale when the popup is checked.
        ASSERT_TRUE(Send(std::string("SC") + c.ending, WrapperTime::CurrentSecond() + 3));
        if (c.other) ASSERT_TRUE(Send(std::string("SC") + c.other));
        // The main pack's bubble stands at home, and hears of its end before the popup does.
        OpenHome();
        Press(c.ending);
        ASSERT_TRUE(IsShowing<PopupWomenDay>()) << c.ending;
        SkipTime(3);
        // The popup gives up only when neither pack is left. In the third case the bonus pack is
        // still live, so the end of the shown pack brings no message and the popup stays open.
        EXPECT_EQ(ShowsText("Event ended!"), c.closes) << c.ending;
        RunSeconds(1.2);
        EXPECT_EQ(IsShowing<PopupWomenDay>(), !c.closes) << c.ending;
        EXPECT_EQ(GameDataCenter::Get<WrapperGroupWomenPack>() == nullptr, c.closes) << c.ending;
        // Only the case that keeps the popup open gets here with one showing; it is closed by hand
        // so that the next case begins without it.
        if (IsShowing<PopupWomenDay>()) PopupWomenDay::Get().OnClickBack();
        RunSeconds(5);  // the word fades
    }
}

TEST_F(SeasonalPacks, TheLunarPopupClosesOnTheEndOfEitherPack) {
    ASSERT_TRUE(Send("SCLunar"));
    // The pack that ends is not the one shown. The women's day popup would stay open while one
    // pack is left, but this one closes on either end.
    ASSERT_TRUE(Send("SCLunarBonus", WrapperTime::CurrentSecond() + 3));
    OpenHome();
    Press("Lunar");
    EXPECT_TRUE(ShowsText("Lunar New Year 1"));
    SaveShot("lunar_popup");
    SkipTime(3);
    EXPECT_TRUE(ShowsText("Event ended!"));
    RunSeconds(1.2);
    EXPECT_FALSE(IsShowing<PopupLunar>()) << "though the pack it showed is on sale";
}

TEST_F(SeasonalPacks, TheNewYearPopupOffersTheFirstRowAndKeepsWhatItReadFirst) {
    ASSERT_TRUE(Send("SCNewYear"));
    OpenHome();
    Press("NewYear");
    ASSERT_TRUE(IsShowing<PopupNewYear>());
    // Three rows were sent, but the popup makes a widget for the first alone, which is also the
    // only row it sells.
    ASSERT_EQ(PopupNewYear::Get().Offer().RewardWidgets().size(), 1u);
    EXPECT_EQ(PopupNewYear::Get().Offer().RewardWidgets()[0]->TextAmount->GetText(), "5000") << "a plain number";
    EXPECT_EQ(PopupNewYear::Get().Offer().Saving(), 0) << "the price alone, no saving";
    EXPECT_EQ(PopupNewYear::Get().ShownProduct(), "inapp_5_usd");
    SaveShot("new_year_popup");
    PopupNewYear::Get().OnClickBack();
    RunSeconds(0.5);

    // Higher in version and sequence and with another product and amount, so if the popup still
    // shows the first product, it is using what it read earlier.
    const std::string later = R"({"data": {"id": 405, "sequence": 9, "endTime": 4102444800, "packVersion": 2,
        "buy": 0, "primaryPackData": {"productId": "inapp_10_usd", "levelUnlock": 1,
                                      "rewards": [{"name": "Gold", "amount": 9000}]}}})";
    // Read directly because Send always fills in the same product, version and sequence.
    VClientManager::Instance().Read("SCNewYear", Json::Parse(later))->OnData();
    Press("NewYear");
    EXPECT_EQ(PopupNewYear::Get().ShownProduct(), "inapp_5_usd");
    Press("BuyPack");
    // 9000 here would mean that the later message had changed the offer between showing it and
    // paying for it.
    EXPECT_EQ(Gold(), 5000) << "what was shown is what is granted";
    Press("Great", 3);
    EXPECT_FALSE(IsShowing<PopupNewYear>());
    // The wrapper is still there after the claim, and the purchase is counted on it although a
    // later message came in between.
    EXPECT_EQ(GameDataCenter::Get<WrapperNewYear>()->data->buy, 1);
}

}  // namespace
}  // namespace lanehop
