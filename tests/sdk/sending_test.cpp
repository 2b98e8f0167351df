/*
 * Runs the started SDK against the loopback server and checks what is posted, what stays queued
 * and what survives a restart. A test logs an event, moves the wall clock 15 seconds on so that a
 * flush is due, and reads the batches back from the server's notes. Holding an answer back lets a
 * test act while a batch is in flight. Quit followed by Launch plays a restart, after which only
 * stored records can still arrive.
 */
#include <future>

#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/io/settings.h"
#include "sdk/facade/banner_log_statistic.h"
#include "sdk/facade/log_lumetrix.h"
#include "sdk/sdk_test.h"
#include "sdk/sending/log_send_service.h"
#include "sdk/sending/wire.h"

namespace lanehop {
namespace {

using testing::ElementsAre;

// The queue goes out in batches to this path, while the session report at each stop goes to the
// single one below.
constexpr char kBatch[] = "/batch/event-log-v2";
constexpr char kSingle[] = "/event-log-v2";

class Sending : public SdkTest {
protected:
    // The server belongs to the base fixture, so it is already listening and its URL is known
    // before a test launches the SDK.
    Sending() { Settings().analyticsHost = server.Url(); }

    static void LogEvent(std::string_view name) { LogLumetrix::LogEvent(name, {}, 1); }
    static void NextFlush() {
        // Only the SDK's clock jumps, so the test does not really wait; Settle then runs frames
        // until the workers have finished.
        WallClock::Skip(15);
        Settle();
    }

    static std::vector<DataWrapper> Envelopes(const HttpTestServer::Request& batch) {
        std::vector<DataWrapper> envelopes;
        // The JSON is nested: the body is an array of strings, each string is an envelope, and the
        // envelope's data is once more a JSON text.
        for (const auto& text : FromJson<std::vector<std::string>>(batch.body))
            envelopes.push_back(FromJson<DataWrapper>(text));
        return envelopes;
    }
    /// One column of the rows that have it, over the batches from `first` on.
    std::vector<Json> Received(std::string_view column, std::size_t first = 0) {
        // Rows without the column are passed over, so records that the SDK adds by itself do not
        // disturb the expected lists.
        std::vector<Json> values;
        const auto batches = server.Requests(kBatch);
        for (std::size_t i = first; i < batches.size(); ++i)
            for (const DataWrapper& envelope : Envelopes(batches[i]))
                if (const Json row = Json::Parse(envelope.data); row.Contains(column)) values.push_back(row[column]);
        return values;
    }

