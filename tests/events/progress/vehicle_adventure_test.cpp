/*
 * Drives the vehicle adventure through stored records, a clock the tests move, and server copies,
 * then reads back what the wrapper holds. A test usually stores a record first, fetches the
 * wrapper that works from it, and then wins points, claims rewards or lets a season run out.
 * Restarting, or removing the wrapper and fetching it again, shows what was really written to
 * storage. The last tests also load the home scene, because the popup's rows have to agree with
 * the track the wrapper holds.
 */
#include <gmock/gmock.h>

#include "events/progress/vehicle_adventure/adventure_ui.h"
#include "events/progress/vehicle_adventure/wrapper_vehicle_adventure.h"
#include "home/home_scene.h"
#include "player/player_test.h"
#include "player/records/stored_record.h"
#include "toolkit/scene/load_scene_manager.h"

namespace lanehop {
namespace {

// In seconds, like the times in the records; only At turns them into milliseconds.
constexpr std::int64_t kDay = 86400;
/// Monday 2026-01-05 00:00 UTC.
constexpr std::int64_t kMonday = 1767571200;

// The player starts at level 30, above the level at which the adventure opens, so a test needs
// SetLevel only where the level itself matters.
class VehicleAdventure : public PlayerTest {
protected:
    VehicleAdventure() : PlayerTest(30) {}

