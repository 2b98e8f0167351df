/*
 * Asks for one or two lines of text and hands them to callbacks gathered beforehand. The setup
 * calls write straight into the widgets that Build made, while the prefill waits in a member until
 * OnShowPopup moves it into the first field. Confirming reads both fields, empties the two
 * signals, runs them and closes; cancelling goes straight to the close.
 */
#include "editor/popups/popup_text_box_action.h"

#include <utility>

namespace lanehop {
namespace {

constexpr int kLongestText = 40;

// Returns the input and passes its background node out through well, so that a caller can hide the
// field together with its frame.
ui::TextInput& AddField(ui::Node& panel, std::string name, ui::Node*& well) {
    ui::Image& field = kit::Well(panel, 130);
    well = &field.GetNode();
    ui::TextInput& input = ui::AddTextInput(field, std::move(name), "Tap to type").Limit(kLongestText);
    input.Stretch({30, 10, 30, 10});
    input.Label().FontSize(54).Tint(kit::kInk);
    input.Placeholder().FontSize(50).Tint(Lerp(kit::kInk, kit::kCream, 0.45f));
    return input;
}

}  // namespace

void PopupTextBoxAction::Build(ui::Node& root) {
    panel_ = &kit::Panel(root, "Editor", {.spacing = 24});
    // Kept in a local, since the first field stays visible in both modes; the second field's well
    // goes to a member for the mode calls to switch.
    ui::Node* firstWell = nullptr;
    // A long message, such as the warning before a delete, wraps over lines at its size rather than shrinking.
    firstMessage_ = &kit::Caption(*panel_, "", 44);
    firstMessage_->Size(kit::kInnerWidth, 0).FitHeight();
    first_ = &AddField(*panel_, "FirstInputField", firstWell);
    secondMessage_ = &kit::Caption(*panel_, "", 44);
    second_ = &AddField(*panel_, "SecondInputField", secondWell_);
    ui::Layout& buttons = ui::AddRow(*panel_, 40);
    confirm_ = &kit::Button(buttons, "OK", kit::Green, Bind(&PopupTextBoxAction::OnActionConfirm)).Size(360, 150);
    confirm_->GetNode().SetName("Confirm");
    cancel_ = &kit::Button(buttons, "Cancel", kit::Red, Bind(&PopupTextBoxAction::OnClickBack)).Size(360, 150);
    cancel_->GetNode().SetName("Cancel");
}

PopupTextBoxAction& PopupTextBoxAction::SetupPopup(std::string title, std::string confirmText, std::string cancelText,
                                                   Action cancelCallback) {
    panel_->title->SetText(title);
    confirm_->SetText(std::move(confirmText));
    cancel_->SetText(std::move(cancelText));
    title_ = std::move(title);
    cancelAction_ = std::move(cancelCallback);
    return *this;
}

PopupTextBoxAction& PopupTextBoxAction::SetupSingleMode(std::string messageText) {
    firstMessage_->SetText(std::move(messageText));
    // Label and well are switched separately because they are siblings in the panel.
    // SetupFromToMode turns both on again, so either mode can follow the other.
    secondMessage_->GetNode().SetActive(false);
    secondWell_->SetActive(false);
    return *this;
}

PopupTextBoxAction& PopupTextBoxAction::SetupFromToMode(std::string fromMessage, std::string toMessage) {
    firstMessage_->SetText(std::move(fromMessage));
    secondMessage_->SetText(std::move(toMessage));
    secondMessage_->GetNode().SetActive(true);
    secondWell_->SetActive(true);
    return *this;
}

PopupTextBoxAction& PopupTextBoxAction::AddSingleModeCallback(Callback<void(const std::string&)> callback) {
    // Adds to the callbacks already waiting rather than replacing them: two calls before one
    // confirmation make both run.
    singleModeAction_.Add(std::move(callback));
    return *this;
}

PopupTextBoxAction& PopupTextBoxAction::AddFromToModeCallback(
    Callback<void(const std::string&, const std::string&)> callback) {
    fromToAction_.Add(std::move(callback));
    return *this;
}

PopupTextBoxAction& PopupTextBoxAction::Prefill(std::string firstText) {
    prefill_ = std::move(firstText);
    return *this;
}

Routine PopupTextBoxAction::OnShowPopup() {
    // The exchange leaves prefill_ empty, so a later showing without Prefill starts with a blank
    // field.
    first_->SetTextSilently(std::exchange(prefill_, {}));
    // Cleared in single mode too, so text from an earlier two-field question does not come back.
    second_->SetTextSilently("");
    first_->Focus();
    co_return;
}

void PopupTextBoxAction::OnActionConfirm() {
    // Both texts are copied before any callback runs, so a callback that changes the fields does
    // not alter what the later ones receive.
    const std::string first = first_->GetText(), second = second_->GetText();
    // Emptied before they run, so that a callback may set up the next question.
    const Signal<const std::string&> single = std::exchange(singleModeAction_, {});
    const Signal<const std::string&, const std::string&> fromTo = std::exchange(fromToAction_, {});
    // The mode is not checked here: both signals are called, and the one without callbacks does
    // nothing.
    single(first);
    fromTo(first, second);
    OnClickBack();
}

void PopupTextBoxAction::OnHidePopup() {
    singleModeAction_.Clear();
    fromToAction_.Clear();
    if (cancelAction_) cancelAction_();
}

}  // namespace lanehop
