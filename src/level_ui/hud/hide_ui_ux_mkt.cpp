/*
 * Builds a hidden panel with a colour field and two buttons, and switches the HUD's pieces off and
 * on. The panel and the HUD each have a flag that is flipped first and then applied, so the two
 * are independent.
 */
#include "level_ui/hud/hide_ui_ux_mkt.h"

#include "level_ui/hud/change_color_bg_in_game.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

void HideUIUxMKT::OnCreated() {
    Element::OnCreated();
    // The close button runs the same toggle as opening does, so stateShowCheat_ stays in step with
    // what is seen.
    auto& panel = kit::Panel(GetNode(), "Capture", {.onClose = Bind(&HideUIUxMKT::ClickCheat)});
    inputFieldHexaColor_ = &ui::AddTextInput(kit::Well(panel, 130), "HexColor", "#RRGGBB").Stretch();
    kit::Button(panel, "Tint Ground", kit::Green, Bind(&HideUIUxMKT::ClickChangeColor));
    kit::Button(panel, "Toggle HUD", kit::Blue, Bind(&HideUIUxMKT::ClickHide));
    objCheatPanel_ = &panel.Shown(false).GetNode();
}

void HideUIUxMKT::ClickHide() {
    stateHide_ = !stateHide_;
    for (const Handle<Node>& piece : objHide_) piece->SetActive(!stateHide_);
}

void HideUIUxMKT::ClickChangeColor() { ChangeColorBGInGame::ChangeColorBGByHexaColor(inputFieldHexaColor_->GetText()); }

void HideUIUxMKT::ClickCheat() {
    stateShowCheat_ = !stateShowCheat_;
    objCheatPanel_->SetActive(stateShowCheat_);
}

}  // namespace lanehop
