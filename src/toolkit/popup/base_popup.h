// The base of every dialog. A popup is made once per scene, on first use, and is inactive while closed.
//
//     class PopupExample : public BasePopup<PopupExample>, public IPopupBackOnFade {
//         void Build(ui::Node& root) override;
//     };
//     PopupExample::Show();
#pragma once

#include "toolkit/popup/popup.h"
#include "toolkit/popup/popup_ui_manager.h"

namespace lanehop::inline KivVesparToolkit {

/// T is the popup's own class. See Popup for all that it can override.
template <class T>
class BasePopup : public Popup {
public:
    static T& Get() { return PopupUIManager::Instance().GetPopup<T>(); }
    static void Show() { static_cast<Popup&>(Get()).ShowPopup(); }
    static void ShowReplace(bool canBack) { static_cast<Popup&>(Get()).ShowPopupReplace(canBack); }

    /// Runs once, after the next close through OnClickBack.
    T& SetOnBack(Action callback) {
        onBack = std::move(callback);
        return static_cast<T&>(*this);
    }
};

}  // namespace lanehop::inline KivVesparToolkit
