/*
 * Opens the editor's two shared popups, closes them through their buttons or the back key, and
 * checks which of the stored callbacks ran. Both popups are reached through Get(), so what one
 * question stored could leak into the next; two of the tests therefore open a popup again after a
 * cancel and look for a run of the older callback. Opening and closing are each followed by
 * RunFrames(20), and the results are checked after those frames.
 */
#include <gmock/gmock.h>

#include "editor/popups/popup_confirm_to_invoke_action.h"
#include "editor/popups/popup_text_box_action.h"
#include "support/picture.h"
#include "toolkit/scene_ui_test.h"

namespace lanehop {
namespace {

using testing::ElementsAre;

class EditorPopups : public SceneUiTest {
protected:
    // The action is moved into the popup, so every question needs a freshly bound one.
    void Ask(Action action) {
        PopupConfirmToInvokeAction::Get()
            .SetupPopup("Delete the queue?", "Warning", "Confirm", "Cancel")
            .SetupNewAction(std::move(action))
            .ShowPopup();
        RunFrames(20);
    }
    // The empty braces stand where a cancel action would go, so the confirm callback is the one
    // thing that can add to `heard`.
    void Question(std::string title, Callback<void(const std::string&)> callback) {
        PopupTextBoxAction::Get()
            .SetupPopup(std::move(title), "Create", "Cancel", {})
            .SetupSingleMode("Add new version name")
            .AddSingleModeCallback(std::move(callback))
            .ShowPopup();
        RunFrames(20);
    }
    static void TypeIn(ui::TextInput& field, std::string text) { field.SetText(text); }

    // Keeps what the callbacks received in call order, so one ElementsAre check shows both which
    // of them ran and how often.
    std::vector<std::string> heard;
};

TEST_F(EditorPopups, OnlyTheConfirmButtonRunsTheAction) {
    int runs = 0;
    Ask(owner.Bind([&runs] { ++runs; }));
    SaveShot("editor_confirm");
    EXPECT_TRUE(Tap("Confirm"));
    RunFrames(20);
    EXPECT_EQ(runs, 1);

    // The unary plus turns each lambda into a plain function pointer; without it the two would
    // have different types and could not share one braced list.
    for (const auto leave : {+[] { Tap("Cancel"); }, +[] { PressBack(); }}) {
        Ask(owner.Bind([&runs] { ++runs; }));
        leave();
        RunFrames(20);
        EXPECT_TRUE(Popups().empty());
        // A notice that follows has no action of its own.
        PopupConfirmToInvokeAction::Get().SetupPopup("Đã lưu level", "Thành công", "OK", "ok").ShowPopup();
        RunFrames(20);
        // An action left over from the question just closed would run now and raise `runs` to 2.
        // Tap still says "Confirm" though the notice was set up with "OK", so it does not go by
        // that caption.
        EXPECT_TRUE(Tap("Confirm"));
        RunFrames(20);
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(EditorPopups, ACallbackRunsOnlyForTheQuestionItWasGivenWith) {
    Question("Create New Version", owner.Bind([this](const std::string& name) { heard.push_back("first " + name); }));
    TypeIn(PopupTextBoxAction::Get().FirstInputField(), "Spring");
    EXPECT_FALSE(PopupTextBoxAction::Get().SecondInputField().GetNode().IsActiveInScene());
    SaveShot("editor_question");
    Tap("Cancel");
    RunFrames(20);

    Question("Delete Current Version",
             owner.Bind([this](const std::string& name) { heard.push_back("second " + name); }));
    TypeIn(PopupTextBoxAction::Get().FirstInputField(), "Summer");
    Tap("Confirm");
    RunFrames(20);
    // "Spring" was typed before the cancel, so any entry starting with "first" would mean that the
    // cancelled question's callback had outlived it.
    EXPECT_THAT(heard, ElementsAre("second Summer"));
    EXPECT_TRUE(Popups().empty());
}

TEST_F(EditorPopups, FromAndToReachTheCallbackInTheirOrderAndTheCancelActionRunsAtEveryClose) {
    int cancels = 0;
    PopupTextBoxAction::Get()
        .SetupPopup("Rename Current Version", "Rename", "Cancel", owner.Bind([&cancels] { ++cancels; }))
        .SetupFromToMode("Current name:", "Change to new name:")
        .AddFromToModeCallback(
            owner.Bind([this](const std::string& from, const std::string& to) { heard.push_back(from + " to " + to); }))
        .ShowPopup();
    RunFrames(20);
    TypeIn(PopupTextBoxAction::Get().FirstInputField(), "Spring");
    TypeIn(PopupTextBoxAction::Get().SecondInputField(), "Summer");
    SaveShot("editor_rename");
    Tap("Confirm");
    RunFrames(20);
    EXPECT_THAT(heard, ElementsAre("Spring to Summer"));
    // The popup was closed with Confirm and the cancel action still ran, once. It therefore suits
    // work that must follow the close, not work that undoes the rename.
    EXPECT_EQ(cancels, 1);
}

}  // namespace
}  // namespace lanehop
