// A list whose items are dragged into another order or another list, or dropped on one another to form a group.
#pragma once

#include <vector>

#include "engine/render/live_list.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout.h"

namespace lanehop::inline KivVesparToolkit {

/// Its node's rectangle is where items can be dropped.
class ReorderableList : public LiveListed<ReorderableList> {
public:
    /// The layout's children are the items. One being dragged moves under `draggableArea`, to be drawn on top.
    ReorderableList(ui::Layout& contentLayout, ui::Node& draggableArea)
        : contentLayout(contentLayout), draggableArea(draggableArea) {}

    Handle<ui::Layout> contentLayout;
    Handle<ui::Node> draggableArea;
    /// Builds the list for a new group under the given parent. Without it, items do not group.
    Callback<ReorderableList*(ui::Node& parent)> listTemplate;
    /// An item has been dropped here.
    Signal<ui::Node&> OnElementDropped;

    ui::Node& Area() const { return dynamic_cast<ui::Node&>(GetNode()); }
    ui::Node& Content() const { return *contentLayout; }
    /// Makes every item draggable. Items added later become so by themselves.
    void Refresh();

private:
    void OnStarted() override { Refresh(); }
};

class ReorderableListElement : public ui::Control {
public:
    void Init(ReorderableList& list) { list_ = list; }
    bool IsTappable() const override { return false; }

private:
    bool WantsDrag(Vec2) const override { return list_ && !placeholder_; }
    void HandleDragBegin(const ui::Pointer& pointer) override;
    void HandleDrag(const ui::Pointer& pointer) override;
    void HandleDragEnd(const ui::Pointer& pointer) override;

    /// The innermost.
    ReorderableList* ListAt(Vec2 point) const;
    void MovePlaceholder(ReorderableList& list, Vec2 point);
    void Group(ReorderableList& group);

    Handle<ReorderableList> list_, hoveredList_;
    Handle<ui::Node> placeholder_;
    Handle<ui::Node> groupWith_;  // set in grouping mode
    int fromIndex_ = 0;
};

/// Sits on a list's content and gives each child its element.
class ReorderableListContent : public ui::Element {
public:
    void Init(ReorderableList& list);
    Routine RefreshChildren();

private:
    void OnChildRectsChanged() override { RequestArrange(); }
    void Arrange() override { StartRoutine(RefreshChildren()); }

    Handle<ReorderableList> list_;
    std::vector<Handle<Node>> cachedChildren_;
};

}  // namespace lanehop::inline KivVesparToolkit
