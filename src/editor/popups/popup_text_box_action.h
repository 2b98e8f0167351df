// The editor's question: one or two lines to type, whose texts go to the callbacks once confirmed.
//
//     PopupTextBoxAction::Get().SetupPopup("Create New Version", "Create", "Cancel", {})
//         .SetupSingleMode("Add new version name")
//         .AddSingleModeCallback(Bind(&EditorLevelManager::CreateNewVersionOption))
//         .ShowPopup();
#pragma once

#include <string>

#include "engine/ui/ui.h"
#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupTextBoxAction : public BasePopup<PopupTextBoxAction> {
public:
    /// Sets the three texts and the action of every close; an empty action clears it.
    PopupTextBoxAction& SetupPopup(std::string title, std::string confirmText, std::string cancelText,
                                   Action cancelCallback);
    /// One field: the second and its label are hidden.
    PopupTextBoxAction& SetupSingleMode(std::string messageText);
    /// Two fields, from and to.
    PopupTextBoxAction& SetupFromToMode(std::string fromMessage, std::string toMessage);
    /// The first field's text when it shows, for this showing only: what is there to change, as a start.
    PopupTextBoxAction& Prefill(std::string firstText);
    /// Callbacks run in the order they were added, once, at the next confirmation.
    PopupTextBoxAction& AddSingleModeCallback(Callback<void(const std::string&)> callback);
    PopupTextBoxAction& AddFromToModeCallback(Callback<void(const std::string&, const std::string&)> callback);

    /// The confirm button: the single-mode callbacks get the first field's text, the from-to ones both texts, then
    /// the popup closes.
    void OnActionConfirm();

    ui::TextInput& FirstInputField() const { return *first_; }
    ui::TextInput& SecondInputField() const { return *second_; }
    const std::string& Title() const { return title_; }

private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    /// Every close, a confirmed one too: the cancel action runs, and callbacks not run are dropped.
    void OnHidePopup() override;

    std::string title_;
    std::string prefill_;
    Action cancelAction_;
    Signal<const std::string&> singleModeAction_;
    Signal<const std::string&, const std::string&> fromToAction_;

    kit::PanelView* panel_ = nullptr;
    ui::Text *firstMessage_ = nullptr, *secondMessage_ = nullptr;
    ui::Node* secondWell_ = nullptr;
    ui::TextInput *first_ = nullptr, *second_ = nullptr;
    kit::PushButton *confirm_ = nullptr, *cancel_ = nullptr;
};

}  // namespace lanehop
