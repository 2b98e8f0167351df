/*
 * Assembles the kit's surfaces from sprites, texts and smaller pieces of the kit, and hands back
 * the part that a caller fills or places. Panel carries a Ribbon and lets a column layout set its
 * height, while Showcase stacks a Well, a masked Halo and a bobbing picture. The toast only
 * measures its words in Fit; resizing the pill is left to the caller.
 */
#include "toolkit/kit/panels.h"

#include "engine/ui/group.h"
#include "engine/ui/layout.h"
#include "toolkit/kit/icons.h"
#include "toolkit/kit/idle.h"
#include "toolkit/kit/labels.h"

namespace lanehop::kit {
namespace {

// (920 - 760) / 2 leaves 80 on each side, so children of kInnerWidth fit exactly. The larger top
// margin keeps the first child clear of the ribbon.
constexpr ui::Margins kPanelPadding{(kPanelWidth - kInnerWidth) / 2, 140, (kPanelWidth - kInnerWidth) / 2, 105};
constexpr Color kSky = Rgb(0x58B8FF);

constexpr float kToastFont = 48, kToastHeight = 128, kToastMinWidth = 360;
/// Around the words: the art's lip and shadow take up the bottom 14 units.
constexpr ui::Margins kToastPadding{56, 32, 56, 38};

}  // namespace

void RibbonView::OnCreated() {
    Element::OnCreated();
    // Both pointers are set here, so SetText, SetTone and Label() must not be called before the
    // widget is created.
    cloth_ = &GetNode().Add<ui::Image>();
    label_ = &kit::Label(GetNode(), "", 74).Stretch({100, 10, 100, 56});
}

void RibbonView::SetTone(Tone tone) {
    cloth_->SetSprite(Toned("ribbon", tone));
    SetEdge(*label_, EdgeOf(tone));
}

RibbonView& Ribbon(Node& parent, std::string text, Tone tone) {
    auto& ribbon = ui::AddWidget<RibbonView>(parent, "Ribbon").Size(760, 190);
    ribbon.SetText(std::move(text));
    ribbon.SetTone(tone);
    return ribbon;
}

PanelView& Panel(Node& parent, std::string title, PanelOptions options) {
    auto& panel = ui::AddWidget<PanelView>(parent, "Panel").Size(kPanelWidth, options.height);
    ui::Node& node = panel.GetNode();
    node.Add<ui::Image>(Sprite("kit/panel"));
    node.Add<ui::PointerArea>();
    // Only the height follows the children; the width stays at kPanelWidth. With a height given
    // there is no layout, and `spacing` has no effect.
    if (options.height == 0) {
        node.Add<ui::Layout>(ui::Layout::Kind::Column, Vec2(options.spacing))
            .Padding(kPanelPadding)
            .FitContent(false, true);
    }
    // Outside the layout, the ribbon takes neither a place nor spacing in the column, and its
    // overhang does not stretch the panel.
    panel.title =
        &Ribbon(panel, std::move(title), options.tone).Size(720, 190).Anchor(ui::Top).At(0, -20).OutsideLayout();
    if (options.onClose)
        panel.close = &CloseButton(panel, std::move(options.onClose)).Anchor(ui::TopRight).At(-36, -36).OutsideLayout();
    return panel;
}

ui::Image& Well(Node& parent, float height) {
    return ui::AddImage(parent, Sprite("kit/well")).Named("Well").Size(kInnerWidth, height);
}

ui::Image& ListRow(Node& parent, Sprite icon, std::string text) {
    ui::Image& row = ui::AddImage(parent, Sprite("kit/row")).Named("Row").Size(kInnerWidth, 150);
    Picture(row, icon, 96).Anchor(ui::Left).At(80, 5);
    // The margins keep 150 free for the icon and 270 for a control at the right, which leaves 340
    // of the 760 units for the words.
    Caption(row, std::move(text), 52).Align(ui::Left).Stretch({150, 10, 270, 20});
    return row;
}

ui::Image& Plate(Node& parent, Vec2 size) {
    return ui::AddImage(parent, Sprite("kit/plate")).Named("Plate").Size(size);
}

ui::Node& Halo(Node& parent, float size, Color color) {
    constexpr struct {
        Vec2 place;  // as fractions of the size
        float size, phase;
    } kSparkles[] = {{{-0.3f, 0.17f}, 0.09f, 0},
                     {{0.31f, 0.2f}, 0.07f, 0.3f},
                     {{0.27f, -0.16f}, 0.1f, 0.55f},
                     {{-0.26f, -0.19f}, 0.06f, 0.8f}};

    ui::Node& halo = ui::AddNode(parent, "Halo").Size(size);
    // Multiplies the caller's alpha instead of replacing it, so a colour with alpha 0.5 gives rays
    // of 0.4.
    Spin(Picture(halo, Sprite("kit/rays"), size).Tint(color.WithAlpha(color.a * 0.8f)));
    Picture(halo, Sprite("kit/glow"), size * 0.8f).Tint(Lerp(color, kWhite, 0.6f));
    // Place and size scale with the halo: at 760, the first sparkle is 68.4 wide and sits at
    // (-228, 129.2).
    for (const auto& sparkle : kSparkles)
        Twinkle(Picture(halo, Sprite("kit/sparkle"), sparkle.size * size).At(sparkle.place * size), sparkle.phase);
    return halo;
}

ui::Image& Showcase(Node& parent, Sprite picture, float height) {
    ui::Image& well = Well(parent, height);
    ui::AddImage(well, Sprite("kit/rounded")).Tint(kSky).Stretch({10, 16, 10, 14});
    // The halo is 760 across and the well 420 high by default, so the mask cuts off what sticks
    // out. The picture is added to the well and not to the mask, so it can bob without being
    // clipped.
    Halo(ui::AddWidget<ui::Mask>(well, "Sky").Stretch({14, 18, 14, 16}), kInnerWidth, kWhite);
    ui::Image& image = Picture(well, picture, height * 0.72f).Named("Showcase");
    Bob(image);
    return image;
}

ui::Image& Tooltip(Node& parent, Vec2 size) {
    ui::Image& bubble = ui::AddImage(parent, Sprite("kit/tooltip")).Named("Tooltip").Size(size);
    ui::AddImage(bubble, Sprite("kit/tooltip_tail")).Named("Tail").OutsideLayout();
    AimTooltip(bubble, true);
    return bubble;
}

// The pivot is the point of the bubble's edge where the tail sits: the bottom edge when above, the
// top edge when below. It is held 30 units from the parent's point, so with tailAt 0.25 the bubble
// shifts sideways while the tail stays put. The bubble must have the child named Tail that Tooltip
// adds.
void AimTooltip(ui::Image& bubble, bool above, float tailAt) {
    constexpr float kTailLength = 30;
    const Vec2 tailRoot{tailAt, above ? 0 : 1};
    bubble.Pivot(tailRoot).At(0, above ? kTailLength : -kTailLength);
    // The art has its shadow below, so the tail meets the outline further in on that side.
    bubble.GetNode().Find("Tail")->Get<ui::Image>()->Anchor(tailRoot).At(0, above ? -5 : 13).Turned(above ? 0 : 180);
}

void ToastView::OnCreated() {
    Element::OnCreated();
    GetNode().Add<ui::Image>(Sprite("kit/toast"));
    label_ =
        &kit::Label(GetNode(), "", kToastFont).Wrap().Anchor(ui::Bottom).Pivot(ui::Bottom).At(0, kToastPadding.bottom);
}

// Measures in two steps: the label first gets the widest line allowed, 960 - 112 = 848 by default,
// so that wrapping is counted, and then shrinks to the words. Words of 300 x 62 return 412 x 132;
// words of 100 x 50 would give 212 x 120 and are raised to 360 x 128.
Vec2 ToastView::Fit(std::string text) {
    const Vec2 padding = kToastPadding.Total();
    label_->SetText(std::move(text));
    label_->Size(maxWidth_ - padding.x, 0);
    const Vec2 words = label_->PreferredSize();
    label_->Size(words);
    return {std::max(words.x + padding.x, kToastMinWidth), std::max(words.y + padding.y, kToastHeight)};
}

// As wide as the lowest pill is high, which makes the ends meet in a circle.
float ToastView::MinWidth() const { return kToastHeight; }

ToastView& Toast(Node& parent, float maxWidth) {
    return ui::AddWidget<ToastView>(parent, "Toast", maxWidth).Size(kToastMinWidth, kToastHeight);
}

}  // namespace lanehop::kit
