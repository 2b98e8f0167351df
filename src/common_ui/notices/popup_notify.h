// A message that the player must answer. It shows only the buttons that were given an action since it last closed.
//
//     PopupNotify::Get().SetContent("Leave the level?").SetConfirmCallback(Bind(&Hud::Leave)).ShowPopup();
#pragma once

#include <string>

#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupNotify : public BasePopup<PopupNotify> {
public:
    PopupNotify& SetContent(std::string text);
    PopupNotify& SetConfirmCallback(Action callback);
    PopupNotify& SetCancelCallback(Action callback);
    /// Shows it above the whole popup layer, so that no later popup covers it.
    PopupNotify& SetAsTopLayer();

    void OnConfirm() { Answer(confirmCallback_); }
    void OnCancel() { Answer(cancelCallback_); }

private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnHidePopup() override;
    void OnBackKey() override {}

    void Answer(const Action& callback);

    ui::Text* textContent_ = nullptr;
    kit::PushButton* goConfirm_ = nullptr;
    kit::PushButton* goCancel_ = nullptr;
    Action confirmCallback_;
    Action cancelCallback_;
    bool isTopLayer_ = false;
};

}  // namespace lanehop
