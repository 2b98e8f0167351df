/*
 * Runs the game clock's countdowns, the formatting of remaining time and the merging of repeated
 * requests, all on simulated time. The countdown cases record what each listener hears and how
 * often an end is called, then compare the exact sequence. Seconds are counted from the clock's
 * reading when the fixture was built, so the cases do not depend on the date.
 */
#include <limits>

#include <gmock/gmock.h>

#include "toolkit/time/time_extension.h"
#include "toolkit/toolkit_test.h"

namespace lanehop {
namespace {

using testing::ElementsAre;

struct Clock : ToolkitTest {
    const std::int64_t start = WrapperTime::CurrentSecond();
    std::vector<std::int64_t> heard;
    int ends = 0;
    const WrapperTime::Listener listener = owner.Bind([this](std::int64_t left) { heard.push_back(left); });
    const Action onEnd = owner.Bind([this] { ++ends; });
};

TEST_F(Clock, CountsDownToZeroAndThenEnds) {
    WrapperTime::Add("Offer", start + 3, listener, onEnd);
    WrapperTime::Add("Offer", start + 3, listener, onEnd);
    RunSeconds(4.5);
    // Each Add reports 3 at once, and four ticks then give 3, 2, 1 and 0. The listener was added
    // twice but hears each tick once.
    EXPECT_THAT(heard, ElementsAre(3, 3, 3, 2, 1, 0));
    // The tick that reports 0 does not call the end; a later one does, once, and then drops the
    // key.
    EXPECT_EQ(ends, 0);

    EXPECT_TRUE(WrapperTime::AddAction("Offer", listener));
    EXPECT_EQ(heard.back(), 0) << "past its end, but never negative";
    RunSeconds(3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(WrapperTime::AddAction("Offer", listener));

    // The end time has already come, so the end is called within Add, without waiting for a frame.
    WrapperTime::Add("Offer", WrapperTime::CurrentSecond(), {}, onEnd);
    EXPECT_EQ(ends, 2);
}

TEST_F(Clock, RemovalSweepsOnceMoreUnlessTheKeyIsAddedAgain) {
    WrapperTime::Add("Gone", start + 9, listener, onEnd);
    WrapperTime::Add("Kept", start + 9);
    for (auto key : {"Gone", "Kept", "Kept"}) WrapperTime::Remove(key);
    // Removal waits for the next sweep, so adding the key again before that keeps it. The end
    // moves to 99 so that it is still running after 12 seconds.
    WrapperTime::Add("Kept", start + 99);
    RunSeconds(12);
    // One report comes from Add and one from the sweep that removes the key; the end is not
    // called.
    EXPECT_THAT(heard, ElementsAre(9, 9));
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(WrapperTime::AddAction("Kept", {}));
}

TEST_F(Clock, FailingCallbacksNeitherStallItNorRepeatAnEnd) {
    WrapperTime::Add("First", start + 1, {}, onEnd);
    // It stands between two good ones, so Last shows that the sweep goes on after the exception,
    // and the single exception shows that a failed end is not tried again.
    WrapperTime::Add("Broken", start + 1, {}, [] { throw std::runtime_error("broken"); });
    WrapperTime::Add("Last", start + 1, {}, onEnd);
    RunSeconds(5.5);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(WrapperTime::CurrentSecond(), start + 5);
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(Clock, KeepsTimeOnUnevenFramesAndArmsEachNewDay) {
    EXPECT_EQ(WrapperTime::CurrentDayOfWeek(), 1);
    const std::int64_t midnight = WrapperTime::SecondNextDay();
    WrapperTime::Instance().OverrideTimeServer((midnight - 10) * 1000 + 999);
    // 335 frames of 0.3 make 100.5 seconds, so a start 10 before midnight ends 90 past it. The
    // extra 999 milliseconds are dropped, or it would be 91; losing the remainder of each tick
    // would leave the clock far behind.
    for (int frame = 0; frame < 335; ++frame) Application::RunFrame(0.3);
    EXPECT_EQ(WrapperTime::CurrentSecond(), midnight + 90);
    WrapperTime::AddAction(WrapperTime::kTimeRemainNextDay, listener);
    EXPECT_THAT(heard, ElementsAre(WrapperTime::SecondOneDay - 90));
}

TEST_F(Clock, ATimeNoClockShowsIsRefusedAndTheClockGoesOn) {
    WrapperTime::Instance().OverrideTimeServer(1'767'614'400'000);
    // The largest integer, a negative time and one second past the limit are each refused and
    // leave the clock as it was; the limit itself is accepted below.
    for (const std::int64_t milliseconds :
         {std::numeric_limits<std::int64_t>::max(), std::int64_t{-1}, (WrapperTime::kLatestSecond + 1) * 1000}) {
        EXPECT_FALSE(WrapperTime::Instance().OverrideTimeServer(milliseconds)) << milliseconds;
        EXPECT_EQ(WrapperTime::CurrentSecond(), 1'767'614'400) << milliseconds;
    }
    EXPECT_TRUE(WrapperTime::Instance().OverrideTimeServer(WrapperTime::kLatestSecond * 1000));
    EXPECT_TRUE(WrapperTime::IsRunning(WrapperTime::kTimeRemainNextDay));
}

TEST(CountdownText, Formats) {
    using namespace TimeExtension;
    EXPECT_EQ(ToTime(86399), "23:59:59");
    EXPECT_EQ(ToTime(86400), "1d 0h");
    EXPECT_EQ(ToTime(-1), "00:00:00");
    // 360061 seconds are 100 hours, 1 minute and 1 second; with no day in the format, the hours
    // run past 24.
    EXPECT_EQ(ToTime(360061, "hh:mm:ss"), "100:01:01");
    EXPECT_EQ(ToTime(90061, "DDd ", "hh:mm"), "01d 01:01");
    // Under a day the day part is left out entirely, not shown as 00d.
    EXPECT_EQ(ToTime(3661, "DDd ", "hh:mm"), "01:01");
    EXPECT_EQ(ToTimeMinute(7507), "125:07");
}

struct Debounce : ToolkitTest {
    void Request(const std::string& key, char letter) {
        DoAllTheSameThingOneTime::DoAction(key, {}, owner.Bind([this, letter] { ran += letter; }));
    }
    std::string ran;
};

TEST_F(Debounce, RunsTheLastRequestOfEachWindow) {
    Time::SetScale(0);
    Request("Other", 'x');
    for (char letter : {'a', 'b', 'c', 'd'}) {
        // Requests come 0.12 seconds apart. The window opened by a closes after c and before d, so
        // c runs alone and d waits in a new window; x has its own key and is unaffected.
        Request("Save", letter);
        RunSeconds(0.12);
    }
    EXPECT_EQ(ran, "xc");
    DoAllTheSameThingOneTime::DoAction("Save", {}, {});
    RunSeconds(1);
    EXPECT_EQ(ran, "xc") << "an empty request cancels the one before";
}

TEST_F(Debounce, PausingRunsWhatIsPendingAndWhatThatAsksFor) {
    // The pending action asks for another while the pause is running it, and both must finish
    // before SetPaused returns, since the app may not come back.
    DoAllTheSameThingOneTime::DoAction("Sync", {}, owner.Bind([this] { Request("Save", 's'); }));
    Application::SetPaused(true);
    EXPECT_EQ(ran, "s");
    Application::SetPaused(false);
    RunSeconds(1);
    EXPECT_EQ(ran, "s");
}

}  // namespace
}  // namespace lanehop
