/*
 * Carries a popup through opening, replacement and closing, while PopupUIManager keeps the stack.
 * The shared flag PopupStack::IsWaiting turns away shows and backs that arrive in the middle of
 * such a step. Open clears it early, so code in OnShowPopup can already raise another popup.
 */
#include "toolkit/popup/popup.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "toolkit/popup/popup_ui_manager.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop::inline KivVesparToolkit {
namespace {

constexpr float kOpeningScale = 0.85f;

/// Holds other shows and backs off, and lets them in again however its scope ends.
struct Waiting {
    Waiting() { PopupStack::IsWaiting = true; }
    ~Waiting() { PopupStack::IsWaiting = false; }
};

int AmountShowing() {
    const auto* manager = PopupUIManager::TryInstance();
    return manager ? manager->AmountPopupShowing() : 0;
}

}  // namespace

void Popup::OnCreated() {
    Element::OnCreated();
    content = &ui::AddNode(GetNode(), "Content").Stretch();
    Build(*content);
}

void Popup::OnUpdate() {
    // The press that brought this popup up is not meant for it.
    if (Input::BackPressed() && Time::Frame() != openedInFrame_) OnBackKey();
}

bool Popup::IsShowing() const {
    const auto* manager = PopupUIManager::TryInstance();
    return manager && manager->IsShowing(typeid(*this));
}

void Popup::ShowPopup() {
    if (!MayOpen()) return;
    const Waiting waiting;
    PopupUIManager::Instance().StartRoutine(CoShowPopup());
}

Routine Popup::CoShowPopup() {
    Open();
    co_await OnShowPopup();
}

void Popup::ShowPopupReplace(bool canBack) {
    if (!MayOpen()) return;
    const Waiting waiting;
    auto& manager = PopupUIManager::Instance();
    // The type is taken before the hide, to be stacked for the return. Popup::HidePopup does not
    // run `onBack`, so the replaced popup keeps its callback for its own later close.
    if (const auto replaced = manager.CurrentPopupType()) {
        manager.CurrentPopup()->HidePopup();
        manager.StackToNextPopup(canBack ? replaced : std::nullopt);
    }
    Open();
    StartRoutine(OnShowPopup());
}

void Popup::HidePopup() {
    if (AmountShowing() == 0) return;
    Guarded(GetNode().Name(), [this] { OnHidePopup(); });
    PopupUIManager::Instance().HidePopup(typeid(*this));
}

void Popup::OnClickBack() {
    SoundManager::Play(SoundKey::TapButton);
    // Tested after the sound, so a tap that is turned away still clicks.
    if (PopupStack::IsWaiting || AmountShowing() == 0) return;
    {
        // The inner scope ends the waiting before the callback and ShowNextPopup run; otherwise a
        // popup shown from the callback would be dropped.
        const Waiting waiting;
        HidePopup();
    }
    // Emptied before it is called, so it runs once, and a callback that sets a new one does not
    // lose it.
    Guarded(GetNode().Name(), std::exchange(onBack, {}));
    PopupUIManager::Instance().ShowNextPopup();
}

bool Popup::MayOpen() const { return !PopupStack::IsWaiting && PopupUIManager::Instance().CurrentPopup() != this; }

void Popup::Open() {
    // OnUpdate compares this with the current frame to ignore the back press that opened the
    // popup.
    openedInFrame_ = Time::Frame();
    PopupUIManager::Instance().ShowPopup(typeid(*this));
    // Unscaled, so the opening also plays while game time is stopped.
    if (content) Tween::Scale(content, 1.f, durationShow).From(kOpeningScale).Ease(Ease::OutBack).Unscaled();
    PopupStack::IsWaiting = false;
}

}  // namespace lanehop::inline KivVesparToolkit
