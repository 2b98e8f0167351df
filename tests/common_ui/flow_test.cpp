#include <gmock/gmock.h>

#include "common_ui/flow/flow_manager.h"
#include "common_ui/flow/queue_action_show.h"
#include "engine/input/input_lock.h"
#include "engine/io/prefs.h"
#include "player/player_test.h"

namespace lanehop {
namespace {

/// The letters of the features shown so far.
std::string shown;

// A different letter makes a different type, and the tables tell features apart by type. The
// virtual base lets this one override serve an entry that also reaches IShowPopup through its
// group interface.
template <char Letter>
struct Feature : Object, virtual IShowPopup {
    void ActionShowPopup() override { shown += Letter; }
};

template <char Letter, class Group>
struct StartEntry : Feature<Letter>, Group {
    bool ConditionStartLevelPopup() override { return true; }
};
template <char Letter>
using Lesson = StartEntry<Letter, IShowTutorialStartLevel>;

template <char Letter>
struct Pack : Feature<Letter>, IShowPopupLogin, IShowPopupBackHome {
    bool ConditionLoginPopup() override { return true; }
    bool ConditionBackHomePopup() override { return true; }
};

// It is created without a row in any table and is still expected in the back-home flow.
struct Forced : Feature<'f'>, IForceShowPopupBackHome {
    bool ConditionBackHomePopup() override { return true; }
};

class Flows : public PlayerTest {
protected:
    using Priorities = FlowPriorityManager;
    ~Flows() override {
        Priorities::Instance() = {};
        shown.clear();
    }

    // The pointer to member picks the table. A feature needs both halves: the object in
    // GameDataCenter and a row under its type. Adding the same type to a second table reuses the
    // object, as Pack<'a'> does below.
    template <class T>
    static void Add(Priorities::Table Priorities::*table, int priority) {
        GameDataCenter::GetOrCreate<T>();
        (Priorities::Instance().*table)[typeid(T)] = priority;
    }
    // Gives the letters of these actions and leaves `shown` empty, so that the next call reports
    // nothing of this one.
    static std::string Show(const FlowManager::Actions& actions) {
        for (const Action& action : actions) action();
        return std::exchange(shown, {});
    }
};

// Priorities sort within a group and not across groups: the offer at 0 still comes last and the
// bonus at 1 follows the tutorial at 2. Lessons 1 and 2 tie at priority 1 and are expected in the
// order they were added.
TEST_F(Flows, ALevelStartsWithTutorialsThenBonusesThenOffers) {
    Add<StartEntry<'o', IShowPopupStartLevel>>(&Priorities::StartLevelPopupsPriority, 0);
    Add<StartEntry<'b', IShowBonusStartLevel>>(&Priorities::FlowBonusPriority, 1);
    Add<Lesson<'3'>>(&Priorities::FlowTutorialPriority, 2);
    Add<Lesson<'1'>>(&Priorities::FlowTutorialPriority, 1);
    Add<Lesson<'2'>>(&Priorities::FlowTutorialPriority, 1);
    GameDataCenter::GetOrCreate<Lesson<'x'>>();  // it has no row
    // Starts from a value other than zero, so that the 0 checked below proves that StartLevelFlow
    // cleared it.
    FlowManager::LevelComplete = 4;

    EXPECT_EQ(Show(FlowManager::StartLevelFlow()), "123bo");
    EXPECT_EQ(FlowManager::LevelComplete, 0);
}

TEST_F(Flows, OffersAreCappedUntilTheNextDayEvenWithABrokenKeyList) {
    // A JSON list that breaks off inside a string. It has to be stored before the reset below,
    // which must cope with it.
    Prefs::SetString("ListPackPopupKey", "[\"cut off");
    FlowManager::ResetPackNewDay();
    Add<Pack<'c'>>(&Priorities::LoginPopupsPriority, 10);
    Add<Pack<'b'>>(&Priorities::LoginPopupsPriority, 2);
    Add<Pack<'a'>>(&Priorities::LoginPopupsPriority, 1);
    Add<Pack<'a'>>(&Priorities::BackHomePopupsPriority, 1);
    GameDataCenter::GetOrCreate<Forced>();

    for (int day = 0; day < 2; ++day) {
        // One login offers at most two packs, lowest priority number first, and none twice in a
        // day: a and b, then c, then nothing.
        for (const char* expected : {"ab", "c", ""}) {
            // Runs before each login. Within the same day it must leave the counts alone, or the
            // second login would give "ab" again.
            FlowManager::ResetPackNewDay();
            EXPECT_EQ(Show(FlowManager::LoginFlow()), expected) << "day " << day;
        }
        // Pack a comes three times on the way home, although the login has shown it too, and then
        // stops. The forced feature has no such cap.
        for (const char* expected : {"fa", "fa", "fa", "f"})
            EXPECT_EQ(Show(FlowManager::BackHomeFlow()), expected) << "day " << day;
        // The second round expects the same strings as the first, which holds only if a day's
        // passing lifts the caps.
        SkipTime(24 * 3600);
    }
}

TEST_F(Flows, AWordAboutDamagedSavesTakesNoneOfTheLoginsPlaces) {
    Add<Pack<'b'>>(&Priorities::LoginPopupsPriority, 2);
    Add<Pack<'a'>>(&Priorities::LoginPopupsPriority, 1);
    Prefs::ReportDamage("Some of your progress could not be read.");
    EXPECT_EQ(FlowManager::LoginFlow().size(), 3u) << "the notice and both packs";
}

TEST_F(Flows, TheQueueWaitsForBubblesAndEachHandOverAndEndsWithItsScene) {
    GameContext::SetGameProcess(GameProcess::InGame);
    Add<Lesson<'1'>>(&Priorities::FlowTutorialPriority, 1);
    Add<Lesson<'2'>>(&Priorities::FlowTutorialPriority, 2);
    Add<Lesson<'3'>>(&Priorities::FlowTutorialPriority, 3);
    // The bubble routine ends at once, so the waiting seen below is the queue's own.
    Root().AddChild("Queue").Add<QueueActionShow>().InitBubbleActions([]() -> Routine { co_return; });

    RunSeconds(2);
    EXPECT_TRUE(InputLock::IsLocked());
    EXPECT_EQ(shown, "");
    RunSeconds(2);
    EXPECT_FALSE(InputLock::IsLocked());
    EXPECT_EQ(shown, "1");
    QueueActionShow::HandOver();
    RunFrames(4);
    EXPECT_EQ(shown, "12");

    // No frame runs between the hand-over and the load, so lesson 3 is due just as the queue's
    // scene goes away. It must not appear.
    QueueActionShow::HandOver();
    Scenes::Load("Test");
    RunSeconds(1);
    EXPECT_EQ(shown, "12");
}

}  // namespace
}  // namespace lanehop
