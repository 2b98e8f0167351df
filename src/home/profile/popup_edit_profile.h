// The player's name and a choice of avatars. It announces itself on the messenger once the choice is stored.
#pragma once

#include <vector>

#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

/// One avatar to choose.
class UI_Element_Scroll_Avatar : public ui::Widget<UI_Element_Scroll_Avatar> {
public:
    void SetAvatar(int index);
    void SetDeSelect();
    /// Takes the tick over from whichever cell had it.
    void SetSelect(ui::Node& tickSelect);

    Action ActionClick;

private:
    void OnCreated() override;

    ui::Image *imageFrameSelect_ = nullptr, *imageAvatar_ = nullptr;
};

class PopupEditProfile : public BasePopup<PopupEditProfile> {
public:
    void OnClickChangeName();
    void OnSave();

private:
    void Build(ui::Node& root) override;
    void BuildNameLine(Node& panel);
    Routine OnShowPopup() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnBackKey() override;
    void UpdateName();
    void Select(int index);

    ui::Text* textName_ = nullptr;
    kit::PushButton* buttonChangeName_ = nullptr;
    ui::Image* imageAvatar_ = nullptr;
    ui::Node* selectTick_ = nullptr;
    std::vector<UI_Element_Scroll_Avatar*> cells_;
    int currentSelectAvatar_ = 0;
};

}  // namespace lanehop
