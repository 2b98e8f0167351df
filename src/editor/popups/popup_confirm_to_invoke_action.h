// The editor's message box: a warning that runs its action when confirmed, or a notice that runs nothing.
//
//     PopupConfirmToInvokeAction::Get().SetupPopup("Delete the queue?", "Warning", "Confirm", "Cancel")
//         .SetupNewAction(Bind(&EditorLevelManager::StopEnumerateBus))
//         .ShowPopup();
#pragma once

#include <string>

#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupConfirmToInvokeAction : public BasePopup<PopupConfirmToInvokeAction> {
public:
    /// Sets the four texts and clears the action. The message comes first.
    PopupConfirmToInvokeAction& SetupPopup(std::string message, std::string title, std::string confirmText,
                                           std::string cancelText);
    /// The action that a close runs; set it after SetupPopup.
    PopupConfirmToInvokeAction& SetupNewAction(Action action);

    /// The cancel button: nothing runs, and the popup closes. The back key does the same.
    void OnCancelInvoke();

    Action ConfirmAction;

    const std::string& Title() const { return title_; }
    const std::string& Message() const { return message_; }

private:
    void Build(ui::Node& root) override;
    /// Every close runs the action that is set, which is why the confirm button only closes.
    void OnHidePopup() override;
    void OnBackKey() override { OnCancelInvoke(); }

    std::string title_, message_;
    kit::PanelView* panel_ = nullptr;
    ui::Text* messageText_ = nullptr;
    kit::PushButton *confirm_ = nullptr, *cancel_ = nullptr;
};

}  // namespace lanehop
