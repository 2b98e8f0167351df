// The toast: a line or two of text on a pill above the middle of the screen, for about a second. It takes no taps.
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "toolkit/kit/panels.h"
#include "toolkit/notify/notify_manager.h"

namespace lanehop::inline KivVesparToolkit {

class NotifierCommon : public ui::Element, public INotifier {
public:
    /// Cuts off the toast before it, unless that says the same. Between scenes there is nowhere to show one.
    static void Show(std::string text);

private:
    void OnCreated() override;
    Routine CoShow(std::string text);
    Tween ResizePill(float width, float seconds);

    kit::ToastView* pill_ = nullptr;
    ui::Group* fade_ = nullptr;
    std::string cacheContent_;
    RoutineHandle coShow_;
};

}  // namespace lanehop::inline KivVesparToolkit
