// The dimming backdrop behind each showing popup. Used by PopupUIManager.
#pragma once

#include <map>

#include "engine/ui/image.h"
#include "toolkit/popup/popup.h"

namespace lanehop::inline KivVesparToolkit {

class PopupFadeManager : public Component {
public:
    /// As the last child of `stack`, unless the popup wants none.
    void ShowBackdrop(Popup& popup, ui::Node& stack);
    void ReturnBackdrop(Popup& popup);
    /// While shown or fading out; null for none.
    ui::Image* BackdropOf(const Popup& popup) const;

private:
    /// Showing or fading out.
    std::map<const Popup*, Handle<ui::Image>> activeFade_;
};

}  // namespace lanehop::inline KivVesparToolkit
