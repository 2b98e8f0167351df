/*
 * Shows the countdown plate of a timed vehicle, with a red glow behind it as a warning. The shared
 * banner does the popping up and away; this class adds the picture and the glow.
 */
#include "level_ui/notifiers/notifier_bus_time_mission.h"

#include "core/board/colors.h"

namespace lanehop {

void NotifierBusTimeMission::OnCreated() {
    Element::OnCreated();
    root_ = &ui::AddNode(GetNode(), "Root").Size(230, 112).Anchor(ui::TopLeft).At(135, -255);
    fxWarning_ =
        &ui::AddImage(*root_, Sprite("kit/glow")).Tint(Rgb(0xFF2030)).Size(560, 480).At(0, 30).Shown(false).GetNode();
    // The pulse is set up once here, so PlayWarning only has to make the glow visible.
    kit::Pulse(*fxWarning_, 0.25f, 0.5f);
    imgIcon_ = &kit::Picture(*root_, Sprite(), 210).At(0, 88);
    auto& plate = ui::AddImage(*root_, kit::Toned("button", kit::Red)).Size(230, 104).At(0, -8);
    kit::Picture(plate, Icon::Clock, 70).At(-62, 6);
    textTime_ = &kit::Label(plate, "", 62, kit::EdgeOf(kit::Red)).Size(124, 80).At(36, 8);
}

void NotifierBusTimeMission::Show(int color) {
    // Any colour other than the ambulance's gets the fire truck.
    imgIcon_->SetSprite(Sprite(color == kAmbulanceColor ? "missions/ambulance" : "missions/fire_truck"));
    PopUp(1);
}

void NotifierBusTimeMission::Hide() {
    // Show does not touch the glow, so it must be put out here or the next countdown would open
    // with the warning on.
    fxWarning_->SetActive(false);
    MissionBanner::Hide();
}

}  // namespace lanehop
