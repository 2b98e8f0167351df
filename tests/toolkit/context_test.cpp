/*
 * Checks the three ways in which parts of the game find each other: the registry of objects, the
 * messenger and the singletons. It also covers number formatting and enum parsing. The tests lean
 * on frame boundaries, since removed objects and surplus singletons live on until a frame has run,
 * and on the order of creation and subscription.
 */
#include <gmock/gmock.h>

#include "toolkit/context/context_extension.h"
#include "toolkit/context/enum_extension.h"
#include "toolkit/context/singleton.h"
#include "toolkit/toolkit_test.h"

namespace lanehop {
namespace {

using testing::ElementsAre;

struct IBanner {
    virtual ~IBanner() = default;
};

struct Feature : Object, IInitialize, IBanner {
    // Adds 1 only if the registry already returns this very object during its own initialisation.
    // A final count of 1 thus means initialised once, and after being registered.
    void OnInitialize() override { initialised += &GameDataCenter::GetOrCreate<Feature>() == this; }
    int initialised = 0;
};
struct Pack : Object, IBanner {};

using Registry = ToolkitTest;

TEST_F(Registry, MakesAnObjectOnceAndListsThemOldestFirst) {
    EXPECT_EQ(GameDataCenter::Get<Feature>(), nullptr);
    Pack& pack = GameDataCenter::GetOrCreate<Pack>();
    Feature& feature = GameDataCenter::GetOrCreate<Feature>();
    EXPECT_EQ(&GameDataCenter::GetOrCreate<Feature>(), &feature);
    EXPECT_EQ(feature.initialised, 1);
    EXPECT_THAT(GameDataCenter::All<IBanner>(), ElementsAre(&pack, &feature));

    EXPECT_EQ(GameDataCenter::By("other").Get<Pack>(), nullptr);
    EXPECT_EQ(GameDataCenter::Get<Pack>(), &pack) << "a tag holds for one call";
}

TEST_F(Registry, ARemovedObjectLivesToTheEndOfTheFrameAndStillSaves) {
    const Handle feature = GameDataCenter::GetOrCreate<Feature>();
    bool saved = false;
    // The save is queued now and bound to the object, so it runs only if the object is still alive
    // when its turn comes.
    DoAllTheSameThingOneTime::DoAction("Save", {}, feature->Bind([&] { saved = true; }));

    // No Pack was ever made here, and removing it is harmless.
    GameDataCenter::Remove<Feature>().Remove<Pack>();
    EXPECT_EQ(GameDataCenter::Get<Feature>(), nullptr);
    EXPECT_TRUE(feature);
    RunFrames(1);
    EXPECT_FALSE(feature);
    EXPECT_TRUE(saved);
}

struct Hub : ToolkitTest {
    struct Ear : Object {
        void OnNumber(int number) { heard.push_back(number); }
        std::vector<int> heard;
    } ear;
};

// The first handler takes away one of the ear's two subscriptions at each send, with effect from
// the next. So 1 is heard twice, 2 once and 3 not at all. The pair 6 and 7 goes over a channel of
// its own and gives 42.
TEST_F(Hub, CountsSubscriptionsAndAppliesChangesFromTheNextSend) {
    Messenger::Subscribe<int>(owner.Bind([&] { Messenger::UnSubscribe<int>(ear.Bind(&Ear::OnNumber)); }));
    Messenger::Subscribe<int>(ear.Bind(&Ear::OnNumber));
    Messenger::Subscribe<int>(ear.Bind(&Ear::OnNumber));
    Messenger::Subscribe<int, int>(owner.Bind([&](int a, int b) { ear.OnNumber(a * b); }));
    for (int number : {1, 2, 3}) Messenger::Send(number);
    Messenger::Send(6, 7);
    EXPECT_THAT(ear.heard, ElementsAre(1, 1, 2, 42));
}

TEST_F(Hub, AFailingHandlerEndsOnlyThatDeliveryAndADeadOneIsPassedOver) {
    // The temporary object dies at the end of this statement, so its handler must never run.
    Messenger::Subscribe<int>(Object().Bind([] { FAIL(); }));
    // Subscribed ahead of the ear, so its exception at 1 keeps that number from the ear, while 2
    // arrives.
    Messenger::Subscribe<int>([](int number) {
        if (number == 1) throw std::runtime_error("broken");
    });
    Messenger::Subscribe<int>(ear.Bind(&Ear::OnNumber));
    for (int number : {1, 2}) Messenger::Send(number);
    EXPECT_THAT(ear.heard, ElementsAre(2));
    // Also collects the expected exception, which would otherwise fail the test in the fixture's
    // destructor.
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(Hub, TypedAndTypeKeyedFormsShareAChannel) {
    Pack pack;
    std::vector<Object*> heard;
    Messenger::Subscribe<Pack>(owner.Bind([&](Pack* sender) { heard.push_back(sender); }));
    Messenger::Subscribe(typeid(Pack), owner.Bind([&](Object* sender) { heard.push_back(sender); }));
    Messenger::Send(&pack);
    Messenger::Send(typeid(Pack), &pack);
    Messenger::Send<Pack>();
    // Two sends with the pack reach two handlers each, which makes four. The send without a sender
    // reaches both with null.
    EXPECT_THAT(heard, ElementsAre(&pack, &pack, &pack, &pack, nullptr, nullptr));
}

struct Jukebox : PersistentSingleton<Jukebox> {};
struct Hud : MMSingleton<Hud> {};

using Singletons = ToolkitTest;

TEST_F(Singletons, OnlyTheFirstPersistentOneOutlivesItsScene) {
    Jukebox& first = Root().AddChild().Add<Jukebox>();
    // A second persistent one gives way to the first and is gone after a frame.
    const Handle copy = Root().AddChild().Add<Jukebox>();
    Hud& hud = Root().Add<Hud>();
    RunFrames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(&Hud::Instance(), &hud);

    Scenes::Load("Test");
    RunFrames(1);
    EXPECT_EQ(Jukebox::TryInstance(), &first);
    EXPECT_EQ(Hud::TryInstance(), nullptr);

    // The restart ends even the persistent one, so asking for the instance makes a new one on a
    // node of its own.
    Restart();
    EXPECT_EQ(Jukebox::Instance().GetNode().Name(), "Jukebox_AutoCreated");
}

TEST(FormatNumber, GroupsThousands) {
    // The sign does not count as a digit: -150 stays whole, and -1500 is split after the 1.
    const std::pair<int, const char*> cases[] = {
        {999, "999"}, {1000, "1 000"}, {1234567, "1 234 567"}, {-1500, "-1 500"}, {-150, "-150"}};
    for (auto [number, text] : cases) EXPECT_EQ(ContextExtension::FormatNumber(number), text);
}

BOOST_DEFINE_ENUM_CLASS(Channel, SOUNDS, MUSIC)

TEST(ParseEnum, TakesNamesInAnyCaseAndNumbers) {
    // The number is the enumerator's position, so 1 is MUSIC. Text that is no name and not wholly
    // a number, such as 1x, gives the fallback passed in.
    for (auto text : {"music", "MUSIC", "1"}) EXPECT_EQ(EnumExtension::Parse(text, Channel::SOUNDS), Channel::MUSIC);
    for (auto text : {"", "loud", "1x"}) EXPECT_EQ(EnumExtension::Parse(text, Channel::SOUNDS), Channel::SOUNDS);
}

}  // namespace
}  // namespace lanehop
