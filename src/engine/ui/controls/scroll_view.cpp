/*
 * Moves a content node inside a masked view and keeps no scroll position of its own: Offset reads
 * it back from where the content stands, and SetOffset shifts the content by the difference. While
 * a finger drags, OnLateUpdate measures the speed; afterwards Coast uses that speed, pulls the
 * content back within its ends, or draws it to the chosen page. Layouts must be settled before
 * sizes are read, hence the UpdateLayouts calls.
 */
#include "engine/ui/controls/scroll_view.h"

#include <limits>

#include "engine/base/time.h"
#include "engine/ui/group.h"
#include "engine/ui/layout.h"

namespace lanehop::ui {
namespace {

// Rates are per second, of an exponential approach.
constexpr float kFriction = 2.5f;
constexpr float kEdgeFriction = 30;
constexpr float kSettleRate = 14;
constexpr float kVelocitySmoothing = 25;

constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
constexpr float kFlickSpeed = 500;  // turns a page however short the drag
constexpr float kWheelStep = 160;
constexpr float kEdgeGive = 0.5f;
// Caps the step after a slow frame, so that the content does not leap.
constexpr float kLongestStep = 0.1f;

/// Turns a move of the content into a change of offset, and back.
constexpr Vec2 kOffsetSign{-1, 1};

// The share of a remaining gap to close in this time. Because it is exponential, two short steps
// close as much as one long one: at rate 14, 0.1 seconds closes about 75%.
float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// How far the content follows a finger that has pulled it past its end.
float Stretched(float pull, float viewLength) {
    // Resistance grows with the pull, and the result stays below one view length: in a view of
    // 1000, a pull of 200 moves the content about 91.
    return viewLength > 0 ? pull * kEdgeGive / (1 + std::abs(pull) * kEdgeGive / viewLength) : 0;
}

}  // namespace

void ScrollView::OnCreated() {
    Element::OnCreated();
    GetNode().Add<Mask>();
    content_ = &AddNode(GetNode(), "Content").Dock(TopLeft);
    // The axis that does not scroll follows the view's size instead of needing one of its own.
    if (!Scrolls(0)) content_->StretchX();
    if (!Scrolls(1)) content_->StretchY();
}

void ScrollView::OnDisabled() {
    dragging_ = false;
    StopMovement();
}

bool ScrollView::Scrolls(int axis) const { return direction_ == Direction::Both || axis == MainAxis(); }

Vec2 ScrollView::Offset() const {
    const Rect view = GetNode().LocalRect(), content = content_->LocalRect();
    // Compares the top left corners of content and view, with the content's scale applied. Content
    // whose top is 300 above the view's top gives an offset of 300 in y. An axis that does not
    // scroll reads as 0.
    const Vec2 corner =
        Vec2(content_->LocalPosition()) + Vec2(content.min.x, content.max.y) * Vec2(content_->LocalScale());
    return (corner - Vec2(view.min.x, view.max.y)) * kOffsetSign * Vec2(Scrolls(0), Scrolls(1));
}

void ScrollView::SetOffset(Vec2 offset) {
    const Vec2 move = (offset - Offset()) * kOffsetSign * Vec2(Scrolls(0), Scrolls(1));
    // Coast comes here every frame, so a view at rest leaves the position untouched.
    if (move != Vec2(0)) content_->SetLocalPosition(content_->LocalPosition() + Vec3(move, 0));
}

Vec2 ScrollView::MaxOffset() const {
    const Vec2 hidden = content_->GetSize() * Vec2(content_->LocalScale()) - GetNode().GetSize();
    // Content shorter than the view gives 0, not a negative range; 3000 in a view of 1000 gives
    // 2000.
    return glm::max(hidden, 0.f) * Vec2(Scrolls(0), Scrolls(1));
}

Vec2 ScrollView::NormalizedPosition() const {
    UpdateLayouts();
    const Vec2 offset = Offset(), max = MaxOffset();
    // Offsets grow downwards but the normalized y grows upwards, hence the 1 minus. Content that
    // fits reports the top left, (0, 1), and nothing is divided by 0.
    return {max.x > 0 ? offset.x / max.x : 0, max.y > 0 ? 1 - offset.y / max.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    UpdateLayouts();
    StopMovement();
    SetOffset(MaxOffset() * Vec2(position.x, 1 - position.y));
    // The nearest page becomes the one to rest on; otherwise Coast would pull back to the old one.
    if (pages_) GoToPage(RoundToInt(PagePosition()));
}

void ScrollView::StopMovement() { velocity_ = {0, 0}; }

ScrollView& ScrollView::Paged() {
    const int columns = direction_ == Direction::Horizontal ? std::numeric_limits<int>::max() : 1;
    pages_ = &content_->Add<Layout>(Layout::Kind::Grid, Vec2(0), columns).FitContent();
    RequestArrange();
    return *this;
}

int ScrollView::PageCount() const {
    UpdateLayouts();
    return PageLength() > 0 ? RoundToInt(content_->GetSize()[MainAxis()] / PageLength()) : 0;
}

float ScrollView::PagePosition() const { return PageLength() > 0 ? Offset()[MainAxis()] / PageLength() : 0; }

void ScrollView::GoToPage(int page, bool animated) {
    page = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    StopMovement();
    if (!animated) SetOffset(Vec2(page * PageLength()));
    // The animated case only changes the page here; Coast then carries the content to it over the
    // next frames.
    if (std::exchange(page_, page) != page) OnPageChanged(page);
}

void ScrollView::Arrange() {
    if (!pages_) return;
    pages_->CellSize(GetNode().GetSize());
    // Page offsets depend on the view's size: page 2 lies at 2000 in a view of 1000 and at 2400
    // once it is 1200. A drag under way is left alone.
    if (!dragging_) SetOffset(Vec2(page_ * PageLength()));
}

bool ScrollView::WantsDrag(Vec2 travel) const {
    // The larger part of the travel decides: (30, 10) counts as horizontal, so a vertical view
    // declines it. A tie counts as vertical.
    return !dragging_ && Scrolls(std::abs(travel.x) > std::abs(travel.y) ? 0 : 1);
}

void ScrollView::HandleDragBegin(const Pointer&) {
    dragging_ = true;
    dragOffset_ = Offset();
    StopMovement();
}

void ScrollView::HandleDrag(const Pointer& pointer) {
    const Node& view = GetNode();
    // Adds up the unresisted movement, so a finger coming back from beyond the end retraces the
    // same stretch. Both points go through the view's frame, which takes its scale into account.
    dragOffset_ +=
        Vec2(view.ToLocal({pointer.position, 0}) - view.ToLocal({pointer.position - pointer.delta, 0})) * kOffsetSign;
    const Vec2 inside = glm::clamp(dragOffset_, Vec2(0), MaxOffset());
    const Vec2 pull = dragOffset_ - inside;
    SetOffset(inside + Vec2(Stretched(pull.x, view.Width()), Stretched(pull.y, view.Height())));
}

void ScrollView::HandleDragEnd(const Pointer&) {
    dragging_ = false;
    if (!pages_) return;
    // Read before GoToPage, which clears the velocity. At position 1.3, a speed of 600 leads to
    // page 2, while -600 or a slow release leads to page 1. Without pages the velocity is kept for
    // Coast.
    const float speed = velocity_[MainAxis()], position = PagePosition();
    const bool flicked = std::abs(speed) >= kFlickSpeed;
    GoToPage(RoundToInt(!flicked ? position : speed > 0 ? std::ceil(position) : std::floor(position)));
}

bool ScrollView::HandleWheel(float notches) {
    // Declining lets a control further out take the wheel. A view that can scroll takes it even
    // when already at its end.
    if (pages_ || MaxOffset()[MainAxis()] <= 0) return false;
    Vec2 offset = Offset();
    offset[MainAxis()] -= notches * kWheelStep;
    StopMovement();
    SetOffset(glm::clamp(offset, Vec2(0), MaxOffset()));
    return true;
}

void ScrollView::OnLateUpdate() {
    UpdateLayouts();
    const float seconds = std::min(Time::RealDelta(), kLongestStep);
    if (!dragging_) {
        Coast(seconds);
    } else if (seconds > 0) {
        // Smoothing evens out jittery moves, and a finger held still before release lets the speed
        // die away.
        velocity_ = Lerp(velocity_, (Offset() - lastOffset_) / seconds, Approach(kVelocitySmoothing, seconds));
    }
    if (std::exchange(lastOffset_, Offset()) != Offset()) OnScrolled(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    Vec2 offset = Offset() + velocity_ * seconds;
    const Vec2 max = MaxOffset();
    for (int axis : {0, 1}) {
        // Where this axis should come to rest: its page, or else the nearest offset within the
        // ends.
        const float rest = std::clamp(pages_ ? page_ * PageLength() : offset[axis], 0.f, max[axis]);
        const float gap = rest - offset[axis];
        // With a range of 2000, an offset of 2100 has a gap of -100 and falls to about 2025 in 0.1
        // seconds. The last half unit is closed at once, as the approach alone would never quite
        // arrive.
        offset[axis] += std::abs(gap) < kRestDistance ? gap : gap * Approach(kSettleRate, seconds);
        // A gap means the content is past an end or off its page, where leftover speed must die
        // quickly.
        velocity_[axis] *= 1 - Approach(gap == 0 ? kFriction : kEdgeFriction, seconds);
        if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
    }
    SetOffset(offset);
}

ScrollView& AddScrollView(lanehop::Node& parent, ScrollView::Direction direction) {
    return AddWidget<ScrollView>(parent, "ScrollView", direction);
}

ScrollView& AddScrollList(lanehop::Node& parent, float spacing, Margins padding) {
    ScrollView& view = AddScrollView(parent);
    view.Content().Add<Layout>(Layout::Kind::Column, Vec2(spacing)).Padding(padding).Align(Top).FitContent();
    return view;
}

}  // namespace lanehop::ui
