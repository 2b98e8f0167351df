/*
 * Draws series of values as lines and discs over a grid, with text nodes for the axis labels. The
 * scale and the plot area are not stored but worked out from the values, font size and node rect
 * whenever they are needed. Draw therefore follows the data by itself, while the label nodes
 * change only in Relabel, so whatever alters the labels, the values, the font or the rect must
 * call it. Both go through ValueScale and PointAt, which keeps the texts beside their grid lines.
 */
#include "engine/ui/line_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/draw_list.h"
#include "engine/ui/context.h"
#include "engine/ui/text.h"

namespace lanehop::ui {
namespace {

constexpr std::array kSeriesColors = {Rgb(0x0D64F2), Rgb(0xFF6F02), Rgb(0x44E379), Rgb(0xD91933)};
constexpr Color kGridColor = Rgb(0x5A3A22, 0.18f);
constexpr Color kAxisColor = Rgb(0x5A3A22, 0.6f);
constexpr float kLineWidth = 7;
constexpr float kGridWidth = 3;
constexpr float kPointRadius = 12;
// The white middle of a point has the radius 12 - 5 = 7.
constexpr float kPointRim = 5;
constexpr int kRoundSegments = 20;
/// Roughly how many steps the value axis is cut into.
constexpr int kSteps = 4;

/// The room the labels take, as multiples of the font size.
constexpr float kValueLabelWidth = 2.6f;
constexpr float kPointLabelHeight = 1.6f;
/// The least room between two value labels, as a multiple of the font size.
constexpr float kValueLabelGap = 1.5f;

void AddSegment(DrawList& list, Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    // Two equal points have no direction, and the division below would be by zero.
    if (length <= 0) return;
    // Half the width, at a right angle to the line: from (0, 0) to (10, 0) with width 4 this is
    // (0, 2), so the quad spans y from -2 to 2.
    const Vec2 side = Vec2(-along.y, along.x) / length * (width / 2);
    list.AddQuad({}, {DrawPoint{from - side, {0, 0}, color}, DrawPoint{to - side, {1, 0}, color},
                      DrawPoint{to + side, {1, 1}, color}, DrawPoint{from + side, {0, 1}, color}});
}

void AddDisc(DrawList& list, Vec2 centre, float radius, Color color) {
    std::array<DrawPoint, kRoundSegments> rim;
    for (int i = 0; i < kRoundSegments; ++i) {
        const float angle = glm::two_pi<float>() * i / kRoundSegments;
        rim[i] = {centre + radius * Vec2(std::cos(angle), std::sin(angle)), Center, color};
    }
    list.AddFan({}, rim);
}

/// 1, 2, 2.5 or 5 times a power of ten: the nearest to `rough`, by ratio.
float RoundStep(float rough) {
    // `rough` must be above zero for the logarithm. For 0.3 the power is 0.1 and the candidates
    // are 0.1, 0.2, 0.25, 0.5 and 1, of which 0.25 is the nearest by ratio. The factor 10 lets 80
    // round up to 100.
    const float power = std::pow(10.f, std::floor(std::log10(rough)));
    float best = power;
    for (float factor : {1.f, 2.f, 2.5f, 5.f, 10.f})
        if (std::abs(std::log(factor * power / rough)) < std::abs(std::log(best / rough))) best = factor * power;
    return best;
}

}  // namespace

void LineChart::OnCreated() {
    // Comes before Relabel, which adds text nodes under this widget's node.
    Widget::OnCreated();
    Relabel();
}

void LineChart::Clear() {
    labels_.clear();
    series_.clear();
    // An empty chart still has a value axis, from 0 to 1, so its labels are set anew and the
    // unused ones are hidden.
    Relabel();
}

LineChart& LineChart::AddXAxisLabel(std::string label) {
    labels_.push_back(std::move(label));
    Relabel();
    return *this;
}

LineChart& LineChart::AddValue(int series, float value) {
    // A negative series is ignored. A series past the end also creates the ones before it, empty,
    // and the fifth takes the first colour again.
    if (series < 0) return *this;
    while (static_cast<int>(series_.size()) <= series)
        series_.push_back({{}, kSeriesColors[series_.size() % kSeriesColors.size()]});
    // Infinity or NaN would spoil the scale for the whole chart, so 0 is stored; the value still
    // takes up its place along x.
    series_[series].values.push_back(std::isfinite(value) ? value : 0);
    Relabel();
    return *this;
}

// The reference points into the series list, so don't hold it across a call that may add a series
// or clear them.
const std::vector<float>& LineChart::Values(int series) const {
    static const std::vector<float> none;
    return series >= 0 && series < static_cast<int>(series_.size()) ? series_[series].values : none;
}

LineChart& LineChart::SeriesColor(int series, Color color) {
    if (series < 0) return *this;
    while (static_cast<int>(series_.size()) <= series) series_.push_back({{}, kSeriesColors[0]});
    // No Relabel is needed: a line colour changes neither scale nor labels, and Draw reads it
    // afresh.
    series_[series].color = color;
    return *this;
}

LineChart& LineChart::LabelColor(Color color) {
    labelColor_ = color;
    Relabel();
    return *this;
}

LineChart& LineChart::FontSize(float size) {
    // The margins of the plot are multiples of the font size, so this moves the points as well as
    // the labels.
    fontSize_ = size;
    Relabel();
    return *this;
}

LineChart::Scale LineChart::ValueScale() const {
    // Both start at 0, which keeps zero on the axis even when the values all lie on one side of
    // it.
    float low = 0, high = 0;
    for (const Series& series : series_)
        for (float value : series.values) low = std::min(low, value), high = std::max(high, value);
    // Keeps the range above zero for RoundStep and for the division in PointAt. If all values are
    // 0, the axis runs from 0 to 1.
    if (high - low < 1e-6f) high = low + 1;
    const auto scale = [&](float step) {
        // The small tolerance keeps a rounding error from adding a whole step when a value lies on
        // a grid line. For values up to 9, the rough step 2.25 becomes 2.5 and the axis ends at
        // 10.
        return Scale{std::floor(low / step + 1e-4f) * step, std::ceil(high / step - 1e-4f) * step, step};
    };
    float rough = (high - low) / kSteps;
    Scale chosen = scale(RoundStep(rough));
    // A short chart takes fewer, wider steps, so that its value labels stand apart.
    const float room = PlotRect().Size().y;
    // Axes of two steps or fewer are accepted at any height, and a node without room yet is not
    // judged.
    const auto crowded = [&](const Scale& tried) {
        const float steps = (tried.high - tried.low) / tried.step;
        return room > 0 && steps > 2.5f && room / steps < fontSize_ * kValueLabelGap;
    };
    // Growing by half may round to the same step, so the inner loop goes on until the step is
    // wider. With 0..9 at font size 30 and 150 of room, 2.5 gives 37.5 per step, under the 45
    // needed; 3.375 still rounds to 2.5, then 5.06 gives 5.
    for (int tries = 0; crowded(chosen) && tries < 8; ++tries) {
        while (RoundStep(rough) <= chosen.step) rough *= 1.5f;
        chosen = scale(RoundStep(rough));
    }
    return chosen;
}

Rect LineChart::PlotRect() const {
    const Rect whole = GetNode().LocalRect();
    const float half = fontSize_ / 2;
    // At font size 30 this leaves 78 on the left, 48 below, 27 on the right and 15 above.
    return {{whole.min.x + fontSize_ * kValueLabelWidth, whole.min.y + fontSize_ * kPointLabelHeight},
            {whole.max.x - half - kPointRadius, whole.max.y - half}};
}

// With 4 labels on a plot 800 wide, the points lie 100, 300, 500 and 700 from its left edge. An
// index at or past the label count falls to the right of the plot.
Vec2 LineChart::PointAt(int index, float value) const {
    const Rect plot = PlotRect();
    const Scale scale = ValueScale();
    const std::size_t points = std::max<std::size_t>(labels_.size(), 1);
    // Each point is the middle of its share of the width, so one point stands in the middle.
    const float x = plot.min.x + plot.Size().x * (index + 0.5f) / static_cast<float>(points);
    const float y = plot.min.y + plot.Size().y * (value - scale.low) / (scale.high - scale.low);
    return {x, y};
}

Text& LineChart::LabelNode(std::size_t index) {
    while (labelNodes_.size() <= index) {
        Text& text = AddText(GetNode(), "", fontSize_);
        // Keeps a layout on the chart's node from moving the label.
        text.GetNode().SetInLayout(false);
        labelNodes_.emplace_back(&text);
    }
    return *labelNodes_[index];
}

void LineChart::Relabel() {
    const Rect plot = PlotRect();
    const Scale scale = ValueScale();
    // Value labels and point labels draw on the same list of nodes, in that order. Nodes past the
    // last one used are hidden and kept for later.
    std::size_t used = 0;
    const auto place = [&](std::string text, Vec2 centre, Vec2 size, Vec2 align) {
        Text& label = LabelNode(used++);
        label.SetText(std::move(text));
        label.FontSize(fontSize_).Align(align).Tint(labelColor_);
        label.GetNode().SetSize(size);
        label.GetNode().SetLocalPosition(Vec3(centre, 0));
        label.GetNode().SetActive(true);
    };
    // Rounded, not cut off, because the division may come out just below a whole number.
    const int steps = static_cast<int>(std::lround((scale.high - scale.low) / scale.step));
    for (int i = 0; i <= steps; ++i) {
        const float value = scale.low + scale.step * i;
        const float width = fontSize_ * (kValueLabelWidth - 0.4f);
        // A sum that should be zero may leave a tiny remainder, which would print as such. At font
        // size 30 the box is 66 wide and ends 9 left of the plot, with its text against that end.
        place(fmt::format("{:g}", std::abs(value) < 1e-6f ? 0.f : value),
              {plot.min.x - fontSize_ * 0.3f - width / 2, PointAt(0, value).y}, {width, fontSize_ * 1.2f}, {1, 0.5f});
    }
    const float share = plot.Size().x / static_cast<float>(std::max<std::size_t>(labels_.size(), 1));
    for (std::size_t i = 0; i < labels_.size(); ++i)
        place(labels_[i], {PointAt(static_cast<int>(i), 0).x, plot.min.y - fontSize_ * kPointLabelHeight / 2},
              {share, fontSize_ * 1.2f}, Center);
    for (std::size_t i = used; i < labelNodes_.size(); ++i)
        if (labelNodes_[i]) labelNodes_[i]->GetNode().SetActive(false);
}

void LineChart::Draw(Painter& painter) {
    const Rect plot = PlotRect();
    if (IsEmpty(plot) || painter.IsClippedAway(GetNode().LocalRect())) return;
    DrawList& list = painter.list;
    const Scale scale = ValueScale();

    const int steps = static_cast<int>(std::lround((scale.high - scale.low) / scale.step));
    for (int i = 0; i <= steps; ++i) {
        const float y = PointAt(0, scale.low + scale.step * i).y;
        AddSegment(list, {plot.min.x, y}, {plot.max.x, y}, kGridWidth, kGridColor);
    }
    // Without negative values the bottom axis already marks zero.
    if (scale.low < 0) {
        const float zero = PointAt(0, 0).y;
        AddSegment(list, {plot.min.x, zero}, {plot.max.x, zero}, kGridWidth, kAxisColor);
    }
    AddSegment(list, {plot.min.x, plot.min.y}, {plot.min.x, plot.max.y}, kGridWidth, kAxisColor);
    AddSegment(list, {plot.min.x, plot.min.y}, {plot.max.x, plot.min.y}, kGridWidth, kAxisColor);

    // Within a series the lines come first, so that the discs cover their joints; later series lie
    // over earlier ones. A lone value shows as a disc without a line.
    for (const Series& series : series_) {
        const Color color = series.color;
        for (std::size_t i = 1; i < series.values.size(); ++i)
            AddSegment(list, PointAt(static_cast<int>(i - 1), series.values[i - 1]),
                       PointAt(static_cast<int>(i), series.values[i]), kLineWidth, color);
        for (std::size_t i = 0; i < series.values.size(); ++i) {
            const Vec2 point = PointAt(static_cast<int>(i), series.values[i]);
            AddDisc(list, point, kPointRadius, color);
            AddDisc(list, point, kPointRadius - kPointRim, kWhite);
        }
    }
}

LineChart& AddLineChart(lanehop::Node& parent, std::string name) {
    return AddWidget<LineChart>(parent, std::move(name)).Size(900, 400);
}

}  // namespace lanehop::ui
