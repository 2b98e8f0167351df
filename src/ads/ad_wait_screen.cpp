/*
 * Covers the game with a loading screen once an ad has been awaited for a second, and offers a
 * close button after three. Wait files a show. OnUpdate then forgets the shows no longer pending,
 * advances the timer and switches the canvas to match, while GiveUp ends all shows on file. They
 * share one timer, which runs as long as at least one is pending.
 */
#include "ads/ad_wait_screen.h"

#include "ads/mediation_log.h"
#include "engine/base/time.h"
#include "engine/loop/application.h"
#include "engine/ui/ui.h"
#include "toolkit/kit/kit.h"

namespace lanehop {
namespace {

constexpr Color kShade = Rgb(0x0B1230, 0.92f);

}  // namespace

void AdWaitScreen::OnInstanceCreated() {
    canvas_ = &ui::AddCanvas(GetNode(), kOrder, "AdWait");
    ui::AddImage(*canvas_, kShade).Named("AdWaitShade").Stretch().BlockTaps();
    ui::Node& middle = ui::AddNode(*canvas_, "Middle").Size(700, 500);
    ui::Node& wheel = kit::Picture(middle, kit::Toned("round", kit::Blue), 170).Dock(ui::Top).GetNode();
    kit::Spin(kit::Picture(wheel, Icon::Clock, 110).GetNode(), 1.2f);
    kit::Label(middle, "Loading...", 72).Dock(ui::Top).At(0, -230);
    kit::Label(middle, "The ad is on its way", 44).Dock(ui::Top).At(0, -330).FitWidth(680);
    close_ = &kit::CloseButton(*canvas_, Bind(&AdWaitScreen::GiveUp))
                  .Named(kCloseName)
                  .Dock(ui::TopRight)
                  .At(-40, -180)
                  .GetNode();
    canvas_->SetActive(false);
}

void AdWaitScreen::Wait(std::function<bool()> pending, std::function<void()> giveUp) {
    waiting_.push_back({std::move(pending), std::move(giveUp)});
}

bool AdWaitScreen::IsShown() const { return canvas_ && canvas_->IsActive(); }

void AdWaitScreen::OnUpdate() {
    std::erase_if(waiting_, [](const Waiting& waiting) {
        // Starts as false, so a question that fails under Guarded drops its wait instead of
        // keeping the screen up.
        bool pending = false;
        Guarded("asking whether an ad is still awaited", [&] { pending = waiting.pending(); });
        return !pending;
    });
    // An ad that is up sends the game to the background: then it is what the player sees.
    const bool waiting = !waiting_.empty() && !Application::IsPaused();
    // A pause sets the timer back to zero, so after a return to the game the full second has to
    // pass again.
    waited_ = waiting ? waited_ + Time::RealDelta() : 0;
    const bool shown = waited_ >= kLoadingAfterSeconds;
    // Acts on a change only, so one key grab lasts for the whole time the screen is up.
    if (shown != IsShown()) {
        canvas_->SetActive(shown);
        keys_ = shown ? std::make_unique<Input::KeyGrab>() : nullptr;
        if (shown) MediationLog::Log("an ad is late: the wait shows");
    }
    close_->SetActive(waited_ >= kCloseAfterSeconds);
    // Between one and three seconds the back key is grabbed but does nothing.
    if (keys_ && keys_->Pressed(Key::Back) && close_->IsActive()) GiveUp();
}

void AdWaitScreen::GiveUp() {
    MediationLog::Log("the player gave up on a late ad");
    // The list is emptied before the calls, so a `giveUp` that files a new wait does not change
    // the list being walked.
    for (Waiting& waiting : std::exchange(waiting_, {})) Guarded("giving up on an ad", waiting.giveUp);
    waited_ = 0;
    canvas_->SetActive(false);
    keys_.reset();
}

}  // namespace lanehop
