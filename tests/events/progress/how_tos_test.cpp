#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "events/progress/daily_login/popups_daily_login.h"
#include "events/progress/last_jump/popups_last_jump.h"
#include "events/progress/rescue_bus/popup_rescue_bus.h"
#include "events/progress/vehicle_adventure/adventure_ui.h"
#include "toolkit/scene_ui_test.h"

namespace lanehop {
namespace {

/// The smallest drawn size of the texts shown under the node.
float SmallestText(Node& node) {
    float smallest = 1e9f;
    if (!node.IsActiveInScene()) return smallest;
    if (auto* text = node.Get<ui::Text>(); text && !text->GetText().empty()) smallest = text->DrawnFontSize();
    for (Node* child : node.Children()) smallest = std::min(smallest, SmallestText(*child));
    return smallest;
}

template <class P>
float SmallestTextOf() {
    P::Show();
    SceneUiTest::RunSeconds(2);
    const float smallest = SmallestText(P::Get().GetNode());
    P::Get().OnClickBack();
    SceneUiTest::RunSeconds(1);
    return smallest;
}

using ProgressHowTos = SceneUiTest;

// Each line of an event's explanation keeps to the smallest size of text, whatever the screen: a line too long for
// its row shrinks below it.
TEST_F(ProgressHowTos, EveryLineKeepsToTheSmallestSizeOfText) {
    constexpr float kSmallest = 30;
    for (const auto& [width, height] : {std::pair{540, 1170}, {768, 1024}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::SetSize(width, height);
        EXPECT_GE(SmallestTextOf<PopupRescueBusTutorial>(), kSmallest) << "rescue bus";
        EXPECT_GE(SmallestTextOf<PopupVehicleAdventureTutorial>(), kSmallest) << "adventure";
        EXPECT_GE(SmallestTextOf<PopupDailyLoginTutorial>(), kSmallest) << "daily login";
        EXPECT_GE(SmallestTextOf<PopupLastJumpTutorial>(), kSmallest) << "last jump";
        EXPECT_GE(SmallestTextOf<PopupIntroLastJump>(), kSmallest) << "last jump's intro";
    }
    Screen::SetSize(540, 1170);
}

}  // namespace
}  // namespace lanehop
