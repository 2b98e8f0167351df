// The surfaces that things stand on: the popup panel, its wells and rows, ribbons, tooltips and the toast.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/kit/buttons.h"
#include "toolkit/kit/tone.h"

namespace lanehop::kit {

inline constexpr float kPanelWidth = 920;
/// The room between a panel's side margins.
inline constexpr float kInnerWidth = 760;

/// A banner with a title.
class RibbonView : public ui::Widget<RibbonView> {
public:
    void SetText(std::string text) { label_->SetText(std::move(text)); }
    void SetTone(Tone tone);
    ui::Text& Label() const { return *label_; }

private:
    void OnCreated() override;

    ui::Image* cloth_ = nullptr;
    ui::Text* label_ = nullptr;
};

/// 760 x 190.
RibbonView& Ribbon(Node& parent, std::string text, Tone tone = Orange);

struct PanelOptions {
    /// Adds the close button.
    Action onClose;
    /// Of the ribbon.
    Tone tone = Orange;
    /// Left at 0, the panel stacks its children from the top and grows to hold them; OutsideLayout exempts one.
    /// With a height, children are placed by hand, from its centre.
    float height = 0;
    float spacing = 32;
};

/// Cream inside a thick blue frame, with a ribbon title. It stops taps.
class PanelView : public ui::Widget<PanelView> {
public:
    RibbonView* title = nullptr;
    /// Null without an onClose.
    PushButton* close = nullptr;
};

PanelView& Panel(Node& parent, std::string title, PanelOptions options = {});

/// A sunken area of a panel, as wide as its inside.
ui::Image& Well(Node& parent, float height);
/// A raised line of a list, 760 x 150, with an icon and a caption on the left. Dock a control at its right.
ui::Image& ListRow(Node& parent, Sprite icon, std::string text);
/// A dark rounded plate for a label over the board or a picture.
ui::Image& Plate(Node& parent, Vec2 size);

/// Turning rays, a glow and sparkles, to put behind something precious.
ui::Node& Halo(Node& parent, float size, Color color = kGold);
/// The picture that carries a popup: large and afloat, before a halo, in a well. Returns the picture; the well is
/// its parent.
ui::Image& Showcase(Node& parent, Sprite picture, float height = 420);

/// A speech bubble above its parent's centre, which its tail touches. Returns the bubble to fill.
ui::Image& Tooltip(Node& parent, Vec2 size);
/// Puts the bubble above or below that point, with the tail at a fraction of its width.
void AimTooltip(ui::Image& bubble, bool above, float tailAt = 0.5f);

/// A passing message over anything: white words on a navy pill as wide as they are. Words that would make it wider
/// than it was allowed break over more lines, and it grows taller instead.
class ToastView : public ui::Widget<ToastView> {
public:
    explicit ToastView(float maxWidth) : maxWidth_(maxWidth) {}

    /// Puts the words on the pill and returns the size that holds them. The pill itself keeps its size, so that it
    /// can be grown to that.
    Vec2 Fit(std::string text);
    ui::Text& Label() const { return *label_; }
    /// The narrowest the art can be drawn: a circle, to grow from and shrink to.
    float MinWidth() const;

private:
    void OnCreated() override;

    float maxWidth_;
    ui::Text* label_ = nullptr;
};

/// 960 leaves a margin of 60 on the narrowest canvas. Fitted to the shortest text, the pill is 360 wide.
ToastView& Toast(Node& parent, float maxWidth = 960);

}  // namespace lanehop::kit
