/*
 * Stacks the confirm popup on the connection notice, answers it twice with different callbacks
 * set, and then closes the notice beneath.
 */
#include "common_ui/notices/popup_checking_internet.h"
#include "common_ui/notices/popup_notify.h"
#include "support/picture.h"
#include "support/ui_test.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {
namespace {

using Notices = UiTest;

TEST_F(Notices, AMessageOffersOnlyTheAnswersGivenSinceItLastClosed) {
    SceneUi::AddTo(Root());
    std::string answers;
    PopupCheckingInternet::Show();
    PopupNotify::Get()
        .SetContent("Leave the level?")
        .SetConfirmCallback(owner.Bind([&] { answers += "yes "; }))
        .SetCancelCallback(owner.Bind([&] { answers += "no "; }))
        .ShowPopup();
    RunSeconds(0.5);
    SaveShot("notices");
    // The OK button belongs to the connection notice, which was opened first and lies underneath.
    EXPECT_FALSE(Tap("OK")) << "the popup below is covered";
    EXPECT_TRUE(Tap("Cancel"));

    // Sets a confirm callback and no cancel one. The Cancel button must be gone, so closing the
    // popup must have dropped the earlier callbacks.
    PopupNotify::Get().SetConfirmCallback(owner.Bind([&] { answers += "again"; })).SetAsTopLayer().ShowPopup();
    RunSeconds(0.5);
    EXPECT_FALSE(Tap("Cancel"));
    EXPECT_TRUE(Tap("Confirm"));
    EXPECT_EQ(answers, "no again");
    RunSeconds(0.5);
    SaveShot("no_connection");
    EXPECT_TRUE(Tap("OK"));
}

}  // namespace
}  // namespace lanehop
