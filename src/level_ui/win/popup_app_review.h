// Asks, after a few of the early wins, whether the player likes the game, and leads on to the store's rating.
#pragma once

#include <optional>
#include <string>

#include "platform/review.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupAppReview : public BasePopup<PopupAppReview> {
public:
    /// `onAnswer` runs however the player leaves. With `off` this is the last time of asking.
    PopupAppReview& SetOnShow(Action onAnswer, std::string notifier, bool off);

    void RateAndReview();
    void OnClickNotGood();
    /// Opens the game's store page.
    void DirectlyOpen();
    void OnClickBack() override;

private:
    void Build(ui::Node& root) override;
    void OnStarted() override { request_ = StartRoutine(RequestReview()); }
    Routine RequestReview();
    Routine Review();
    void Answer(int rateApp);

    std::optional<ReviewInfo> playReviewInfo_;
    RoutineHandle request_, review_;
    Action actionOnShow_;
    std::string notifi_;
    bool off_ = false;
};

}  // namespace lanehop
