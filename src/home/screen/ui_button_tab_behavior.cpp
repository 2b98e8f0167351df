/*
 * Shows one tab and passes its taps on: OnTap runs the given action, while the selected look waits
 * for OnChange.
 */
#include "home/screen/ui_button_tab_behavior.h"

#include "player/config/game_context.h"
#include "sdk/facade/log_lumetrix.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {

void UIButtonTabBehavior::OnCreated() {
    Element::OnCreated();
    view_ = &kit::Tab(GetNode(), GetNode().Name(), icon_, Bind(&UIButtonTabBehavior::OnTap)).Stretch();
}

void UIButtonTabBehavior::OnChange(bool state) {
    // Stores the new state and compares the old one, so repeating a state neither redraws nor logs
    // again.
    if (std::exchange(selected_, state) == state) return;
    view_->SetSelected(state);
    if (state)
        LogLumetrix::LogEvent("Click Button", {{"Button_Name", "Tab " + GetNode().Name()}},
                              GameContext::LevelCurrent());
}

void UIButtonTabBehavior::OnTap() {
    if (selected_) return;
    SoundManager::Play(SoundKey::TapButton);
    onTap_();
}

}  // namespace lanehop
