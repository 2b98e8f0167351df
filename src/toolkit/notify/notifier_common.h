// The toast: one line of text across the screen for about a second. It takes no taps.
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/notify/notify_manager.h"

namespace lanehop::inline KivVesparToolkit {

class NotifierCommon : public ui::Element, public INotifier {
public:
    /// Cuts off the toast before it, unless that says the same. Between scenes there is nowhere to show one.
    static void Show(std::string text);

private:
    void OnCreated() override;
    Routine CoShow(std::string text);
    Tween ResizeBand(float width, float seconds);

    ui::Image* bg_ = nullptr;
    ui::Text* content_ = nullptr;
    std::string cacheContent_;
    RoutineHandle coShow_;
};

}  // namespace lanehop::inline KivVesparToolkit
