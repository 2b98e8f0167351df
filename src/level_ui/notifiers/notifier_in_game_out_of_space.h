// The banner that says why a level was lost.
#pragma once

#include "toolkit/kit/kit.h"
#include "toolkit/notify/notify_manager.h"

namespace lanehop {

class NotifierInGameOutOfSpace : public ui::Element, public INotifier {
public:
    /// Ends when the banner has gone.
    Routine Show(std::string text);

private:
    void OnCreated() override;

    ui::Image* fade_ = nullptr;
    kit::RibbonView* context_ = nullptr;
};

}  // namespace lanehop