    static WrapperVehicleAdventure& Adventure() { return GameDataCenter::GetOrCreate<WrapperVehicleAdventure>(); }
    /// A season running until next Monday, from this record.
    static WrapperVehicleAdventure& Stored(VehicleAdventureData record) {
        // An endTime left at 0 becomes one day from now, so that a test about something else
        // doesn't run into the end of a season. A test that sets its own endTime keeps it.
        if (record.endTime == 0) record.endTime = WrapperTime::CurrentSecond() + kDay;
        // The record has to be in storage before Adventure() creates the wrapper, so tests call
        // this before they touch the adventure.
        StoreRecord(WrapperVehicleAdventure::kKey, record);
        return Adventure();
    }
    static void At(std::int64_t second) {
        GameDataCenter::GetOrCreate<WrapperTime>().OverrideTimeServer(second * 1000);
    }
    static int Gold() { return Player().Data().gold; }
};

// Each start is an offset from a known Monday. From Monday noon the end is 7 days after that
// midnight. From Sunday 01:00 the coming Monday is only 23 hours away, so the end moves one week
// further, to day 14.
TEST_F(VehicleAdventure, ASeasonEndsAtTheComingMondayAndOnASundayAtTheOneAfter) {
    const struct {
        std::int64_t start, end;
    } kCases[] = {
        {kMonday + 12 * 3600, kMonday + 7 * kDay},
        {kMonday + kDay + 60, kMonday + 7 * kDay},         // a Tuesday
        {kMonday + 6 * kDay + 3600, kMonday + 14 * kDay},  // a Sunday: 8 days
        // Past 2038 the end is still a Monday, and the season starts once.
        {kMonday + 700 * 7 * kDay + 5, kMonday + 701 * 7 * kDay},
    };
    for (const auto& [start, end] : kCases) {
        At(start);
        // Both steps are needed. Removing the wrapper alone would leave its stored record, and the
        // next case would go on with the previous season instead of starting season 0.
        GameDataCenter::Remove<WrapperVehicleAdventure>();
        Prefs::DeleteKey(WrapperVehicleAdventure::kKey);
        const VehicleAdventureData& data = Adventure().Data();
        EXPECT_EQ(data.endTime, end) << start;
        EXPECT_EQ(data.season, 0);
        EXPECT_EQ(data.vehicleType, 0);
    }
}

// The record has 7 points towards a step of 10. The win's 5 points count double, so 7 + 10 = 17:
// the step takes 10, the level becomes 1, and 7 points are left towards the step of 15.
TEST_F(VehicleAdventure, AWinBanksItsPointsDoubledInDoubleTimeAndClimbsThroughSteps) {
    // Steps of 10 and 15 in the first season.
    WrapperVehicleAdventure& adventure = Stored({.vehicleType = 0, .season = 0, .prePoint = 7});
    adventure.SetEndTimeDouble(60);
    // The order follows a played level: the reset clears the cached points, the level fills them,
    // the double check fixes whether they count twice, and only then are they collected.
    adventure.ResetPointBeforeInGame();
    adventure.CachePointInGame = 5;
    adventure.DoCheckIsDouble();
    adventure.CalculateWhenCollectPoint();
    EXPECT_TRUE(adventure.IsDouble);
    EXPECT_EQ(adventure.Data().level, 1);
    EXPECT_EQ(adventure.Data().prePoint, 7);
    // Reading the banked win also consumes it, so the second call returns false.
    EXPECT_TRUE(adventure.TakeBankedWin());
    EXPECT_FALSE(adventure.TakeBankedWin());

    // A second grant adds to the end, and after a restart no win counts double until one has been won.
    adventure.SetEndTimeDouble(60);
    // Two grants of 60 seconds with no time passing between them end 120 seconds from now.
    EXPECT_EQ(adventure.DoubleEndTime(), WrapperTime::CurrentSecond() + 120);
    Restart();
    EXPECT_FALSE(Adventure().IsDouble);
    EXPECT_EQ(Adventure().Data().level, 1);
}

// Vehicle type 0 matches four seats here. The level's difficulty sets the worth of one full
// vehicle: 5, 2 or 1.
TEST_F(VehicleAdventure, OnlyTheSeasonsVehiclesCountWeightedByTheLevelsDifficultyOnceOpen) {
    WrapperVehicleAdventure& adventure = Stored({.vehicleType = 0, .season = 0});
    const struct {
        int level, seats, points;
    } kCases[] = {
        {30, 4, 5},  // super hard
        {25, 4, 2},  // hard
        {31, 4, 1},  // normal
        {31, 6, 0},  // a van in the cars' season
        {15, 4, 0},  // not yet open: it opens above level 15
    };
    for (const auto& [level, seats, points] : kCases) {
        SetLevel(level);
        // Without the reset the points of the previous case would still be in the cache, and the
        // second case would read 7 instead of 2.
        adventure.ResetPointBeforeInGame();
        adventure.OnVehicleFull(seats, Vec3(0));
        EXPECT_EQ(adventure.CachePointInGame, points) << level << " " << seats;
    }
}

// Level 20 is the end of this track. The 50 points are neither added to prePoint nor reported as a
// win to show.
TEST_F(VehicleAdventure, AFullTrackBanksNothing) {
    WrapperVehicleAdventure& adventure = Stored({.vehicleType = 1, .season = 0, .level = 20, .prePoint = 3});
    ASSERT_TRUE(adventure.IsFullLevel());
    adventure.CachePointInGame = 50;
    adventure.CalculateWhenCollectPoint();
    EXPECT_EQ(adventure.Data().prePoint, 3);
    EXPECT_FALSE(adventure.TakeBankedWin());
}

TEST_F(VehicleAdventure, ARewardIsClaimedOnceAndTheGoldenOnesOnlyOnceBought) {
    // Step 1 pays 30 gold free and 300 golden.
    WrapperVehicleAdventure& adventure = Stored({.vehicleType = 0, .season = 0, .level = 1});
    const int gold = Gold();
    // At level 1 only the free reward of step 1 can be claimed. The golden one is locked until
    // bought, and step 2 is not reached, which is why the count is 1.
    EXPECT_EQ(adventure.GetStateGolden(1), AdventureState::Lock);
    EXPECT_FALSE(adventure.ClaimGolden(1));
    EXPECT_FALSE(adventure.ClaimFree(2));
    EXPECT_EQ(adventure.GetNumRewardCanClaim(), 1);

    EXPECT_TRUE(adventure.ClaimFree(1));
    EXPECT_FALSE(adventure.ClaimFree(1));
    EXPECT_EQ(adventure.GetStateFree(1), AdventureState::Claimed);
    EXPECT_EQ(adventure.GetNumRewardCanClaim(), 0);
    // Buying the golden track opens the steps already reached, so step 1 can be claimed without
    // another level.
    adventure.ActiveGolden();
    EXPECT_EQ(adventure.GetStateGolden(1), AdventureState::Active);
    EXPECT_TRUE(adventure.ClaimGolden(1));
    EXPECT_EQ(Gold(), gold + 330);

    // Both the marks and the gold were written in the frame of the claims.
    DoAllTheSameThingOneTime::Reset();
    Restart();
    EXPECT_EQ(Gold(), gold + 330);
    EXPECT_EQ(Adventure().GetStateGolden(1), AdventureState::Claimed);
}

TEST_F(VehicleAdventure, ANewSeasonTakesTheNextVehicleAndKeepsDoubleTime) {
    const std::int64_t now = WrapperTime::CurrentSecond();
    // endTime has inner braces of its own because it belongs to a base of the record, which
    // designated initializers cannot name. The next two values are vehicle type 2 and season 3:
    // the new season counts on to 4, while the vehicle wraps round to 0.
    Stored({{.endTime = now + 5}, 2, 3, 4, 9, now + 3600, 1, {1, 2}, {1}});
    SkipTime(10);
    const VehicleAdventureData& data = Adventure().Data();
    EXPECT_EQ(data.vehicleType, 0);
    EXPECT_EQ(data.season, 4);
    EXPECT_EQ(data.level, 0);
    EXPECT_EQ(data.prePoint, 0);
    EXPECT_EQ(data.activeGolden, 0);
    EXPECT_TRUE(data.claimedFree.empty());
    EXPECT_EQ(data.doubleEndTime, now + 3600);
    EXPECT_EQ(Adventure().KeyUnlockGolden(), "inapp_8_usd");
    EXPECT_EQ(Adventure().ItemData(0)->require, 15);  // from the third season on, the second requirement
}

TEST_F(VehicleAdventure, AClockTenYearsOnAndBackLeavesTheSeasonEndingAtTheComingMonday) {
    constexpr std::int64_t kTenYears = 3650 * kDay;
    // Back while the game runs, at the next start, and in the server's copy that the jump sent.
    for (const char* when : {"running", "at a start", "in the server's copy"}) {
        At(kMonday + 2 * kDay);
        Adventure();
        At(kMonday + 2 * kDay + kTenYears);
        // A little more than a second, so that at least one tick of the clock passes and the
        // overdue season is noticed.
        RunSeconds(1.1);  // the season ends, and the next one ends ten years on
        // Taken while the clock is still ahead, so this copy holds the end ten years on that the
        // third case hands back later.
        const Json jumped = ToJsonValue(Adventure().Data());
        ASSERT_GT(Adventure().Data().endTime, kMonday + kTenYears) << when;
        // In the other two cases the wrapper is created again from its stored record after the
        // clock has gone back. In the first it lives through the change.
        if (std::string_view(when) != "running") GameDataCenter::Remove<WrapperVehicleAdventure>();
        At(kMonday + 2 * kDay);
        if (std::string_view(when) == "in the server's copy") Adventure().SyncFromServer(jumped);
        EXPECT_EQ(Adventure().Status().endTime, kMonday + 7 * kDay) << when;
        EXPECT_EQ(Adventure().Data().endTime, kMonday + 7 * kDay) << when;
        // Compared relative to itself, because the jump and the earlier passes have already moved
        // the season on.
        const int season = Adventure().Data().season;
        At(kMonday + 7 * kDay - 1);
        RunSeconds(3.1);  // 1, 0, and the end
        EXPECT_EQ(Adventure().Data().season, season + 1) << when << ": the season goes on to the next";
        EXPECT_EQ(Adventure().Data().endTime, kMonday + 14 * kDay) << when;
        GameDataCenter::Remove<WrapperVehicleAdventure>();
    }
}

TEST_F(VehicleAdventure, TheServersCopyOfAnotherSeasonBringsItsTrackAndAHostileOneIsDropped) {
    WrapperVehicleAdventure& adventure = Stored({.vehicleType = 0, .season = 0});
    ASSERT_EQ(adventure.StepCount(), 20);
    const std::int64_t end = WrapperTime::CurrentSecond() + kDay;
    // Season 1 has a track of 25 steps and another purchase key, so both must follow the season
    // that arrives and not stay with the 20 steps loaded at the start.
    adventure.SyncFromServer(Json::Parse(fmt::format(
        R"({{"endTime": {}, "vehicleType": 0, "season": 1, "level": 3, "prePoint": 2, "sequence": 9}})", end)));
    EXPECT_EQ(adventure.StepCount(), 25);
    EXPECT_EQ(adventure.KeyUnlockGolden(), "inapp_10_usd");
    EXPECT_EQ(adventure.Data().level, 3);
    EXPECT_EQ(adventure.Data().sequence, 0);  // the adventure keeps no run of its own
    // The level shown on the bar is brought along too, so it doesn't lag behind the record.
    EXPECT_EQ(AdventureShown::Instance().barLevel, 3);

    // Two of these lack endTime; the others have one field out of range or of the wrong type. None
    // may throw out of SyncFromServer or change part of the record.
    for (const char* hostile :
         {"{}", R"({"endTime": 5, "vehicleType": 7})", R"({"endTime": 5, "level": -2})", R"({"vehicleType": 1})",
          R"({"endTime": 5, "activeGolden": 2})", R"({"endTime": 5, "claimedFree": "all"})"}) {
        adventure.SyncFromServer(Json::Parse(hostile));
        EXPECT_EQ(adventure.Data().level, 3) << hostile;
        EXPECT_EQ(adventure.Data().season, 1) << hostile;
    }
}

TEST_F(VehicleAdventure, TheTrackPopupRebuildsItsRowsForATrackASyncChanged) {
    Scenes::Register(SceneNames::kHome, BuildHomeScene);
    WrapperVehicleAdventure& adventure = Stored({.vehicleType = 0, .season = 0});
    Scenes::Load(SceneNames::kHome);
    RunSeconds(1.1);
    // Counts the row nodes afresh at each call, one for each step of the track.
    const auto rows = [] { return PopupVehicleAdventure::Get().GetNode().GetAllInChildren<EAdventureItem>().size(); };
    PopupVehicleAdventure::Get().ShowPopup();
    RunSeconds(1);
    EXPECT_EQ(rows(), 20u);

    // While it shows: the next season's track, 25 steps.
    adventure.SyncFromServer(Json::Parse(fmt::format(R"({{"endTime": {}, "vehicleType": 0, "season": 1, "level": 2}})",
                                                     WrapperTime::CurrentSecond() + kDay)));
    // Gives the open popup some frames to rebuild its rows before they are counted.
    RunSeconds(0.5);
    EXPECT_EQ(rows(), 25u);
    EXPECT_TRUE(PopupVehicleAdventure::Get().IsShowing());
}

TEST_F(VehicleAdventure, TheSeasonThatTheHowToRaisedWaitsForTheNextStartWhateverTheServerEchoes) {
    Scenes::Register(SceneNames::kHome, BuildHomeScene);
    WrapperVehicleAdventure& adventure = Stored({.vehicleType = 0, .season = 0});
    Scenes::Load(SceneNames::kHome);
    RunSeconds(1.1);
    // The only real difference from the previous test: the popup is raised by the how-to instead
    // of ShowPopup, and the same sync must then leave the track alone.
    adventure.DoTutorial();
    RunSeconds(1);
    const auto rows = [] { return PopupVehicleAdventure::Get().GetNode().GetAllInChildren<EAdventureItem>().size(); };
    EXPECT_EQ(rows(), 20u);
    adventure.SyncFromServer(Json::Parse(fmt::format(R"({{"endTime": {}, "vehicleType": 0, "season": 1, "level": 2}})",
                                                     WrapperTime::CurrentSecond() + kDay)));
    RunSeconds(0.5);
    EXPECT_EQ(rows(), 20u) << "the track this run has shown stays";
    // Checks the wrapper's own track besides the rows, as the two must not part.
    EXPECT_EQ(adventure.ItemData(0)->require, 10);
}

}  // namespace
}  // namespace lanehop
