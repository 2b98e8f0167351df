/*
 * Shows one reusable toast per scene. Show finds it through the manager and starts CoShow, which
 * fits the words, opens the pill, holds it and closes it again. The handle and the cached text let
 * Show tell a repeat of the running message from a new one.
 */
#include "toolkit/notify/notifier_common.h"

#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "toolkit/context/context_extension.h"

namespace lanehop::inline KivVesparToolkit {
namespace {

/// Popups and tutorials raise toasts too, so it lies above both.
constexpr int kOrder = LayerOrder::kOverlayCanvas + 100;
constexpr float kAboveCentre = 220;
constexpr float kOpenSeconds = 0.1f, kHoldSeconds = 1, kCloseSeconds = 0.2f;

}  // namespace

void NotifierCommon::Show(std::string text) {
    auto* manager = NotifyManager::TryInstance();
    if (!manager) return;
    auto& toast = manager->GetNotifier<NotifierCommon>();
    // A repeat leaves the running toast alone, without extending its time; once that has ended,
    // the same text shows again.
    if (toast.coShow_.IsRunning() && text == toast.cacheContent_) return;
    // Runs on the manager, because the toast's own node is inactive until CoShow activates it.
    ContextExtension::StartCoroutine(*manager, toast.coShow_, toast.CoShow(std::move(text)));
}

void NotifierCommon::OnCreated() {
    Element::OnCreated();
    ui::Lift(GetNode(), kOrder);
    fade_ = &ui::AddGroup(GetNode(), "Fade");
    fade_->SetBlocksTaps(false);
    pill_ = &kit::Toast(*fade_).At(0, kAboveCentre);
}

// The pill grows from a circle to the width of its words, which show once it stands still.
Routine NotifierCommon::CoShow(std::string text) {
    // Copied before Fit takes the text by move, since Show compares the next message with it.
    cacheContent_ = text;
    // Ends the tweens of a toast that was cut off, which would otherwise go on resizing and fading
    // the pill under the new one.
    Tween::CompleteAll(this, Callbacks::Skip);
    GetNode().SetActive(true);
    ui::Text& words = pill_->Label();
    const Vec2 size = pill_->Fit(std::move(text));
    words.Shown(false);
    // Takes the final height at once, so that only the width has to grow.
    pill_->Size(pill_->MinWidth(), size.y);
    Tween::Fade(fade_, 1, kOpenSeconds).From(0.f).BindTo(this);
    co_await ResizePill(size.x, kOpenSeconds).Ease(Ease::OutBack);

    words.Shown(true);
    co_await WaitSeconds(kHoldSeconds);

    words.Shown(false);
    Tween::Fade(fade_, 0, kCloseSeconds).BindTo(this);
    co_await ResizePill(pill_->MinWidth(), kCloseSeconds).Ease(Ease::InBack);
    GetNode().SetActive(false);
}

Tween NotifierCommon::ResizePill(float width, float seconds) {
    return Tween::Resize(pill_->GetNode(), {width, pill_->GetNode().Height()}, seconds).BindTo(this);
}

}  // namespace lanehop::inline KivVesparToolkit
