// The fixture for popups, banners and whole screens: the toolkit's, in a scene that has the usual interface.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "toolkit/popup/popup_ui_manager.h"
#include "toolkit/scene/scene_ui.h"
#include "toolkit/toolkit_test.h"

namespace lanehop {

class SceneUiTest : public ToolkitTest {
protected:
    SceneUiTest() {
        Scenes::Register("Test", [](Node& root) { SceneUi::AddTo(root); });
        SceneUi::AddTo(Root());
    }

    /// Class names, bottom first.
    static std::vector<std::string> Popups() {
        std::vector<std::string> names;
        for (const auto type : PopupUIManager::Instance().StackPopupShowing()) names.push_back(TypeName(type));
        return names;
    }

    /// False if no control of that name or label can be tapped.
    static bool Tap(std::string_view nameOrLabel) {
        const auto target = ui::FindTapTarget(nameOrLabel);
        if (target) Input::PostTap(target->pixel);
        RunFrames(1);
        return target.has_value();
    }

    static void PressBack() {
        Input::Post(Input::KeyEvent{Key::Back});
        RunFrames(1);
    }
};

}  // namespace lanehop
