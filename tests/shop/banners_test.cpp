/*
 * Drives the class packs from server message to purchase. JSON read by the client manager becomes
 * wrappers in GameDataCenter, templates turn those into banners, lists, carousels or a popup, and
 * the tests tap, drag or let time pass on them while a scripted store answers. The banner tables,
 * the two template lists and the granters are process-wide, so the fixture fills them before a
 * test and empties them after it. Packs have to be sent and settled before a list or carousel that
 * should show them is built. The second fixture adds the home scene, where the same packs are
 * reached through a bubble.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/input/input_lock.h"
#include "engine/io/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "home/bubbles/home_event_manager.h"
#include "home/home_scene.h"
#include "net/session/v_client_manager.h"
#include "player/player_test.h"
#include "player/records/record_rules.h"
#include "sdk/facade/vocabulary.h"
#include "shop/banners/banner_carousels.h"
#include "shop/packs/class_packs/class_banners.h"
#include "shop/packs/class_packs/class_packs.h"
#include "shop/packs/class_packs/e_bubble_great_pack.h"
#include "shop/packs/class_packs/popup_great_pack.h"
#include "shop/packs/pack_purchase.h"
#include "shop/packs/pack_purchase_counter.h"
#include "support/picture.h"
#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {
namespace {

using testing::Contains;
using testing::Not;

/// The six class packs, as the app wires them: messages, granters, templates and lists.
class Banners : public PlayerTest {
protected:
    // The player starts at level 5, and purchases are counted under that level until a test
    // changes it. A pack with levelUnlock 1 is open to this player and one with 10 is locked.
    Banners() : PlayerTest(5) {
        Scenes::Register("Test", [](Node& root) { SceneUi::AddTo(root); });
        SceneUi::AddTo(Root());
        Wire();
        VClientManager::Instance()
            .Register<SCEconomyClass, SCReclinerClass, SCSleeperClass, SCDeluxeClass, SCVipClass, SCPresidentClass>();
        VClientManager::Instance().SetRecordRules(GameRecordRules());
        BannerTables& tables = BannerTables::Instance();
        for (const BannerKind& kind : ClassBanners()) {
            // The two templates of a kind differ in where they say they were opened from: Home in
            // the lists, PopupContinue in the popups. A test below tells by that mark whether a
            // list set the origin itself or left the template's own.
            BannerSO::Named(BannerSO::kLists).Banners[kind.wrapper] = BannerBase::Template(kind, BannerFrom::Home);
            BannerSO::Named(BannerSO::kPopups).Banners[kind.wrapper] =
                BannerBase::Template(kind, BannerFrom::PopupContinue);
            tables.outOfLevel.push_back(kind.wrapper);
        }
        // A group is a function that returns its types, not a stored list. This default group 0
        // holds all six classes, and Carousel throws it away before it installs its own.
        tables.inLevelGroups[0] = [] {
            BannerTables::Types types;
            for (const BannerKind& kind : ClassBanners()) types.push_back(kind.wrapper);
            return types;
        };
    }
    // What the constructor filled outlives the fixture. The table of banners out of a level is
    // filled with push_back, so without this reset a second test would find twelve entries there
    // and not six.
    ~Banners() override {
        for (const BannerKind& kind : ClassBanners()) IAPManager::SetGranter(kind.why, {});
        BannerTables::Instance() = {};
        BannerSO::Named(BannerSO::kLists) = {};
        BannerSO::Named(BannerSO::kPopups) = {};
    }

    // Kept apart from the constructor so that a test can call it again after Restart, before it
    // asks for pending grants.
    static void Wire() { PackClassExtension::SetGranters(); }

    /// A class pack from the server, as "SCEconomyClass" and its kin bring it.
    static void Send(std::string_view message, std::string_view product, std::string_view rewards,
                     int levelUnlock = 1) {
        // The doubled braces are fmt's escapes for single ones, while the rewards go in as they
        // are, so callers write them as plain JSON objects parted by commas. Every message has
        // packVersion 1 and buy 0, whatever the device has counted, which is what the purchase
        // test needs when it sends a pack again.
        const std::string data = fmt::format(
            R"({{"data": {{"id": 4, "sequence": 1, "endTime": 4102444800, "packVersion": 1, "buy": 0,
                 "primaryPackData": {{"productId": "{}", "levelUnlock": {}, "rewards": [{}]}}}}}})",
            product, levelUnlock, rewards);
        // What Read returns is used unchecked, so the message has to be one of the names
        // registered in the constructor.
        VClientManager::Instance().Read(message, Json::Parse(data))->OnData();
    }
    // The amounts of the economy pack matter to the tests: its 1500 gold is checked after a
    // purchase, and its one sort and one shuffle are the two icons that float up in the great-pack
    // popup.
    static void SendAll() {
        Send("SCEconomyClass", "inapp_2_usd", R"({"name": "Gold", "amount": 1500}, {"name": "Sort", "amount": 1},
                                                {"name": "Shuffle", "amount": 1})");
        Send("SCReclinerClass", "inapp_5_usd", R"({"name": "Gold", "amount": 3000}, {"name": "Sort", "amount": 2},
                                                 {"name": "Shuffle", "amount": 2}, {"name": "Vip", "amount": 1})");
        Send("SCSleeperClass", "inapp_10_usd", R"({"name": "Gold", "amount": 6000}, {"name": "Sort", "amount": 3},
                                                 {"name": "Shuffle", "amount": 3}, {"name": "Vip", "amount": 2},
                                                 {"name": "UnlimitedLive", "amount": 3600})");
        Send("SCDeluxeClass", "inapp_20_usd", R"({"name": "Gold", "amount": 12000}, {"name": "Sort", "amount": 5},
                                                {"name": "Shuffle", "amount": 5}, {"name": "Vip", "amount": 3},
                                                {"name": "Merge", "amount": 3}, {"name": "UnlimitedLive", "amount": 7200})");
        Send("SCVipClass", "inapp_50_usd", R"({"name": "Gold", "amount": 30000}, {"name": "Sort", "amount": 10},
                                             {"name": "Shuffle", "amount": 10}, {"name": "Vip", "amount": 6},
                                             {"name": "Merge", "amount": 6}, {"name": "SlotBooster", "amount": 5},
                                             {"name": "UnlimitedLive", "amount": 21600})");
        Send("SCPresidentClass", "inapp_100_usd",
             R"({"name": "Gold", "amount": 70000}, {"name": "Slot", "amount": 7200},
                                                    {"name": "Sort", "amount": 20}, {"name": "Shuffle", "amount": 20},
                                                    {"name": "Vip", "amount": 12}, {"name": "Merge", "amount": 12},
                                                    {"name": "SlotBooster", "amount": 10},
                                                    {"name": "UnlimitedLive", "amount": 86400})");
        Settle();
    }

    static ui::Node& Screen() { return SceneUi::Instance().ScreenLayer(); }
    // The wrapper has to belong to one of the class banners, because the search result is
    // dereferenced without a check for the end.
    static BannerBase& Spawn(std::type_index wrapper, BannerFrom from, Node& parent = Screen()) {
        const auto kind = std::ranges::find(ClassBanners(), wrapper, &BannerKind::wrapper);
        return BannerBase::Template(*kind, from).Instantiate<BannerBase>(parent);
    }
    /// A class banner on the screen, started.
    static BannerBase& Shown(std::type_index wrapper, BannerFrom from = BannerFrom::Shop) {
        BannerBase& banner = Spawn(wrapper, from);
        RunFrames(2);
        return banner;
    }
    /// The amounts it shows, slot by slot.
    static std::vector<std::string> Shown(const BannerBase& banner) {
        std::vector<std::string> slots;
        for (const UIReward* reward : banner.uiRewards)
            if (reward->GetNode().IsActiveInScene()) slots.push_back(reward->TextAmount->GetText());
        return slots;
    }
    /// A carousel in a level popup's slot, over these groups of the in-level table.
    static RandomBannerController& Carousel(std::vector<std::pair<int, BannerTables::Types>> groups, int priority,
                                            int except = -1) {
        // The table is emptied first, or the fixture's group 0 with all six classes would stay
        // among the choices whenever a test gives no group 0 of its own.
        auto& table = BannerTables::Instance().inLevelGroups;
        table.clear();
        // The types are captured by copy because the groups are a parameter and are gone when this
        // returns, while the table goes on calling the function.
        for (auto& [number, types] : groups)
            table[number] = BannerTables::Group(GlobalHost().Bind([types] { return types; }));
        auto& carousel = ui::AddNode(Screen(), "PackSlot")
                             .Size(1000, 360)
                             .Add<RandomBannerController>(BannerFrom::PopupContinue, priority, except);
        RunFrames(2);
        return carousel;
    }
    static bool ShowsText(std::string_view text) { return std::ranges::count(ui::VisibleTexts(), text) > 0; }
    /// A finger across the screen, in canvas points.
    static void Drag(Vec2 from, Vec2 to) {
        using Phase = Input::PointerEvent::Phase;
        // Each event gets a frame of its own, so the canvas sees a finger that moves and not one
        // jump. From x 300 to -100 the ten moves are 40 points apart: 260, 220 and so on down to
        // -100. The half second after the release leaves time for the page to slide.
        const auto touch = [](Phase phase, Vec2 point) {
            Input::Post(Input::PointerEvent{phase, ui::CanvasToScreen(point)});
            RunFrames(1);
        };
        touch(Phase::Down, from);
        for (int i = 1; i <= 10; ++i) touch(Phase::Move, Lerp(from, to, i / 10.f));
        touch(Phase::Up, to);
        RunSeconds(0.5);
    }
    // The result tells whether something tappable was found, not whether the tap did anything.
    // Tests therefore use a false to show that a button is gone or disabled. A frame runs in both
    // cases.
    static bool Tap(std::string_view nameOrLabel) {
        const auto target = ui::FindTapTarget(nameOrLabel);
        if (target) Input::PostTap(target->pixel);
        RunFrames(1);
        return target.has_value();
    }
};

TEST_F(Banners, ABannerShowsTheRewardsItHasASlotForAndASlotOnceHiddenStaysSo) {
    // Five rewards give two texts: 200 gold and one sort have slots, the Slot reward has an amount
    // of 0 and is hidden, and Live and Hat have no place on this banner.
    Send("SCEconomyClass", "inapp_2_usd",
         R"({"name": "Gold", "amount": 200}, {"name": "Slot", "amount": 0}, {"name": "Sort", "amount": 1},
            {"name": "Live", "amount": 2}, {"name": "Hat", "amount": 9})");
    Settle();
    BannerBase& banner = Shown(typeid(WrapperEconomyClass));
    EXPECT_THAT(Shown(banner), testing::ElementsAre("200", "x1"));
    EXPECT_EQ(banner.t_Price->GetText(), "$1.99");

    // The second message changes gold to 300, brings a Slot of 3600 and leaves out Sort. The
    // banner takes the gold alone: the slot hidden earlier does not come back, and the sort keeps
    // its old x1.
    Send("SCEconomyClass", "inapp_2_usd", R"({"name": "Gold", "amount": 300}, {"name": "Slot", "amount": 3600})");
    Settle();
    EXPECT_THAT(Shown(banner), testing::ElementsAre("300", "x1")) << "the slot and the sort keep what they had";
}

TEST_F(Banners, APurchaseIsGrantedAtOnceAndItsClaimOnlyShowsIt) {
    SendAll();
    int announced = 0;
    // Subscribed before the purchase, so that the count of 1 below covers every announcement it
    // causes.
    Messenger::Subscribe<PackClassExtension::BuyPack>(owner.Bind([&] { ++announced; }));
    Shown(typeid(WrapperEconomyClass));
    phone.storeScript.answer = StoreScript::Answer::Buy;
    ASSERT_TRUE(Tap("BuyEconomyClass"));
    RunSeconds(1);
    EXPECT_EQ(Player().Data().gold, 1500) << "granted before the notice is closed";
    EXPECT_EQ(GameDataCenter::Get<WrapperEconomyClass>()->data->buy, 1);
    EXPECT_EQ(announced, 1);
    const StarterPackCheckBuyPack counted = StarterPackManager::GetBuyCount();
    EXPECT_EQ(std::pair(counted.level, counted.count), std::pair(5, 1));

    // Closing the notice starts the claim, which locks input while it plays. The gold is compared
    // again afterwards, because a claim that granted as well would leave 3000 and not 1500.
    ASSERT_TRUE(Tap("Great"));
    EXPECT_TRUE(InputLock::IsLocked()) << "the claim";
    EXPECT_TRUE(RunUntil([] { return !InputLock::IsLocked(); }, 3));
    EXPECT_EQ(Player().Data().gold, 1500);
    EXPECT_NE(GameDataCenter::Get<WrapperEconomyClass>(), nullptr) << "a class pack is never used up";

    // Paid again, and the app died before it heard: the grant and both counts come at the next start.
    ASSERT_TRUE(Tap("BuyEconomyClass"));
    RunFrames(1);
    Restart();
    // The granters have to be in place before GrantPending runs, since they are what turns a
    // pending purchase into rewards and counts.
    Wire();
    IAPManager::Instance().GrantPending();
    EXPECT_EQ(Player().Data().gold, 3000);
    EXPECT_EQ(StarterPackManager::GetBuyCount().count, 2);
    // No message has come since the restart, so the count is read from the saved record and not
    // from a wrapper.
    EXPECT_EQ(LoadRecord<EconomyClassData>(WrapperEconomyClass::Key())->buy, 2);
    Send("SCEconomyClass", "inapp_2_usd", R"({"name": "Gold", "amount": 1500})");
    EXPECT_EQ(GameDataCenter::Get<WrapperEconomyClass>()->data->buy, 2)
        << "the server's copy, of the same version, had heard of none: it is older, and the device's count stands";
    // The same message a second time shows that reading the server's copy does not add to the
    // count: it stays at 2 however often the pack arrives.
    Send("SCEconomyClass", "inapp_2_usd", R"({"name": "Gold", "amount": 1500})");
    EXPECT_EQ(GameDataCenter::Get<WrapperEconomyClass>()->data->buy, 2) << "counted once";
}

TEST_F(Banners, BannerPurchasesAreCountedForTheLevelTheyWereMadeAt) {
    EXPECT_EQ(StarterPackManager::GetBuyCount().level, 5);
    EXPECT_EQ(Prefs::GetString(StarterPackManager::kKey), R"({"level":5,"count":0})") << "stored at the first read";
    // The count belongs to one level. Two purchases at level 12 give 1 and 2, and the first at
    // level 13 starts again at 1.
    const struct {
        int level, expectedLevel, expectedCount;
    } purchases[] = {{12, 12, 1}, {12, 12, 2}, {13, 13, 1}};
    for (const auto p : purchases) {
        SetLevel(p.level);
        StarterPackManager::BuyRandomPack();
        const StarterPackCheckBuyPack counted = StarterPackManager::GetBuyCount();
        EXPECT_EQ(std::pair(counted.level, counted.count), std::pair(p.expectedLevel, p.expectedCount)) << p.level;
    }
    // A lone brace is not valid JSON. The count then reads as 0, but unlike the first read of a
    // missing value this one must not write its default over what is stored.
    Prefs::SetString(StarterPackManager::kKey, "{");
    EXPECT_EQ(StarterPackManager::GetBuyCount().count, 0);
    EXPECT_EQ(Prefs::GetString(StarterPackManager::kKey), "{") << "what cannot be read is left for a rescue";
}

TEST_F(Banners, TheListShowsLivePacksInItsOrderAndLockedOrLateOnesAfterThem) {
    // Sent in another order than the list shows them, so that the order checked below can't come
    // from the order of arrival. The recliner pack opens at level 10, and the player is at 5.
    Send("SCSleeperClass", "inapp_10_usd", R"({"name": "Gold", "amount": 6000})");
    Send("SCReclinerClass", "inapp_5_usd", R"({"name": "Gold", "amount": 3000})", 10);
    Send("SCEconomyClass", "inapp_2_usd", R"({"name": "Gold", "amount": 1500})");
    Settle();
    ui::Node& column = ui::AddColumn(Screen(), 40).Named("PackBanners");
    kit::Label(column, "Header");
    auto& list = column.Add<MyBannerController>(BannerFrom::Shop);
    // Inactive children are skipped, because a banner whose pack is gone stays in the column and
    // is merely switched off. The label's node is named Text; Header is what it says.
    const auto names = [&] {
        std::vector<std::string> shown;
        for (const Node* child : column.Children())
            if (child->IsActive()) shown.push_back(child->Name());
        return shown;
    };
    // The locked one is not spawned with the list, but found by the check that follows it at once.
    EXPECT_THAT(names(),
                testing::ElementsAre("Text", "BannerEconomyClass", "BannerSleeperClass", "BannerReclinerClass"));
    // Banners spawned with the list are told that they open from the shop. The locked one comes by
    // the later check, which leaves its template's origin alone, and so the two marks differ.
    EXPECT_EQ(column.Child(1).Get<SetBannerOpenFrom>()->BannerFrom, BannerFrom::Shop);
    EXPECT_EQ(column.Child(3).Get<SetBannerOpenFrom>()->BannerFrom, BannerFrom::Home) << "the template's own";
    // Removing the wrapper does not change the column by itself here; the update called next is
    // what hides the banner.
    GameDataCenter::Remove<WrapperEconomyClass>();
    list.UpdateBannerActive();
    EXPECT_THAT(names(), testing::ElementsAre("Text", "BannerSleeperClass", "BannerReclinerClass"));
}

TEST_F(Banners, APackThatAPurchaseUsesUpIsWithdrawnOnceItsClaimIsOverAndAClassPackNever) {
    SendAll();
    // A copy of the first class, the economy one, is turned into a limited pack that is used up
    // after one purchase. Its condition reads the wrapper without a null check, so it may be asked
    // only while the pack exists.
    BannerKind once = ClassBanners().front();
    once.unlimited = false;
    once.conditionLimited = [] { return GameDataCenter::Get<WrapperEconomyClass>()->data->buy >= 1; };
    // This replaces the economy template in the lists and leaves the other five unlimited. It has
    // to happen before the controller is added, which spawns its banners from these templates.
    BannerSO::Named(BannerSO::kLists).Banners[once.wrapper] = BannerBase::Template(once, BannerFrom::Home);
    ui::Node& column = ui::AddColumn(Screen(), 40);
    kit::Label(column, "Header");
    column.Add<MyBannerController>(BannerFrom::Shop);
    RunFrames(2);
    int refreshed = 0;
    Messenger::Subscribe<SliderExtension::RefreshSlider>(owner.Bind([&] { ++refreshed; }));

    phone.storeScript.answer = StoreScript::Answer::Buy;
    // Both packs go through the same steps, so the limit is the difference between them. Input has
    // to be unlocked again before the next tap, and by then the claim is over, which is when a
    // used-up pack is withdrawn.
    for (const char* buy : {"BuyEconomyClass", "BuyReclinerClass"}) {
        ASSERT_TRUE(Tap(buy));
        RunSeconds(1);
        ASSERT_TRUE(Tap("Great"));
        ASSERT_TRUE(RunUntil([] { return !InputLock::IsLocked(); }, 3));
    }
    EXPECT_EQ(GameDataCenter::Get<WrapperEconomyClass>(), nullptr);
    EXPECT_FALSE(column.Find("BannerEconomyClass")->IsActive());
    EXPECT_TRUE(column.Find("BannerReclinerClass")->IsActive());
    // Two purchases but one refresh: the withdrawal of the economy pack asks for it, and the
    // recliner pack, which stays, does not.
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(LoadRecord<EconomyClassData>(WrapperEconomyClass::Key())->buy, 1) << "its record stays";
}

TEST_F(Banners, ACarouselShowsItsGroupOfChoiceOrElseAnotherLiveOne) {
    // Group 0 has the economy and recliner packs, group 2 the sleeper and group 4 the deluxe. In
    // the second case nothing in group 0 is live and group 4 is excluded, so the choice falls on
    // 2. In the third the deluxe alone is live, in the excluded group: the index falls back to 0,
    // yet the carousel is still shown.
    const BannerTables::Types first{typeid(WrapperEconomyClass), typeid(WrapperReclinerClass)};
    const BannerTables::Types revival{typeid(WrapperSleeperClass)}, boosters{typeid(WrapperDeluxeClass)};
    const struct {
        std::vector<const char*> live;
        int priority, except, chosen;
        bool shown;
    } cases[] = {
        {{"SCSleeperClass", "SCEconomyClass"}, 2, -1, 2, true},
        {{"SCSleeperClass", "SCDeluxeClass"}, 0, 4, 2, true},
        // Nothing of the group it falls back on is live, but another group is.
        {{"SCDeluxeClass"}, 0, 4, 0, true},
        {{}, 2, -1, 0, false},
    };
    for (const auto& c : cases) {
        // A fresh start drops the packs of the case before, which would otherwise still count as
        // live.
        Restart();
        for (const char* message : c.live) Send(message, "inapp_2_usd", R"({"name": "Gold", "amount": 100})");
        Settle();
        // The choice may be random, so it is drawn five times, with a new carousel for each draw.
        for (int draw = 0; draw < 5; ++draw) {
            auto& carousel = Carousel({{0, first}, {2, revival}, {4, boosters}}, c.priority, c.except);
            EXPECT_EQ(carousel.RandomIndexGroup(), c.chosen) << c.live.size() << " live, priority " << c.priority;
            EXPECT_EQ(carousel.GetNode().Find("Carousel")->IsActive(), c.shown) << c.live.size() << " live";
            // Destroyed so that the next draw does not share the screen with this carousel.
            carousel.GetNode().Destroy();
        }
    }
}

TEST_F(Banners, ACarouselPagesByArrowsAndDragsAndSlidesByItselfBackAndForth) {
    SendAll();
    auto& carousel =
        Carousel({{0, {typeid(WrapperEconomyClass), typeid(WrapperReclinerClass), typeid(WrapperSleeperClass)}}}, 0);
    EXPECT_TRUE(ShowsText("1/3"));
    SaveShot("banners_carousel");
    // The first change is due after 3 + 10 = 13 seconds. The checks at 12.5 and 13.5 lie on both
    // sides of it, and the later ones, 10 seconds apart, each fall about half a second after a
    // change.
    RunSeconds(12.5);
    EXPECT_TRUE(ShowsText("1/3")) << "3 s, and then 10 without a change";
    RunSeconds(1);
    EXPECT_TRUE(ShowsText("2/3"));
    // After the last page the direction turns round and does not wrap: 2, 3, 2, 1 and then 2
    // again.
    for (const char* page : {"3/3", "2/3", "1/3", "2/3"}) {
        RunSeconds(10);
        EXPECT_TRUE(ShowsText(page)) << page;
    }

    // A drag of 40 points leaves the page where it is, while one of 400 to the left goes on to the
    // next.
    Drag({100, 0}, {140, 0});
    EXPECT_TRUE(ShowsText("2/3")) << "too short a drag";
    Drag({300, 0}, {-100, 0});
    EXPECT_TRUE(ShowsText("3/3"));
    EXPECT_FALSE(Tap("NextPack")) << "no way on from the last page";
    ASSERT_TRUE(Tap("PreviousPack"));
    // Nine seconds is less than the full wait, so the page holds only if the tap on the arrow
    // restarted the clock.
    RunSeconds(9);
    EXPECT_TRUE(ShowsText("2/3")) << "each change starts the 10 s again";

    ASSERT_TRUE(Tap("NextPack"));
    // The carousel stands on page 3 of 3 when its last banner is switched off. The refresh then
    // has to bring both numbers down, the page as well as the count.
    carousel.GetNode().Find("Carousel/Window/Banners/BannerSleeperClass")->SetActive(false);
    Messenger::Send<SliderExtension::RefreshSlider>();
    RunFrames(2);
    EXPECT_TRUE(ShowsText("2/2")) << "the page stays within the banners left";
}

TEST_F(Banners, ACarouselOfOneBannerNeitherPagesNorCounts) {
    SendAll();
    Carousel({{0, {typeid(WrapperEconomyClass)}}}, 0);
    EXPECT_FALSE(ShowsText("1/1"));
    EXPECT_FALSE(Tap("NextPack"));
    Drag({300, 0}, {-100, 0});
    // Longer than the 3 + 10 + 10 seconds in which a carousel with several banners would have
    // changed twice. The single banner can still be bought from afterwards.
    RunSeconds(30);
    EXPECT_TRUE(ui::FindTapTarget("BuyEconomyClass").has_value());
}

TEST_F(Banners, EveryClassLooksWorthItsPrice) {
    SendAll();
    ui::Node& column = ui::AddColumn(Screen(), 70).At(0, 60);
    // The last class is left out by comparing addresses, which works because both sides refer to
    // elements of the same list.
    for (const BannerKind& kind : ClassBanners())
        if (&kind != &ClassBanners().back()) Spawn(kind.wrapper, BannerFrom::Shop, column).GetNode().SetActive(true);
    RunSeconds(0.5);
    SaveShot("banners_classes");
    EXPECT_THAT(ui::VisibleTexts(), Contains("$1.99"));
}

/// The class packs at home: the bubble, and the great-pack popup.
class GreatPack : public Banners {
protected:
    // The base constructor has already set up packs and templates when this runs. The bubble is
    // filed under the wrapper of the whole group, not under one of the six classes.
    GreatPack() {
        Scenes::Register(SceneNames::kHome, BuildHomeScene);
        HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperGroupClassPack)] = {EBubbleGreatPack::Template()};
    }
    ~GreatPack() override { HomeBubbleScriptable::Instance() = {}; }

    static void OpenHome() {
        Scenes::Load(SceneNames::kHome);
        RunSeconds(1.1);
    }
    static bool CanTap(std::string_view name) { return ui::FindTapTarget(name).has_value(); }
    static PopupGreatPack& Popup() { return PopupGreatPack::Get(); }
};

TEST_F(GreatPack, ItOpensFromItsBubbleAndShowsAPurchaseArrivingAtHome) {
    SendAll();
    OpenHome();
    ASSERT_TRUE(Tap("GreatPack"));
    RunSeconds(1);
    ASSERT_TRUE(Popup().IsShowing());
    EXPECT_TRUE(ShowsText("1/6"));
    SaveShot("great_pack_popup");

    phone.storeScript.answer = StoreScript::Answer::Buy;
    ASSERT_TRUE(Tap("BuyEconomyClass"));
    RunSeconds(1);
    ASSERT_TRUE(Tap("Great"));
    // Long enough for the claim to be under way and short enough that the icons are still in the
    // air. The economy pack's third reward, the gold, is not among them.
    RunSeconds(0.35);
    EXPECT_EQ(Popup().FloatingIcons().size(), 2u) << "the sort and the shuffle float up over the popup";
    SaveShot("great_pack_claim");
    // The handles are copied before the popup hides, since hiding empties its own list. They can
    // still be followed afterwards because the icons are switched off for reuse and not destroyed.
    const std::vector<Handle<UIReward>> afloat = Popup().FloatingIcons();
    Popup().HidePopup();
    EXPECT_TRUE(Popup().FloatingIcons().empty());
    for (const Handle<UIReward>& icon : afloat) EXPECT_FALSE(icon->GetNode().IsActive()) << "back in the pool";
    RunSeconds(3);
    EXPECT_THAT(ui::VisibleTexts(), Contains("1 500")) << "the gold has reached the home counter";
    // Hiding the popup in the middle of the claim costs the player nothing: the sort is there all
    // the same.
    EXPECT_EQ(Player().BoosterCount("SortBooster"), 1);
}

TEST_F(GreatPack, TheGroupOffersThePopupFromLevelOneAndTheBubbleGoesOnceEveryClassIsBought) {
    SendAll();
    // The group wrapper is there once the classes have been sent. It is withdrawn at the end of
    // this test, so the reference must not be used after that.
    auto& group = *GameDataCenter::Get<WrapperGroupClassPack>();
    EXPECT_TRUE(group.ConditionLoginPopup() && group.ConditionBackHomePopup());
    OpenHome();
    group.ActionShowPopup();
    RunSeconds(0.5);
    EXPECT_TRUE(Popup().IsShowing());
    Popup().OnClickBack();
    RunSeconds(0.5);

    // Does by hand what a purchase does to the count, without store or rewards. The message has to
    // follow the count, because it is what makes the bubble look again.
    const auto buy = [](IPack& pack) {
        pack.ModifyBuyPack();
        Messenger::Send<PackClassExtension::BuyPack>();
    };
    buy(*GameDataCenter::Get<WrapperEconomyClass>());
    // The economy pack is bought twice on purpose. After the sleeper, deluxe and VIP packs that
    // makes six purchases but five classes, so a plain count of purchases would take the bubble
    // away too early.
    buy(*GameDataCenter::Get<WrapperEconomyClass>());
    buy(*GameDataCenter::Get<WrapperReclinerClass>());
    buy(*GameDataCenter::Get<WrapperSleeperClass>());
    buy(*GameDataCenter::Get<WrapperDeluxeClass>());
    buy(*GameDataCenter::Get<WrapperVipClass>());
    EXPECT_TRUE(CanTap("GreatPack")) << "one class is left";
    buy(*GameDataCenter::Get<WrapperPresidentClass>());
    EXPECT_FALSE(CanTap("GreatPack"));
    EXPECT_TRUE(PackClassExtension::AllPackBought());

    // A class that is missing while others are live counts as not bought. With all six gone the
    // answer is true again, so missing packs are judged differently depending on whether any are
    // left.
    GameDataCenter::Remove<WrapperPresidentClass>();
    EXPECT_FALSE(PackClassExtension::AllPackBought()) << "one the server has not sent";
    for (const BannerKind& kind : ClassBanners()) GameDataCenter::Remove(kind.wrapper);
    EXPECT_TRUE(PackClassExtension::AllPackBought());
    EXPECT_EQ(GameDataCenter::Get<WrapperGroupClassPack>(), nullptr) << "nothing left to offer";
}

}  // namespace
}  // namespace lanehop
