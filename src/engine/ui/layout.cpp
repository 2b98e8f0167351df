/*
 * Places the children of a node in a line or a grid. Setters and change notices request an
 * arrange; Arrange then gathers the children that take part, measures them, fits and aligns the
 * whole block, and puts each child in its cell. Measuring has to come before the block is placed,
 * and the block before the children, because fitting the node can resize children that are
 * stretched to it.
 */
#include "engine/ui/layout.h"

namespace lanehop::ui {
namespace {

bool IsStretched(const Node& node, int axis) { return node.AnchorMin()[axis] != node.AnchorMax()[axis]; }

/// Gives a child a size of its own along an axis, which the layout needs in order to add sizes up.
void Unstretch(Node& child, int axis) {
    if (!IsStretched(child, axis)) return;
    Vec2 max = child.AnchorMax();
    max[axis] = child.AnchorMin()[axis];
    child.SetAnchors(child.AnchorMin(), max);
}

/// Aligns a child in a cell, except along an axis on which it is stretched.
void Place(Node& child, const Rect& cell, Vec2 align) {
    // Works out where the child's pivot goes. In a cell from 0 to 100, a child 40 wide with align
    // and pivot at 0.5 gets 0 + 60 * 0.5 + 40 * 0.5 = 50.
    const Vec2 pivot = cell.min + (cell.Size() - child.GetSize()) * align + child.GetSize() * child.GetPivot();
    Vec3 position = child.LocalPosition();
    for (int axis : {0, 1})
        if (!IsStretched(child, axis)) position[axis] = pivot[axis];
    child.SetLocalPosition(position);
}

}  // namespace

// At least one column, since ArrangeGrid divides by the column count.
Layout::Layout(Kind kind, Vec2 spacing, int columns) : kind_(kind), spacing_(spacing), columns_(std::max(columns, 1)) {}

Layout& Layout::Spacing(Vec2 spacing) {
    spacing_ = spacing;
    return Changed();
}

Layout& Layout::Padding(Margins padding) {
    padding_ = padding;
    return Changed();
}

Layout& Layout::Align(Vec2 point) {
    align_ = point;
    return Changed();
}

Layout& Layout::FitContent(bool width, bool height) {
    fit_ = {width, height};
    return Changed();
}

Layout& Layout::CellSize(Vec2 size) {
    cellSize_ = size;
    return Changed();
}

Layout& Layout::CenterLastRow() {
    centerLastRow_ = true;
    return Changed();
}

Layout& Layout::Changed() {
    RequestArrange();
    return *this;
}

void Layout::Arrange() {
    std::vector<Node*> children;
    for (lanehop::Node* child : GetNode().Children())
        if (auto* rect = dynamic_cast<Node*>(child); rect && rect->IsActive() && rect->IsInLayout())
            children.push_back(rect);

    if (children.empty()) {
        // With no children the block is empty, so a node that fits its content shrinks to its
        // padding.
        PlaceBlock({0, 0});
    } else if (kind_ == Kind::Grid) {
        ArrangeGrid(children);
    } else {
        ArrangeLine(children, kind_ == Kind::Row ? 0 : 1);
    }
}

Rect Layout::PlaceBlock(Vec2 size) {
    Node& node = GetNode();
    Vec2 own = node.GetSize();
    for (int axis : {0, 1})
        if (fit_[axis] && !IsStretched(node, axis)) own[axis] = size[axis] + padding_.Total()[axis];
    // Resizing the node makes it announce its new rect, which requests another arrange through
    // OnRectChanged. SetSize ignores an equal size, so this settles once the content stops
    // changing.
    node.SetSize(own);

    const Rect room = padding_.Inside(node.LocalRect());
    // A block larger than the room overflows by the same rule: 400 in a room of 300, centred,
    // starts 50 before the room's edge.
    const Vec2 min = room.min + (room.Size() - size) * align_;
    return {min, min + size};
}

void Layout::ArrangeLine(const std::vector<Node*>& children, int axis) {
    const int across = 1 - axis;
    Vec2 size{0};
    // Needs at least one child, which Arrange ensures: the count is unsigned, so 0 - 1 would wrap.
    // Three children 100 wide with spacing 10 make 2 * 10 + 300 = 320.
    size[axis] = spacing_[axis] * (children.size() - 1);
    for (Node* child : children) {
        Unstretch(*child, axis);
        size[axis] += child->GetSize()[axis];
        // A child stretched across takes its size from the node, so counting it would let the
        // node's old size hold up the new one.
        if (!IsStretched(*child, across)) size[across] = std::max(size[across], child->GetSize()[across]);
    }

    Rect rest = PlaceBlock(size);
    for (Node* child : children) {
        // The cell is as long as the child along the line, so alignment matters only across it.
        // Rows use up the rest from the left, columns from the top, where y is greatest.
        Rect cell = rest;
        if (kind_ == Kind::Row) {
            cell.max.x = cell.min.x + child->Width();
            rest.min.x = cell.max.x + spacing_.x;
        } else {
            cell.min.y = cell.max.y - child->Height();
            rest.max.y = cell.min.y - spacing_.y;
        }
        Place(*child, cell, align_);
    }
}

void Layout::ArrangeGrid(const std::vector<Node*>& children) {
    Vec2 cell{0};
    for (Node* child : children) {
        for (int axis : {0, 1}) Unstretch(*child, axis);
        if (cellSize_ != Vec2(0)) child->SetSize(cellSize_);
        cell = glm::max(cell, child->GetSize());
    }

    const int count = static_cast<int>(children.size());
    const int columns = std::min(columns_, count);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 step = cell + spacing_;
    // The last column and row have no gap after them, so one spacing is taken off: 3 cells of 100
    // with spacing 10 are 3 * 110 - 10 = 320 wide.
    const Rect block = PlaceBlock(step * Vec2(columns, rows) - spacing_);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Half the number of empty cells, in columns. With 7 children in 3 columns the last row
        // lacks 2, so its one child moves 1 column in, to the middle.
        const float indent = centerLastRow_ && row == rows - 1 ? (rows * columns - count) / 2.f : 0;
        const Vec2 min{block.min.x + step.x * (i % columns + indent), block.max.y - step.y * row - cell.y};
        Place(*children[i], {min, min + cell}, Center);
    }
}

Layout& AddRow(lanehop::Node& parent, float spacing) {
    return AddWidget<Layout>(parent, "Row", Layout::Kind::Row, Vec2(spacing)).FitContent();
}

Layout& AddColumn(lanehop::Node& parent, float spacing) {
    return AddWidget<Layout>(parent, "Column", Layout::Kind::Column, Vec2(spacing)).FitContent();
}

Layout& AddGrid(lanehop::Node& parent, int columns, Vec2 spacing) {
    return AddWidget<Layout>(parent, "Grid", Layout::Kind::Grid, spacing, columns).FitContent();
}

}  // namespace lanehop::ui
