/*
 * Buttons, tabs and switches each put a ui::Button on the root node to take the taps, while art
 * and labels below it do the moving. The factory functions add a widget, size it and pass the
 * action on; OnCreated builds the parts, so setters that touch them need a created widget. Tabs
 * and switches do not change their look on a tap by themselves: that takes a call to SetSelected
 * or SetOn.
 */
#include "toolkit/kit/buttons.h"

#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "toolkit/kit/icons.h"
#include "toolkit/kit/idle.h"
#include "toolkit/kit/labels.h"

namespace lanehop::kit {
namespace {

constexpr Vec3 kSquashed{0.95f, 0.9f, 1};
constexpr float kSquashSeconds = 0.06f;
constexpr float kSpringSeconds = 0.25f;
constexpr float kTabIconScale = 0.78f, kChosenTabIconScale = 0.9f;
constexpr float kSlideSeconds = 0.15f;

constexpr float kSmallestTapTarget = 110;
/// The lip and shadow under a button's face, as a fraction of its height: labels are centred above it.
constexpr float kLipShare = 0.12f;

PushButton& AddPushButton(Node& parent, std::string name, std::string piece, Tone tone, Action onClick) {
    auto& button = ui::AddWidget<PushButton>(parent, std::move(name), std::move(piece), tone);
    button.Control().OnClick.Add(std::move(onClick));
    return button;
}

}  // namespace

void SquashOnPress(ui::Button& button, Node& face) {
    button.OnPressed.Add(face.Bind([&face](bool pressed) {
        // A press during the spring back starts from the scale reached so far. This also ends any
        // other tween on the face, so animate a parent or child instead.
        Tween::KillAll(face);
        if (pressed) {
            Tween::Scale(face, kSquashed, kSquashSeconds).Unscaled();
        } else {
            Tween::Scale(face, 1.f, kSpringSeconds).Ease(Ease::OutBack).Unscaled();
        }
    }));
}

void PushButton::OnCreated() {
    Element::OnCreated();
    // Three nested nodes, so that the owner's tweens, the pulse and the squash never fight over one scale.
    body_ = &ui::AddNode(GetNode(), "Body").Stretch();
    face_ = &ui::AddImage(*body_, Toned(piece_, tone_)).Named("Face").Stretch();
    label_ = &kit::Label(*face_, "", 68, EdgeOf(tone_));
    control_ = &GetNode().Add<ui::Button>();
    control_->OnInteractableChanged.Add(Bind(&PushButton::Repaint));
    SquashOnPress(*control_, Face());
}

void PushButton::OnRectChanged() {
    if (!label_) return;
    const Vec2 size = GetNode().GetSize();
    const float lip = size.y * kLipShare;
    const float side = std::min(size.y * 0.22f, 36.f);
    const bool wide = size.x > size.y * 1.5f;
    const float iconSize = size.y * 0.62f;
    // A 520 x 160 button has a lip of 19.2, sides of 35.2 and an icon of 99.2, so the icon's
    // centre is 84.8 from the left and 9.6 above the middle, and the label begins at 134.4. A 150
    // x 150 one is not wide: its icon is centred and the label gets no extra inset.
    if (icon_) icon_->Size(iconSize).Anchor(wide ? ui::Left : ui::Center).At(wide ? side + iconSize / 2 : 0, lip / 2);
    label_->Stretch({side + (icon_ && wide ? iconSize : 0), 0, side, lip});
    // A round button of 84 gets a padding of 13; from 110 up it is 0.
    control_->SetTapPadding(std::max(0.f, (kSmallestTapTarget - std::min(size.x, size.y)) / 2));
}

void PushButton::Repaint() {
    // The stored tone_ is left alone, so the colour comes back with interactability, and a SetTone
    // on a disabled button shows only then.
    const Tone tone = control_->IsInteractable() ? tone_ : Grey;
    face_->SetSprite(Toned(piece_, tone));
    SetEdge(*label_, EdgeOf(tone));
}

void PushButton::SetTone(Tone tone) {
    tone_ = tone;
    Repaint();
}

PushButton& PushButton::WithIcon(Sprite icon) {
    // Size 0 is only a start: OnRectChanged gives the real one, and is called by hand because a
    // new icon does not change the rectangle.
    if (!icon_) icon_ = &Picture(Face(), icon, 0);
    icon_->SetSprite(icon);
    OnRectChanged();
    return *this;
}

PushButton& PushButton::FontSize(float size) {
    label_->FontSize(size);
    Repaint();
    return *this;
}

PushButton& PushButton::Pulsing() {
    Pulse(*body_, 0.025f);
    return *this;
}

PushButton& Button(Node& parent, std::string text, Tone tone, Action onClick) {
    // The text is copied as the name here, and moved only in the next statement.
    PushButton& button = AddPushButton(parent, text, "button", tone, std::move(onClick));
    button.SetText(std::move(text));
    return button.Size(520, 160);
}

PushButton& RoundButton(Node& parent, std::string name, Sprite icon, Tone tone, Action onClick) {
    return AddPushButton(parent, std::move(name), "round", tone, std::move(onClick)).Size(120).WithIcon(icon);
}

PushButton& SquareButton(Node& parent, std::string name, Sprite icon, Tone tone, Action onClick) {
    return AddPushButton(parent, std::move(name), "button", tone, std::move(onClick)).Size(150).WithIcon(icon);
}

PushButton& CloseButton(Node& parent, Action onClick) {
    return RoundButton(parent, "Close", Icon::Close, Red, std::move(onClick));
}

TabView::TabView(std::string text, Sprite icon, Action onClick)
    : text_(std::move(text)), sprite_(icon), onClick_(std::move(onClick)) {}

void TabView::OnCreated() {
    Element::OnCreated();
    back_ = &ui::AddImage(GetNode(), Sprite("kit/tab_off")).Stretch();
    ui::Node& face = ui::AddNode(GetNode(), "Face").Stretch();
    icon_ = &Picture(face, sprite_, 170).Scaled(kTabIconScale);
    label_ = &kit::Label(face, text_, 46).StretchX(20, 20).Shown(false);
    // Only the face squashes; the background stays still. SetSelected tweens the icon and label
    // inside the face, so the two effects never share a node.
    SquashOnPress(GetNode().Add<ui::Button>(onClick_), face);
}

void TabView::SetSelected(bool selected) {
    constexpr float kRise = 30, kSpread = 50, kSeconds = 0.2f;
    back_->SetSprite(Sprite(selected ? "kit/tab_on" : "kit/tab_off"));
    // A negative top margin makes the background 30 taller than the tab.
    back_->Stretch({0, selected ? -kRise : 0, 0, 0});
    label_->Shown(selected);
    icon_->Scaled(selected ? kChosenTabIconScale : kTabIconScale);
    // Both parts rest at 0 when not chosen; chosen, the icon goes up 50 and the label down 50.
    // Killing the old tween first lets a quick change turn round midway.
    const auto move = [&](ui::Node& part, float y) {
        Tween::KillAll(part);
        Tween::AnchorMoveY(part, selected ? y : 0, kSeconds).Ease(selected ? Ease::OutBack : Ease::OutQuad).Unscaled();
    };
    move(*icon_, kSpread);
    move(*label_, -kSpread);
}

TabView& Tab(Node& parent, std::string text, Sprite icon, Action onClick) {
    return ui::AddWidget<TabView>(parent, text, text, icon, std::move(onClick)).Size(300, 190);
}

void SwitchView::OnCreated() {
    Element::OnCreated();
    ui::Image& track = ui::AddImage(GetNode(), Sprite("kit/bar_track")).Stretch({0, 12});
    fill_ = &ui::AddImage(track, Toned("bar", Grey)).Stretch(6);
    label_ = &kit::Label(GetNode(), "", 38).Size(100, 60);
    knob_ = &Picture(GetNode(), Toned("round", Blue), 112);
    GetNode().Add<ui::Button>(onClick_);
}

void SwitchView::SetOn(bool on) {
    const Tone tone = on ? Green : Grey;
    const float side = on ? 1 : -1;
    // The label is empty until the first call, which therefore places the knob at once instead of
    // sliding it from the middle.
    const bool firstState = label_->GetText().empty();
    fill_->SetSprite(Toned("bar", tone));
    // Label and knob take opposite sides: when on, the text is at -44 and the knob at 64.
    label_->At(-44 * side, 3).SetText(on ? "ON" : "OFF");
    SetEdge(*label_, EdgeOf(tone));
    Tween::KillAll(knob_->GetNode());
    const Tween slide = Tween::AnchorMoveX(knob_->GetNode(), 64 * side, kSlideSeconds).Unscaled();
    if (firstState) slide.Complete();
}

SwitchView& Switch(Node& parent, std::string name, Action onClick) {
    return ui::AddWidget<SwitchView>(parent, std::move(name), std::move(onClick)).Size(230, 110);
}

}  // namespace lanehop::kit

