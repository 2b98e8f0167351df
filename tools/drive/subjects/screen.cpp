/*
 * Shows a script what is on the screen: the open scene, popups, buttons and texts, or a picture of
 * it all. The readings take the current state without running a frame, so a script has to let the
 * game settle first. Resizing is the exception and runs one frame itself.
 */
#include "drive/subjects/subjects.h"
#include "engine/io/record.h"
#include "engine/render/renderer.h"
#include "engine/ui/inspection.h"
#include "toolkit/popup/popup_ui_manager.h"

namespace lanehop::drive {
namespace {

void Shot(Driver&, const Words& arguments) { Renderer::Capture().SavePng(std::filesystem::absolute(arguments[0])); }

// The frame after the change lets the layout take up the new size before the next command reads or
// captures the screen.
void Resize(Driver& driver, const Words& arguments) {
    driver.Resize(arguments[0]);
    driver.RunFrames(1);
}

/// The loading scene, for as long as it covers another.
Json Scene() {
    if (Scenes::IsLoaded(SceneNames::kLoading)) return SceneNames::kLoading;
    // With several scenes open, the last in this list is reported; with none, null.
    const std::vector<std::string> open = Scenes::Loaded();
    return open.empty() ? Json() : Json(open.back());
}

Json Popups() {
    Json names = Json::Array();
    // A run that has no popup manager yet gives an empty list and not null, the same as when no
    // popup is open.
    if (const auto* manager = PopupUIManager::TryInstance())
        for (const std::type_index type : manager->StackPopupShowing()) names.Add(TypeName(type));
    return names;
}

Json Buttons() {
    Json names = Json::Array();
    for (const ui::TapTarget& target : ui::TapTargets()) names.Add(target.name);
    return names;
}

}  // namespace

Subject ScreenSubject() {
    return {
        .commands = {{"shot FILE", "writes a PNG of the screen", Shot},
                     {"resize WxH", "gives the screen another size", Resize}},
        .state = {{"scene", Scene},
                  {"popups", Popups},
                  {"buttons", Buttons},
                  {"texts", [] { return ToJsonValue(ui::VisibleTexts()); }}},
    };
}

}  // namespace lanehop::drive
