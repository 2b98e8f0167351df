/*
 * Shows the rating question and turns each way out into a stored value and a call of the caller's
 * action, both in Answer. RequestReview fetches the store's review info as soon as the popup
 * starts, so that Review may launch the dialog without a wait. If the info or the dialog fails,
 * DirectlyOpen takes over.
 */
#include "level_ui/win/popup_app_review.h"

#include "engine/io/settings.h"
#include "platform/browser.h"
#include "player/config/game_context.h"
#include "toolkit/kit/kit.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

// The values of GameContext::GetRateApp.
constexpr int kAskOnceMore = 1, kNeverAskAgain = 2;

}  // namespace

void PopupAppReview::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Having Fun?", {.onClose = Bind(&PopupAppReview::OnClickBack)});
    ui::Node& sky = *kit::Showcase(panel, Icon::Car).Size(250).At(0, -70).GetNode().ParentRect();
    // The centre star is added last. At place 2 a star has size 140 - 28 = 112, x 256, y 115 - 64
    // = 51 and a turn of -20.
    for (const float place : {-2.f, 2.f, -1.f, 1.f, 0.f})
        kit::Picture(sky, Icon::Star, 140 - 14 * std::abs(place))
            .At(place * 128, 115 - 16 * place * place)
            .Turned(-10 * place);
    kit::Body(panel, "If you enjoy Lane Hop, please take a moment to rate it!");
    kit::Button(panel, "Rate Us", kit::Green, Bind(&PopupAppReview::RateAndReview)).Pulsing();
    kit::Button(panel, "Not good", kit::Blue, Bind(&PopupAppReview::OnClickNotGood)).Size(380, 120).FontSize(48);
}

PopupAppReview& PopupAppReview::SetOnShow(Action onAnswer, std::string notifier, bool off) {
    actionOnShow_ = std::move(onAnswer);
    notifi_ = std::move(notifier);
    off_ = off;
    return *this;
}

Routine PopupAppReview::RequestReview() {
    const auto answered = std::make_shared<bool>(false);
    IReview::Current().RequestReviewFlow(Bind([this, answered](std::optional<ReviewInfo> info) {
        playReviewInfo_ = info;
        *answered = true;
    }));
    co_await WaitUntil([answered] { return *answered; });
    Log::Info("[Review] request {}", playReviewInfo_ ? "granted" : "failed");
}

void PopupAppReview::RateAndReview() {
    if (!review_.IsRunning()) review_ = StartRoutine(Review());
}

Routine PopupAppReview::Review() {
    if (!playReviewInfo_) {
        // There is no info yet, or the first request failed: the earlier wait is dropped and a new
        // request is awaited.
        request_.Stop();
        co_await RequestReview();
    }
    // Empty means that the dialog was not launched or has not reported yet. Empty and false both
    // lead to DirectlyOpen below.
    const auto shown = std::make_shared<std::optional<bool>>();
    if (playReviewInfo_) {
        IReview::Current().LaunchReviewFlow(*playReviewInfo_, Bind([shown](bool ok) { *shown = ok; }));
        co_await WaitUntil([shown] { return shown->has_value(); });
        playReviewInfo_.reset();
    }
    shown->value_or(false) ? Answer(kNeverAskAgain) : DirectlyOpen();
}

void PopupAppReview::DirectlyOpen() {
    if (!Settings().storePage.empty())
        Browser::OpenUrl(fmt::format("{}/store/apps/details?id={}", Settings().storePage, Settings().packageName));
    Answer(kNeverAskAgain);
}

void PopupAppReview::OnClickNotGood() {
    GameContext::SetLevelNotGood(GameContext::LevelCurrent());
    Answer(off_ ? kNeverAskAgain : kAskOnceMore);
}

void PopupAppReview::OnClickBack() {
    // The back key reaches every showing popup; while the store's dialog is up it is meant for that alone.
    if (review_.IsRunning()) return;
    // Closing writes back the value already stored, unless off_ is set.
    Answer(off_ ? kNeverAskAgain : GameContext::GetRateApp());
    // The caller's action has run by now and may have hidden the popup, which leaves just the
    // sound to play.
    IsShowing() ? BasePopup::OnClickBack() : SoundManager::Play(SoundKey::TapButton);
}

void PopupAppReview::Answer(int rateApp) {
    GameContext::SetRateApp(rateApp);
    std::exchange(actionOnShow_, nullptr)();
}

}  // namespace lanehop
