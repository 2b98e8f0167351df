// The store's in-app review flow: ask for a handle, then launch the store's own rating dialog with it.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/callback.h"
#include "platform/service.h"

namespace lanehop {

/// Good for one launch.
struct ReviewInfo {
    int token = 0;
};

/// Both calls answer on the main thread, at once or later.
class IReview : public Service<IReview> {
public:
    /// Shows StandInDialog in the store's place, and reports an error while there is none.
    static std::unique_ptr<IReview> MakeStandIn();
    static Callback<void(Action onClosed)>& StandInDialog();

    /// No handle means an error.
    virtual void RequestReviewFlow(Callback<void(std::optional<ReviewInfo>)> onAnswer) = 0;
    /// True once the dialog has closed, whether or not the player rated; false on an error.
    virtual void LaunchReviewFlow(ReviewInfo info, Callback<void(bool)> onEnded) = 0;
};

}  // namespace lanehop
