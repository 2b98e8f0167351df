// Rows, columns and grids. They place the active ui children of their node, which keep their own sizes.
//
//     auto& rewards = ui::AddRow(panel, 24).At(0, 80);
//     for (const Reward& reward : list) kit::RewardTile(rewards, reward);
#pragma once

#include <vector>

#include "engine/ui/element.h"

namespace lanehop::ui {

/// A layout acts only when its size or its children change, so a child may be tweened away from its place.
/// A child that is stretched across a row or column stays so.
class Layout : public Widget<Layout> {
public:
    enum class Kind { Row, Column, Grid };

    /// A column runs from the top down; a grid is filled row by row, with cells as large as its largest child.
    explicit Layout(Kind kind, Vec2 spacing = Vec2(0), int columns = 1);

    Kind GetKind() const { return kind_; }
    Vec2 GetSpacing() const { return spacing_; }

    Layout& Spacing(Vec2 spacing);
    Layout& Padding(Margins padding);
    /// Where the children lie when there is room to spare; the centre at first.
    Layout& Align(Vec2 point);
    /// Makes the node as large as its children and padding, along each axis on which it is not stretched.
    Layout& FitContent(bool width = true, bool height = true);
    /// For a grid: resizes every child to this.
    Layout& CellSize(Vec2 size);
    /// For a grid: a last row that is not full is centred under the others.
    Layout& CenterLastRow();

private:
    void OnEnabled() override { RequestArrange(); }
    void OnRectChanged() override { RequestArrange(); }
    void OnChildRectsChanged() override { RequestArrange(); }
    void Arrange() override;
    void ArrangeLine(const std::vector<Node*>& children, int axis);
    void ArrangeGrid(const std::vector<Node*>& children);
    /// Fits the node if asked to, and gives the place of a block of children of that size.
    Rect PlaceBlock(Vec2 size);
    Layout& Changed();

    Kind kind_;
    Vec2 spacing_;
    int columns_;
    Margins padding_;
    Vec2 align_ = Center;
    glm::bvec2 fit_{false};
    Vec2 cellSize_{0};
    bool centerLastRow_ = false;
};

/// These three fit their content. To give one a Size of its own, call FitContent(false, false).
Layout& AddRow(lanehop::Node& parent, float spacing = 0);
Layout& AddColumn(lanehop::Node& parent, float spacing = 0);
Layout& AddGrid(lanehop::Node& parent, int columns, Vec2 spacing = Vec2(0));

}  // namespace lanehop::ui
