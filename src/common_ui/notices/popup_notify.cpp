/*
 * Fills one message popup through chained setters and runs the action behind the button pressed.
 * Both buttons start hidden, each setter reveals its own, and closing hides them and drops the
 * actions, so callers set them again before every show. The back key does nothing, so a show
 * without an action has no button to leave by.
 */
#include "common_ui/notices/popup_notify.h"

namespace lanehop {

void PopupNotify::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Notice");
    kit::Showcase(panel, Icon::Car, 320);
    textContent_ = &kit::Body(panel, "");
    auto& buttons = ui::AddRow(panel, 30);
    goCancel_ = &kit::Button(buttons, "Cancel", kit::Red, Bind(&PopupNotify::OnCancel)).Size(365, 160).Shown(false);
    goConfirm_ =
        &kit::Button(buttons, "Confirm", kit::Green, Bind(&PopupNotify::OnConfirm)).Size(365, 160).Shown(false);
}

PopupNotify& PopupNotify::SetContent(std::string text) {
    textContent_->SetText(std::move(text));
    return *this;
}

PopupNotify& PopupNotify::SetConfirmCallback(Action callback) {
    confirmCallback_ = std::move(callback);
    goConfirm_->Shown(true);
    return *this;
}

PopupNotify& PopupNotify::SetCancelCallback(Action callback) {
    cancelCallback_ = std::move(callback);
    goCancel_->Shown(true);
    return *this;
}

PopupNotify& PopupNotify::SetAsTopLayer() {
    isTopLayer_ = true;
    return *this;
}

Routine PopupNotify::OnShowPopup() {
    if (isTopLayer_) GetNode().SetParent(*PopupUIManager::Instance().GetNode().Parent(), Keep::LocalPose);
    co_return;
}

void PopupNotify::OnHidePopup() {
    confirmCallback_ = cancelCallback_ = nullptr;
    goConfirm_->Shown(false);
    goCancel_->Shown(false);
}

// The action runs before the closing, because `callback` refers to a member that OnHidePopup
// empties.
void PopupNotify::Answer(const Action& callback) {
    callback();
    OnClickBack();
}

}  // namespace lanehop
