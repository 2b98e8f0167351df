/*
 * Stands in for the store's rating flow through a replaceable dialog, whose presence is checked
 * both at the request and at the launch.
 */
#include "platform/review.h"

#include "engine/base/object.h"

namespace lanehop {
namespace {

class DesktopReview : public IReview, public Object {
    void RequestReviewFlow(Callback<void(std::optional<ReviewInfo>)> onAnswer) override {
        onAnswer(StandInDialog() ? std::optional(ReviewInfo{++issued_}) : std::nullopt);
    }
    void LaunchReviewFlow(ReviewInfo, Callback<void(bool)> onEnded) override {
        if (!StandInDialog()) return onEnded(false);
        // Success is reported only when the dialog calls back, so it must do so on closing.
        StandInDialog()(Bind([onEnded] { onEnded(true); }));
    }

    int issued_ = 0;
};

}  // namespace

std::unique_ptr<IReview> IReview::MakeStandIn() { return std::make_unique<DesktopReview>(); }

Callback<void(Action)>& IReview::StandInDialog() {
    // A local type gives this callback its own Immortal instance.
    struct Slot {
        Callback<void(Action)> dialog;
    };
    return Immortal<Slot>().dialog;
}

}  // namespace lanehop