    /// Sends the queue, and keeps the answer back until `release` is set or destroyed.
    void HoldNextBatch(std::promise<void>& release) {
        // The handler is copied for each request, and a shared_future can be copied where a future
        // cannot. Destroying the promise also makes it ready, and wait, unlike get, does not throw
        // then.
        server.AnswerWith([released = release.get_future().share()](const auto&) {
            released.wait();
            return HttpTestServer::Reply{};
        });
        const std::size_t before = server.Requests(kBatch).size();
        WallClock::Skip(15);
        // Await returns as soon as the request has been noted, whereas Settle would loop until the
        // workers are idle.
        ASSERT_TRUE(Await([&] { return server.Requests(kBatch).size() > before; }));
    }
};

TEST_F(Sending, RecordsArriveInTheirEnvelopes) {
    Settings().packageName = "Com.Example.Game";
    Launch();
    // The envelope must carry this moment of logging, although the flush comes 15 seconds later.
    const std::int64_t madeAt = WallClock::NowMilliseconds();
    LogLumetrix::LogEvent("Click_Button", {{LogLumetrix::BUTTON_NAME, "Play"}}, 7);
    NextFlush();

    const auto request = server.Requests(kBatch).back();
    EXPECT_THAT(request.head, testing::StartsWith("POST "));
    EXPECT_THAT(request.head, testing::HasSubstr("Content-Type: application/json"));
    Json envelope = Json::Parse(Json::Parse(request.body).Items().back().AsString());
    const Json row = Json::Parse(envelope["data"].AsString());
    // The data was checked apart; without it the rest can be compared whole, so that an extra
    // field fails the test too.
    envelope.Erase("data");
    EXPECT_EQ(envelope.Dump(), Json::Object({{"clientSendTime", madeAt},
                                             {"event", "v_sdk_event_data"},
                                             {"packageName", "com.example.game"},
                                             {"platform", "android"},
                                             {"URL", server.Url() + kSingle}})
                                   .Dump());
    EXPECT_EQ(row["paramsStr"], R"({"Button_Name":"Play"})");
    EXPECT_EQ(row["accountId$$"], row["deviceId"]);
    EXPECT_EQ(row["deviceModel"], "simulated phone");
    EXPECT_EQ(row["ltvIsoCurrencyCode"], "unknown");
    EXPECT_EQ(row["abTestingValue$"], "");
    // Values that are not known yet are left out of the row, not sent as null.
    for (const char* absent : {"abTestingVariable$", "adLtv", "firstIapDay", "appsflyerId"})
        EXPECT_FALSE(row.Contains(absent)) << absent;

    const std::size_t batches = server.Requests(kBatch).size();
    NextFlush();
    EXPECT_EQ(server.Requests(kBatch).size(), batches) << "an empty queue makes no request";
}

TEST_F(Sending, WhatTheServiceDidNotTakeSurvivesRestartsAndArrivesOnce) {
    // Three ways of not taking a batch: hanging up, an error status, and a 200 with nothing in it.
    // Each round adds one record to those still kept from the rounds before.
    const HttpTestServer::Reply failures[] = {{0}, {503, "busy"}, {200, ""}};
    for (const auto& failure : failures) {
        server.Answer(failure.status, failure.body);
        Launch();
        LogEvent(std::to_string(failure.status));
        NextFlush();
        Quit();
    }
    Settings().analyticsHost = HttpTestServer().Url();  // gone again, so connections are refused
    Launch();
    LogEvent("down");
    NextFlush();
    Quit();

    // Batches up to here were refused, so only those after this count are searched for the
    // records.
    const std::size_t failed = server.Requests(kBatch).size();
    Settings().analyticsHost = server.Url();
    // A reported bad row is only logged: the batch still counts as taken.
    server.Answer(200, R"({"failCount":1,"errors":[{"exception":"bad row","data":"x"}]})");
    Launch();
    NextFlush();
    EXPECT_THAT(Received("eventName$", failed), ElementsAre("0", "503", "200", "down"));
    EXPECT_TRUE(Logged("x has been sent failed with the response of: bad row"));
}

TEST_F(Sending, AFlushRemovesExactlyWhatItSent) {
    Launch();
    LogEvent("sent");
    {
        // Leaving the block destroys the promise and so lets the answer go, after the 150 records
        // have been queued behind the batch.
        std::promise<void> release;
        HoldNextBatch(release);
        for (int i = 0; i < 150; ++i) LogEvent(std::to_string(i));
    }
    Settle();
    const auto waiting = LogSendService::Instance().Waiting();
    // Of 0 to 149 the oldest were dropped to limit the queue, and 49 to 149 are 101 records. The
    // answer to the batch must remove none of these, since it carried only "sent".
    ASSERT_EQ(waiting.size(), 101u);
    EXPECT_EQ(waiting.front().columns["eventName$"], "49");
}

TEST_F(Sending, AStopInMidFlightNeitherLosesNorRepeats) {
    Launch();
    LogEvent("in flight");
    {
        std::promise<void> release;
        HoldNextBatch(release);
        LogEvent("stored");
        // Losing focus while the answer is out must neither drop the batch nor send it a second
        // time with "stored".
        Application::SetFocused(false);
    }
    Settle();
    LogEvent("unfocused");
    Quit();
    Launch();
    // There is no NextFlush after the restart: by the time Launch returns, all three have arrived,
    // each once and in order.
    EXPECT_THAT(Received("eventName$"), ElementsAre("in flight", "stored", "unfocused"));
}

TEST_F(Sending, QuittingGivesUpOnASilentService) {
    Launch();
    LogEvent("kept");
    // Lives until the end of the test body, so Quit has to return without an answer. It is gone
    // before the fixture's destructor joins the server's thread, which would otherwise wait for
    // ever.
    std::promise<void> never;
    HoldNextBatch(never);
    Quit();
    EXPECT_EQ(LogSendService::Instance().Waiting().back().columns["eventName$"], "kept");
}

TEST_F(Sending, EachStopReportsTheSessionAndTheBannerSums) {
    Launch();
    BannerLogStatistic::Instance().Log("home", "exact", "", 0.25, "net", "mediation", 1.5);
    BannerLogStatistic::Instance().Log("home", "exact", "", 0.5, "net", "mediation", {});
    // Each round loses focus and pauses, yet makes one report. The 1000 seconds spent paused are
    // not counted, so the second session is 30 and the total 90 + 30 = 120. The banner sums 0.25 +
    // 0.5 go out once, as 0.75.
    for (const int seconds : {90, 30}) {
        WallClock::UseVirtual(WallClock::NowSeconds() * 1000 + seconds * 1000);
        Application::SetFocused(false);
        Application::SetPaused(true);
        Settle();
        WallClock::Skip(1000);
        Application::SetPaused(false);
        Application::SetFocused(true);
    }
    const auto sessions = server.Requests(kSingle);
    ASSERT_EQ(sessions.size(), 2u);
    const Json second = Json::Parse(FromJson<DataWrapper>(sessions[1].body).data);
    EXPECT_EQ(second["sessionTime"], 30);
    EXPECT_EQ(second["modeTotalTime"], 120);
    EXPECT_EQ(second["sessionsSum"], 120);
    EXPECT_THAT(Received("adRev"), ElementsAre(0.75));
}

TEST_F(Sending, TheFirstStartOfADayIsCounted) {
    // Starts fall on day 0, day 0 again, day 3 and, with the clock set back, day 2. Only the first
    // and third are counted, as active days 1 and 2; the repeat still uses up session 2, so the
    // third start is session 3.
    for (const int daysAway : {0, 0, 3, -1}) {
        WallClock::Skip(daysAway * 86'400);
        Launch();
        NextFlush();
        Quit();
    }
    EXPECT_THAT(Received("retentionDay$"), ElementsAre(0, 3));
    EXPECT_THAT(Received("activeDays"), ElementsAre(1, 2));
    EXPECT_THAT(Received("sessionId"), ElementsAre(1, 3));
}

}  // namespace
}  // namespace lanehop
