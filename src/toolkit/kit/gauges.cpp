/*
 * Assembles amount displays from art, an icon and a label, and hands back the view so that callers
 * can reach those parts. ProgressView keeps its value and sizes the fill again whenever the value
 * or the rectangle changes.
 */
#include "toolkit/kit/gauges.h"

#include "toolkit/kit/icons.h"
#include "toolkit/kit/labels.h"

namespace lanehop::kit {
namespace {

constexpr float kTrackRim = 7;

AmountView& AddAmountView(Node& parent, std::string name, std::string_view art, Vec2 size) {
    auto& view = ui::AddWidget<AmountView>(parent, std::move(name)).Size(size);
    view.GetNode().Add<ui::Image>(Sprite(art));
    return view;
}

}  // namespace

AmountView& Counter(Node& parent, std::string name, Sprite icon, Action onPlus) {
    AmountView& counter = AddAmountView(parent, name, "kit/pill", {320, 88});
    // The left margin keeps the number clear of the icon; the right one grows from 26 to 66 to
    // make room for a plus.
    counter.text = &Caption(counter, "0", 50).Stretch({82, 8, onPlus ? 66.f : 26.f, 8});
    counter.icon = &Picture(counter, icon, 112).Anchor(ui::Left).At(24, 2);
    if (onPlus) {
        counter.plus = &RoundButton(counter, name + "Plus", Icon::Plus, Green, std::move(onPlus))
                            .Size(84)
                            .Anchor(ui::Right)
                            .At(-22, 0);
    }
    return counter;
}

AmountView& RewardTile(Node& parent, Sprite icon, std::string amount) {
    AmountView& tile = AddAmountView(parent, "Reward", "kit/tile", Vec2(200));
    tile.icon = &Picture(tile, icon, 0).Stretch({28, 20, 28, 40});
    tile.text = &Label(tile, std::move(amount), 52).Anchor(ui::Bottom).At(0, 34).StretchX(10, 10);
    return tile;
}

void ProgressView::OnCreated() {
    Element::OnCreated();
    GetNode().Add<ui::Image>(Sprite("kit/bar_track"));
    fill_ = &ui::AddImage(GetNode(), Toned("bar", tone_)).Dock(ui::Left).At(kTrackRim, 0);
    label_ = &Label(GetNode(), "", 42).Stretch({20, 0});
}

void ProgressView::SetValue(float value) {
    // Kept before the null check, so a value set early is drawn by a later rect change.
    value_ = Clamp01(value);
    if (!fill_) return;
    // The fill is never narrower than it is high, so that its ends stay round.
    const Vec2 room = GetNode().GetSize() - 2 * kTrackRim;
    // In a 600 x 64 bar the room is 586 x 50: 0.5 gives 293, 0.05 would give 29.3 and is raised to
    // 50, and 0 hides the fill.
    fill_->Size(std::max(room.y, room.x * value_), room.y).Shown(value_ > 0);
}

ProgressView& ProgressBar(Node& parent, Tone tone) {
    return ui::AddWidget<ProgressView>(parent, "Progress", tone).Size(600, 64);
}

AmountView& RedDot(Node& parent, std::string text) {
    AmountView& dot = AddAmountView(parent, "RedDot", "kit/dot", Vec2(64));
    dot.text = &Label(dot, std::move(text), 36, EdgeOf(Red)).Stretch({9, 4, 9, 6});
    // Left out of the layout, or a parent that arranges its children would place the dot as one
    // more item.
    return dot.Anchor(ui::TopRight).At(-14, -14).OutsideLayout();
}

}  // namespace lanehop::kit
