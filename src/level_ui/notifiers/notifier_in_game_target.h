// The banner that opens a level with its number of passengers. The number then flies to the board and counts down
// there.
#pragma once

#include "toolkit/kit/kit.h"
#include "toolkit/notify/notify_manager.h"

namespace lanehop {

class NotifierInGameTarget : public ui::Element, public INotifier {
public:
    NotifierInGameTarget& SetTarget(int passengerTarget);
    Routine Show();

private:
    void OnCreated() override;
    Routine ShowTarget();
    void DoMoveTargetToScene();

    ui::Image *fade_ = nullptr, *backgroundRect_ = nullptr;
    ui::Node *busRect_ = nullptr, *helpRect_ = nullptr;
    ui::Group* targetCanvas_ = nullptr;
    ui::Text* targetText_ = nullptr;
};

}  // namespace lanehop
