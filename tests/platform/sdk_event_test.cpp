/*
 * Checks that a remover takes out its own handler and no other, and that calling it again after
 * its event is destroyed leaves a newer event alone.
 */
#include "platform/sdk_event.h"

#include <optional>

#include <gtest/gtest.h>

namespace lanehop {
namespace {

TEST(SdkEvents, ARemoverTakesItsHandlerBackAndDoesNothingOnceTheEventIsGone) {
    std::vector<int> heard;
    std::function<void()> remover;
    {
        SdkEvent<int> event;
        const SdkEvent<int>::Id first = event.Add([&](int value) { heard.push_back(value); });
        event.Add([&](int value) { heard.push_back(10 * value); });
        remover = event.Remover(first);
        remover();
        event.Raise(2);
        EXPECT_EQ(heard, (std::vector<int>{20}));
    }
    // The event has gone, and another may stand where it stood.
    std::optional<SdkEvent<int>> next(std::in_place);
    // A remover that still acted on the old event could take this handler out, and the 3 would not
    // be heard.
    next->Add([&](int value) { heard.push_back(value); });
    remover();
    next->Raise(3);
    EXPECT_EQ(heard, (std::vector<int>{20, 3}));
}

}  // namespace
}  // namespace lanehop
