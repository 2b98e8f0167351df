// A window onto a larger content node, moved by dragging or by the wheel.
//
//     auto& list = ui::AddScrollList(panel, 16).Size(800, 1000);
//     for (const Entry& entry : entries) kit::ListRow(list.Content(), entry);
#pragma once

#include "engine/ui/controls/control.h"

namespace lanehop::ui {

class Layout;

/// A drag that runs mostly across its direction is left to a scroll view further out. It runs on real time.
class ScrollView : public Widget<ScrollView, Control> {
public:
    enum class Direction { Vertical, Horizontal, Both };

    explicit ScrollView(Direction direction = Direction::Vertical) : direction_(direction) {}

    /// Starts at the top left, and spans the view across the direction. Set its length, or let a Layout fit it.
    Node& Content() const { return *content_; }
    /// Whether it scrolls along x (0) or y (1).
    bool Scrolls(int axis) const;
    bool IsDragging() const { return dragging_; }

    /// From (0, 0), showing the content's lower left, to (1, 1), its upper right. Setting it stops any motion.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void ScrollToTop() { SetNormalizedPosition(TopLeft); }
    void StopMovement();

    /// Makes each child of the content a page as large as the view, and comes to rest only on a page.
    ScrollView& Paged();
    int PageCount() const;
    /// The page it rests on or is heading for.
    int Page() const { return page_; }
    /// Where it is now, in pages: 1.5 is halfway from the second to the third.
    float PagePosition() const;
    void GoToPage(int page, bool animated = true);

    /// The content moved; carries the normalized position.
    Signal<Vec2> OnScrolled;
    Signal<int> OnPageChanged;

    bool IsTappable() const override { return false; }

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnLateUpdate() override;
    void OnRectChanged() override { RequestArrange(); }
    void Arrange() override;

    void HandlePress(const Pointer&) override { StopMovement(); }
    bool WantsDrag(Vec2 travel) const override;
    void HandleDragBegin(const Pointer& pointer) override;
    void HandleDrag(const Pointer& pointer) override;
    void HandleDragEnd(const Pointer& pointer) override;
    bool HandleWheel(float notches) override;

    /// How far the view is from the content's top left: x to the right, y downwards.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    Vec2 MaxOffset() const;
    int MainAxis() const { return direction_ == Direction::Horizontal ? 0 : 1; }
    float PageLength() const { return GetNode().GetSize()[MainAxis()]; }
    void Coast(float seconds);

    Direction direction_;
    Node* content_ = nullptr;
    Vec2 velocity_{0};
    Vec2 dragOffset_{0};  // where the finger would have it, before the edges resist
    Vec2 lastOffset_{0};
    bool dragging_ = false;
    Layout* pages_ = nullptr;  // null unless paged
    int page_ = 0;
};

ScrollView& AddScrollView(lanehop::Node& parent, ScrollView::Direction direction = ScrollView::Direction::Vertical);
/// A vertical scroll view whose content is a column that grows with its children.
ScrollView& AddScrollList(lanehop::Node& parent, float spacing = 0, Margins padding = {});

}  // namespace lanehop::ui
