// A developer's tool for promotional footage: clears the HUD off the board and tints the ground.
#pragma once

#include <vector>

#include "engine/ui/controls/text_input.h"

namespace lanehop {

/// It has no buttons of its own on the screen, so that none gets into the footage.
class HideUIUxMKT : public ui::Widget<HideUIUxMKT> {
public:
    explicit HideUIUxMKT(std::vector<Handle<Node>> objHide) : objHide_(std::move(objHide)) {}

    /// Hides the HUD's pieces, or brings them back.
    void ClickHide();
    /// Tints the ground with the colour that has been typed.
    void ClickChangeColor();
    /// Opens the panel with the colour field, or closes it.
    void ClickCheat();

private:
    void OnCreated() override;

    std::vector<Handle<Node>> objHide_;
    ui::Node* objCheatPanel_ = nullptr;
    ui::TextInput* inputFieldHexaColor_ = nullptr;
    bool stateHide_ = false, stateShowCheat_ = false;
};

}  // namespace lanehop
