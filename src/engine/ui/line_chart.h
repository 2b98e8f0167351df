// A line chart: series of values over points along x, each point with a label below it. The value axis reaches from
// 0, or the least value if that is lower, to the greatest, in round steps with a grid line and a label each.
//
//     ui::LineChart& chart = ui::AddLineChart(panel).Size(900, 400);
//     chart.Clear();
//     chart.AddXAxisLabel("g0").AddValue(0, 0.125f);
#pragma once

#include <string>
#include <vector>

#include "engine/ui/element.h"

namespace lanehop::ui {

class Text;

class LineChart : public Widget<LineChart> {
public:
    /// Empties the labels and every series.
    void Clear();
    LineChart& AddXAxisLabel(std::string label);
    /// Appends to the series, which is made when missing. A series may have fewer values than there are labels.
    LineChart& AddValue(int series, float value);

    const std::vector<std::string>& XAxisLabels() const { return labels_; }
    /// Empty for a series that has none.
    const std::vector<float>& Values(int series) const;

    /// The series' line and points; series 0 is blue, the others take turns from a few colours.
    LineChart& SeriesColor(int series, Color color);
    LineChart& LabelColor(Color color);
    LineChart& FontSize(float size);

    /// The value axis: its lowest and highest value and the step between grid lines.
    struct Scale {
        float low = 0, high = 1, step = 0.25f;
    };
    Scale ValueScale() const;
    /// Where a point is drawn in the node's own frame.
    Vec2 PointAt(int index, float value) const;

private:
    struct Series {
        std::vector<float> values;
        Color color;
    };

    void OnCreated() override;
    void Draw(Painter& painter) override;
    void OnRectChanged() override { Relabel(); }
    /// Puts the labels of both axes where they belong, making or hiding label nodes as needed.
    void Relabel();
    Text& LabelNode(std::size_t index);
    /// The part of the node where values are drawn, inside the room for the labels.
    Rect PlotRect() const;

    std::vector<std::string> labels_;
    std::vector<Series> series_;
    std::vector<Handle<Text>> labelNodes_;
    Color labelColor_ = Rgb(0x5A3A22);
    float fontSize_ = 30;
};

/// A new chart of 900 by 400.
LineChart& AddLineChart(lanehop::Node& parent, std::string name = "LineChart");

}  // namespace lanehop::ui
