/*
 * Runs the SDK's actions, requests and sequences, and its concurrent dictionary, through success,
 * failure and cancellation. Spell() is the probe for sequences: it adds one letter per step and
 * throws at an exclamation mark, so the text left behind shows which steps ran and in what order.
 * Timed tests move the clock with WallClock::Skip() and then call Settle() to let the due work
 * run.
 */
#include <future>

#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/io/files.h"
#include "sdk/actions/main_thread_action.h"
#include "sdk/actions/requests.h"
#include "sdk/host/v_game_obj.h"
#include "sdk/sdk_test.h"
#include "sdk/sequences/sequence_kinds.h"
#include "sdk/threads/v_concurrent_dict.h"

namespace lanehop {
namespace {

using namespace std::chrono_literals;
using Actions = SdkTest;
using Sequences = SdkTest;

// It returns int in name only, so that it fits where a callback must yield a number.
int Fail() { throw VSdkException("broken"); }

// The letters are taken by value because the coroutine's frame must own them between steps. The
// output is a reference and has to outlive the sequence.
Steps Spell(std::string& out, std::string letters) {
    for (const char letter : letters) {
        if (letter == '!') Fail();
        out += letter;
        co_yield {};
    }
}

std::shared_ptr<Sequence> Spelling(std::string& out, std::string letters) {
    return std::make_shared<SequenceWrap>(Spell(out, std::move(letters)));
}

void RunToEnd(Sequence& sequence) {
    while (sequence.MoveNext()) continue;
}

TEST(ConcurrentDict, UpdatesAreAtomicAndAHolderReentersAgainstClear) {
    VConcurrentDict<int, int> counts, cleared;
    const auto addOne = [](std::optional<int> old) { return old.value_or(0) + 1; };
    {
        // The threads join at the end of this block, so the checks below see all 4 × 500 = 2000
        // updates.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 4; ++thread)
            threads.emplace_back([&, thread] {
                for (int i = 0; i < 500; ++i) {
                    counts.Compute(0, addOne);
                    if (thread == 0) cleared.Clear();
                    // The callback calls back into the dictionary that is running it, for the same
                    // key and for another, while thread 0 keeps clearing. Each inner call must
                    // still return a value, since the results are dereferenced.
                    cleared.Compute(0, [&](auto) { return *cleared.Compute(0, addOne) + *cleared.Compute(1, addOne); });
                }
            });
    }
    // An update that throws must leave the old value, so the count stays at 2000.
    EXPECT_THROW(counts.Compute(0, [](auto) { return Fail(); }), VSdkException);
    EXPECT_EQ(counts.TryGet(0), 2000);
}

TEST_F(Actions, WaitForTheirConditionUnlessCancelled) {
    std::atomic<int> delayed = 0, cancelled = 0, repeated = 0;
    const auto repeat = std::make_shared<RepeatAction>([&] { ++repeated; }, 10s);
    const auto chain = std::make_shared<WaitInit>(std::make_shared<DelayAction>([&] { ++cancelled; }, 5s));
    // No variable keeps this action, so scheduling it has to keep it alive until it runs.
    std::make_shared<DelayAction>([&] { ++delayed; }, 15s)->Schedule();
    repeat->Schedule();
    chain->Schedule();
    Launch();
    // The launch has already happened, so the cancel must reach the delayed action inside, which
    // would be due at 5 seconds.
    chain->Cancel();
    WallClock::Skip(10);
    Settle();
    EXPECT_EQ(delayed, 0);
    repeat->Cancel();
    WallClock::Skip(10);
    Settle();
    EXPECT_EQ(delayed, 1);
    // One run comes at the start without waiting and one at 10 seconds. The cancel prevents the
    // run due at 20.
    EXPECT_EQ(repeated, 2);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(Actions, AWorkerGetsTheMainThreadsResultOrItsFailure) {
    const auto onMain = [](std::function<int()> work) {
        return std::make_shared<ChainOf<MainThreadAction, int>>(work)->TryInvoke();
    };
    EXPECT_EQ(onMain(Fail), std::nullopt) << "the main thread is not known yet";
    Launch();
    // The main thread's id is captured here, while still on that thread; inside the body the call
    // would give the worker's id.
    auto worker = std::async(std::launch::async, [&, main = std::this_thread::get_id()] {
        EXPECT_EQ(onMain([&] { return std::this_thread::get_id() == main; }), 1);
        EXPECT_THROW(onMain(Fail), VSdkException);
    });
    // The worker waits for the main thread to do its work, so blocking on the future here would
    // leave both waiting.
    EXPECT_TRUE(Await([&] { return worker.wait_for(0s) == std::future_status::ready; }));
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(Actions, RequestsReportTheirFailures) {
    server.Answer(404, "no such page");
    const std::pair<HttpCall, std::string> cases[] = {
        {{.URL = server.Url()}, "NotFoundno such page"},
        {{.URL = server.Url(), .Headers = {{"A", "b\r\nC: d"}}}, "line break"},
        {{.URL = server.Url(), .MaxReplyBytes = 4}, "writing"},
        {{.URL = "file:///etc/hostname"}, "protocol"},
    };
    for (const auto& c : cases) {
        HttpRequest request(c.first);
        // A failed request returns an empty text; the reason comes out when ThrowIfFailed() is
        // called.
        EXPECT_EQ(request.InvokeAndGet(), "");
        EXPECT_THAT([&] { request.ThrowIfFailed(); },
                    testing::ThrowsMessage<VSdkException>(testing::HasSubstr(c.second)));
    }
    // The failure goes first: a file left by the successful download would hide whether a failed
    // one leaves anything behind.
    for (const int status : {404, 200}) {
        server.Answer(status, "bytes");
        const auto download = std::make_shared<FileGetRequest>(server.Url(), TempDir() / "file");
        download->Invoke();
        Settle();
        EXPECT_EQ(download->Done(), status == 200);
        EXPECT_EQ(download->Exception() != nullptr, status != 200);
        EXPECT_EQ(Files::Read(TempDir() / "file").has_value(), status == 200);
    }
}

TEST_F(Sequences, AFailingStepOrHandlerDoesNotHoldUpTheRest) {
    std::string done;
    for (const char* letters : {"a!b", "cd"})
        VesparMain::AddStep(owner.Bind([&done, letters] { return Spell(done, letters); }));
    // The failing handler is added before the good one, so the dot shows that later handlers still
    // get their turn.
    VGameObj::OnGameStop().Add([] { Fail(); });
    VGameObj::OnGameStop().Add(owner.Bind([&] { done += "."; }));
    Launch();
    Quit();
    EXPECT_EQ(done, "acd.");
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(Sequences, AGroupWhoseChildFailsEndsAsFailed) {
    std::string chained, mixed;
    ChainSequence chain({Spelling(chained, "ab"), Spelling(chained, "c!"), Spelling(chained, "d")});
    MultiSequence multi({Spelling(mixed, "abcd"), Spelling(mixed, "1!")});
    RunToEnd(chain);
    RunToEnd(multi);
    EXPECT_EQ(chained, "abc");
    // The group steps its children in turn: a, 1, b, then the failure, which ends it before c. In
    // the chain above, the third child never starts.
    EXPECT_EQ(mixed, "a1b");
    EXPECT_TRUE(chain.Failed() && multi.Failed());

    const auto cancelled = std::make_shared<WaitForFrame>(5);
    MultiSequence pair({std::make_shared<WaitForFrame>(5), cancelled});
    pair.MoveNext();
    // A cancelled child makes the group fail just as one that throws does.
    cancelled->Cancel();
    RunToEnd(pair);
    EXPECT_TRUE(pair.Failed());
}

TEST_F(Sequences, ACancelledSequenceContinuesWhereItStopped) {
    std::string out;
    ChainSequence chain({Spelling(out, "abc"), std::make_shared<WaitForFrame>(2), Spelling(out, "d")});
    while (out.empty()) chain.MoveNext();
    chain.Cancel();
    EXPECT_FALSE(chain.MoveNext());
    EXPECT_TRUE(chain.TryContinue());
    RunToEnd(chain);
    EXPECT_EQ(out, "abcd");
    EXPECT_FALSE(chain.TryContinue());
}

TEST_F(Sequences, WaitForTheEngineAndForTheWeb) {
    server.Answer(200, "hello");
    const auto web = std::make_shared<HttpSequence>(HttpCall{.URL = server.Url()});
    // The request is a parameter, not a capture, because a coroutine's frame keeps its parameters
    // while captures live in the lambda object.
    const auto script = [](std::shared_ptr<Sequence> request) -> Steps {
        co_yield WaitSeconds(1);
        co_yield request;
    };
    owner.StartRoutine(Sequence::Run(std::make_shared<SequenceWrap>(script(web))));
    Settle();
    // Making the sequence sends nothing; the request goes out once the script yields it, after its
    // one-second wait.
    EXPECT_TRUE(server.Requests("/").empty());
    ASSERT_TRUE(Await([&] { return web->Done(); }));
    EXPECT_EQ(web->CurrentAs<std::string>(), "hello");
}

}  // namespace
}  // namespace lanehop
