/*
 * Fills one panel with the given texts and lets its closing decide what happens. Both buttons end
 * in OnClickBack, and OnHidePopup runs whatever action is then set, so cancelling means swapping
 * that action out before closing. SetupPopup empties the action, so SetupNewAction has to follow
 * it.
 */
#include "editor/popups/popup_confirm_to_invoke_action.h"

#include "toolkit/sound/sound_manager.h"

namespace lanehop {

void PopupConfirmToInvokeAction::Build(ui::Node& root) {
    panel_ = &kit::Panel(root, "Warning");
    messageText_ = &kit::Body(*panel_, "");
    ui::Layout& buttons = ui::AddRow(*panel_, 40);
    confirm_ = &kit::Button(buttons, "OK", kit::Green, Bind(&PopupConfirmToInvokeAction::OnClickBack)).Size(360, 150);
    confirm_->GetNode().SetName("Confirm");
    cancel_ =
        &kit::Button(buttons, "Cancel", kit::Red, Bind(&PopupConfirmToInvokeAction::OnCancelInvoke)).Size(360, 150);
    cancel_->GetNode().SetName("Cancel");
}

PopupConfirmToInvokeAction& PopupConfirmToInvokeAction::SetupPopup(std::string message, std::string title,
                                                                   std::string confirmText, std::string cancelText) {
    // The label gets its copy before the string is moved into title_ below; moved first, it could
    // show an empty title.
    panel_->title->SetText(title);
    messageText_->SetText(message);
    confirm_->SetText(std::move(confirmText));
    cancel_->SetText(std::move(cancelText));
    title_ = std::move(title);
    message_ = std::move(message);
    ConfirmAction = {};
    return *this;
}

PopupConfirmToInvokeAction& PopupConfirmToInvokeAction::SetupNewAction(Action action) {
    ConfirmAction = std::move(action);
    return *this;
}

void PopupConfirmToInvokeAction::OnCancelInvoke() {
    SoundManager::Play(SoundKey::TapButton);
    // Must come before OnClickBack, because the close would otherwise run the confirmed action.
    ConfirmAction = [] {};
    OnClickBack();
}

void PopupConfirmToInvokeAction::OnHidePopup() {
    // Taken first, so that the action may set up the next message.
    if (Action action = std::exchange(ConfirmAction, {})) action();
}

}  // namespace lanehop
