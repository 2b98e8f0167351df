#include "toolkit/notify/notifier_common.h"

#include "engine/ui/canvas.h"
#include "toolkit/context/context_extension.h"
#include "toolkit/kit/labels.h"

namespace lanehop::inline KivVesparToolkit {
namespace {

/// Popups and tutorials raise toasts too, so it lies above both.
constexpr int kOrder = LayerOrder::kOverlayCanvas + 100;
constexpr float kHeight = 170, kAboveCentre = 220;
constexpr float kStartWidth = 200, kFullWidth = 1500, kEndWidth = 100;
constexpr float kOpenSeconds = 0.1f, kHoldSeconds = 1, kCloseSeconds = 0.2f;

}  // namespace

void NotifierCommon::Show(std::string text) {
    auto* manager = NotifyManager::TryInstance();
    if (!manager) return;
    auto& toast = manager->GetNotifier<NotifierCommon>();
    if (toast.coShow_.IsRunning() && text == toast.cacheContent_) return;
    ContextExtension::StartCoroutine(*manager, toast.coShow_, toast.CoShow(std::move(text)));
}

void NotifierCommon::OnCreated() {
    Element::OnCreated();
    ui::Lift(GetNode(), kOrder);
    bg_ = &ui::AddImage(GetNode(), "kit/toast").Size(kStartWidth, kHeight).At(0, kAboveCentre);
    content_ = &kit::Label(GetNode(), "").Wrap().Size(1000, kHeight - 30).At(0, kAboveCentre);
}

Routine NotifierCommon::CoShow(std::string text) {
    cacheContent_ = text;
    Tween::CompleteAll(this, Callbacks::Skip);
    GetNode().SetActive(true);
    content_->SetText("");
    bg_->GetNode().SetWidth(kStartWidth);
    Tween::Fade(bg_, 1, kOpenSeconds).From(0.f).BindTo(this);
    co_await ResizeBand(kFullWidth, kOpenSeconds).Ease(Ease::OutBack);

    content_->SetText(std::move(text));
    co_await WaitSeconds(kHoldSeconds);

    content_->SetText("");
    Tween::Fade(bg_, 0, kCloseSeconds).BindTo(this);
    co_await ResizeBand(kEndWidth, kCloseSeconds).Ease(Ease::InBack);
    GetNode().SetActive(false);
}

Tween NotifierCommon::ResizeBand(float width, float seconds) {
    return Tween::Resize(bg_->GetNode(), {width, kHeight}, seconds).BindTo(this);
}

}  // namespace lanehop::inline KivVesparToolkit
