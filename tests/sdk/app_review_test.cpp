#include "platform/review.h"
#include "sdk/phone/app_review_manager.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

class AppReview : public EngineTest {
protected:
    AppReview() { IReview::UseStandIn(); }
    // The dialog is shared and its handler refers to a test's local counter, so it is cleared
    // after each test.
    ~AppReview() override { IReview::StandInDialog() = {}; }
};

TEST_F(AppReview, TheStoresDialogShowsOnlyWhenTheRequestIsGranted) {
    AppReviewManager::Instance().ShowTheReview();
    RunFrames(2);  // no dialog: the request fails, and nothing is shown

    int shown = 0;
    IReview::StandInDialog() = owner.Bind([&shown](Action onClosed) {
        ++shown;
        onClosed();
    });
    AppReviewManager::Instance().ShowTheReview();
    AppReviewManager::Instance().ShowTheReview();
    // Both requests were made before any frame ran, and they still must not be merged into one.
    RunFrames(2);
    EXPECT_EQ(shown, 2) << "a new request each time";
    EXPECT_TRUE(TakeExceptions().empty());
}

}  // namespace
}  // namespace lanehop
