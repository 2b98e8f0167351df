/*
 * Requests a review handle and launches the dialog with it, in a routine that waits for each
 * callback in turn.
 */
#include "sdk/phone/app_review_manager.h"

#include <memory>
#include <optional>

#include "platform/review.h"

namespace lanehop {

void AppReviewManager::ShowTheReview() { review_ = StartRoutine(StartTheReview()); }

Routine AppReviewManager::StartTheReview() {
    // A new request each time: a handle is good for one launch.
    const auto info = std::make_shared<std::optional<std::optional<ReviewInfo>>>();
    // The outer optional says whether the answer has come, the inner one whether it holds a
    // handle. A refusal fills the outer with an empty inner.
    IReview::Current().RequestReviewFlow(Bind([info](std::optional<ReviewInfo> answer) { *info = answer; }));
    co_await WaitUntil([info] { return info->has_value(); });
    if (!**info) co_return;

    const auto ended = std::make_shared<bool>(false);
    IReview::Current().LaunchReviewFlow(***info, Bind([ended](bool) { *ended = true; }));
    co_await WaitUntil([ended] { return *ended; });
}

}  // namespace lanehop
