/*
 * Exercises a signal's list of handlers: how duplicates are told apart, and what happens when the
 * list or a listener changes while the signal is being raised.
 */
#include "engine/base/signal.h"

#include <gtest/gtest.h>

#include "engine/base/object.h"

namespace lanehop {
namespace {

struct Listener : Object {
    Listener(std::string& trace, char mark) : trace(trace), mark(mark) {}
    void Hear(int times) { trace.append(times, mark); }
    void Nod() { trace += '.'; }

    std::string& trace;
    char mark;
};

TEST(Signal, KnowsAHandlerByObjectAndMethod) {
    std::string trace;
    Listener a(trace, 'a'), b(trace, 'b');
    Signal<int> signal;
    for (Listener* listener : {&a, &b, &a}) signal.Add(listener->Bind(&Listener::Hear));
    signal.AddUnique(b.Bind(&Listener::Hear));
    signal.AddUnique(b.Bind(&Listener::Nod));
    signal.Remove(a.Bind(&Listener::Hear));
    signal(2);
    // AddUnique skips the second b.Hear but takes b.Nod, another method. Remove drops one entry,
    // the latest: from a, b, a it leaves a, b.
    EXPECT_EQ(trace, "aabb.");
}

TEST(Signal, ChangesDuringARaiseCountFromTheNextButTheDeadAreNeverCalled) {
    std::string trace;
    Listener a(trace, 'a'), b(trace, 'b');
    auto doomed = std::make_unique<Listener>(trace, 'x');
    Signal<int> signal;
    signal.Add(a.Bind([&] {
        signal.Remove(a.Bind(&Listener::Hear));
        signal.AddUnique(b.Bind(&Listener::Hear));
        doomed.reset();
    }));
    signal.Add(a.Bind(&Listener::Hear));
    signal.Add(doomed->Bind(&Listener::Hear));
    signal(1);
    signal(1);
    // In the first raise a.Hear is still called though just removed, b waits its turn, and the
    // destroyed listener is skipped. The second raise finds b alone beside the lambda.
    EXPECT_EQ(trace, "ab");
}

}  // namespace
}  // namespace lanehop
