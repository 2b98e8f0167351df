// Lets the player choose a name. It announces itself on the messenger once the name is stored.
#pragma once

#include "engine/ui/controls/text_input.h"
#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupChangeName : public BasePopup<PopupChangeName> {
public:
    /// Without the button, the back key does not close it either: a name has to be chosen.
    PopupChangeName& SetButtonClose(bool state);
    void DoRandomName();
    void OnContinue();

private:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnBackKey() override;

    kit::PushButton* buttonClose_ = nullptr;
    ui::TextInput* inputName_ = nullptr;
};

}  // namespace lanehop
