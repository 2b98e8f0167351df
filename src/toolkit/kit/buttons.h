// The kit's buttons, tabs and switches.
#pragma once

#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/kit/tone.h"

namespace lanehop::kit {

/// Makes `face`, a child of the button, squash under the finger. For controls with art of their own.
void SquashOnPress(ui::Button& button, Node& face);

/// A glossy button. It turns grey while it is not interactable.
class PushButton : public ui::Widget<PushButton> {
public:
    /// `piece` is the toned art it wears: "button" or "round".
    PushButton(std::string piece, Tone tone) : piece_(std::move(piece)), tone_(tone) {}

    ui::Button& Control() const { return *control_; }
    /// All that squashes: the parent for badges and extra lines.
    ui::Node& Face() const { return face_->GetNode(); }
    ui::Text& Label() const { return *label_; }
    /// Null unless the button was given an icon.
    ui::Image* IconImage() const { return icon_; }

    /// May hold icons: Icon::Gold.Tag() + " 900".
    void SetText(std::string text) { label_->SetText(std::move(text)); }
    void SetTone(Tone tone);
    void SetInteractable(bool interactable) { control_->SetInteractable(interactable); }

    /// On the left of a wide button; in the middle of a round or square one.
    PushButton& WithIcon(Sprite icon);
    PushButton& FontSize(float size);
    /// Marks the one main button of a screen.
    PushButton& Pulsing();

private:
    void OnCreated() override;
    void OnRectChanged() override;
    void Repaint();

    std::string piece_;
    Tone tone_;
    ui::Button* control_ = nullptr;
    ui::Node* body_ = nullptr;
    ui::Image* face_ = nullptr;
    ui::Image* icon_ = nullptr;
    ui::Text* label_ = nullptr;
};

/// 520 x 160, named after its text.
PushButton& Button(Node& parent, std::string text, Tone tone, Action onClick);
/// Round, 120 across.
PushButton& RoundButton(Node& parent, std::string name, Sprite icon, Tone tone, Action onClick);
/// A rounded square, 150 across.
PushButton& SquareButton(Node& parent, std::string name, Sprite icon, Tone tone, Action onClick);
/// The round red cross, named "Close".
PushButton& CloseButton(Node& parent, Action onClick);

/// One tab of a bar along the bottom of the screen. The chosen one stands taller and shows its text.
class TabView : public ui::Widget<TabView> {
public:
    TabView(std::string text, Sprite icon, Action onClick);

    void SetSelected(bool selected);

private:
    void OnCreated() override;

    std::string text_;
    Sprite sprite_;
    Action onClick_;
    ui::Image* back_ = nullptr;
    ui::Image* icon_ = nullptr;
    ui::Text* label_ = nullptr;
};

/// 300 x 190, named after its text, not selected.
TabView& Tab(Node& parent, std::string text, Sprite icon, Action onClick);

/// An on/off switch that only shows a state: its handler decides, and calls SetOn.
class SwitchView : public ui::Widget<SwitchView> {
public:
    explicit SwitchView(Action onClick) : onClick_(std::move(onClick)) {}

    void SetOn(bool on);

private:
    void OnCreated() override;

    Action onClick_;
    ui::Image* fill_ = nullptr;
    ui::Image* knob_ = nullptr;
    ui::Text* label_ = nullptr;
};

/// 230 x 110.
SwitchView& Switch(Node& parent, std::string name, Action onClick);

}  // namespace lanehop::kit

namespace lanehop::kit {

/// A cream field with the chosen text and a down arrow, `size` large; the list of options opens below it, over what
/// lies there. Each option is a row named "Option " and its text.
ui::Dropdown& Dropdown(Node& parent, std::string name, Vec2 size = {420, 110});

}  // namespace lanehop::kit
