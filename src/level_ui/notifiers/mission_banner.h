// What the banners of the timed missions share: a body that pops up and away, with the seconds left on it.
#pragma once

#include "toolkit/kit/kit.h"
#include "toolkit/notify/notify_manager.h"

namespace lanehop {

class MissionBanner : public ui::Element, public INotifier {
public:
    void SetTextTime(int seconds) { textTime_->SetText(fmt::format("{}s", seconds)); }
    virtual void Hide();

protected:
    /// Beneath every other banner.
    void PopUp(float scale);

    ui::Node* root_ = nullptr;
    ui::Text* textTime_ = nullptr;
};

}  // namespace lanehop