namespace lanehop::kit {

ui::Dropdown& Dropdown(Node& parent, std::string name, Vec2 size) {
    constexpr float kRowHeight = 110, kGap = 8;
    auto& dropdown = ui::AddWidget<ui::Dropdown>(parent, std::move(name)).Size(size);
    ui::AddImage(dropdown, Sprite("kit/well")).Named("Field").Stretch();
    ui::Text& caption = Caption(dropdown, "", 44).Align(ui::Left).Stretch({28, 8, 90, 8});
    Picture(dropdown, Icon::Arrow, 48).Turned(-90).Anchor(ui::Right).At(-50, 0);  // turned about its centre

    // The list hangs below the field; it covers what the field's later siblings draw only if the field is the last.
    ui::Layout& list = ui::AddColumn(dropdown, kGap).Padding(ui::Margins(kGap)).FitContent(false, true);
    // Height 0 is only a start, since the column fits its height to the rows. Its top edge hangs 8
    // below the field's bottom.
    list.Named("Options").Dock(ui::Top).Anchor(ui::Bottom).At(0, -kGap).Size(size.x, 0);
    // Outside the layout, so that it spans the whole list and takes up no row.
    ui::AddImage(list, Sprite("kit/rounded")).Named("Back").Tint(kNavy).OutsideLayout().Stretch();
    const float width = size.x - 2 * kGap;
    // The width is captured by copy, so rows can be built after this function has returned. For a
    // field 420 wide it is 404.
    dropdown.Parts(list, caption, [width](Node& options, const std::string& text) -> Node& {
        ui::Image& row = ui::AddImage(options, Sprite("kit/rounded")).Named("Option " + text).Tint(kCream);
        row.Size(width, kRowHeight);
        Caption(row, text, 44).Stretch({20, 6, 20, 6});
        return row;
    });
    return dropdown;
}

}  // namespace lanehop::kit
