/*
 * Finds what can be tapped or read by asking the hit test. A query builds one HitTest and walks
 * its elements from the bottom up. Boxes are cut to mask and canvas, and a control counts once a
 * probed point inside its box hits its own node. Points stay in canvas units until a target is
 * stored.
 */
#include "engine/ui/inspection.h"

#include "engine/input/input_lock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/text.h"

namespace lanehop::ui {
namespace {

/// Fractions of a control at which to look for an uncovered point, the middle first.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

// The canvas is centred on the origin: if it is 1000 wide, a box from 450 to 600 is cut to
// 450..500.
Rect VisiblePart(const ShownElement& shown) {
    const Context screen{.clip = Rect{-CanvasSize() / 2.f, CanvasSize() / 2.f}};
    return screen.Clipped(shown.context.Clipped(shown.element->GetNode().WorldRect()));
}

std::string VisibleText(const ShownElement& shown) {
    const auto* text = dynamic_cast<const Text*>(shown.element);
    return text && text->Alpha() > 0 && !IsEmpty(VisiblePart(shown)) ? text->PlainText() : "";
}

std::string LabelOf(const Node& node, const HitTest& screen) {
    for (const ShownElement& shown : screen.Elements())
        if (shown.element->GetNode().IsWithin(node))
            if (std::string text = VisibleText(shown); !text.empty()) return text;
    return {};
}

// Tries up to 25 points, row by row. In a box 200 wide they lie 100, 50, 150, 10 and 190 from the
// left, so a control with a covered middle can still be found.
std::optional<Vec2> UncoveredPoint(const ShownElement& shown, const HitTest& screen) {
    const Rect box = VisiblePart(shown);
    if (IsEmpty(box)) return std::nullopt;
    for (float y : kProbes) {
        for (float x : kProbes) {
            const Vec2 point = box.min + box.Size() * Vec2(x, y);
            const ShownElement* hit = screen.At(point);
            // Compares nodes, so a hit on another element of the same node counts too.
            if (hit && &hit->element->GetNode() == &shown.element->GetNode()) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<TapTarget> TapTargets() {
    std::vector<TapTarget> targets;
    if (InputLock::IsLocked()) return targets;
    const HitTest screen;
    for (const ShownElement& shown : screen.Elements()) {
        const auto* control = dynamic_cast<const Control*>(shown.element);
        if (!control || !control->IsInteractable() || !control->IsTappable() || !shown.context.interactable) continue;
        if (const auto point = UncoveredPoint(shown, screen))
            targets.push_back({control->GetNode().Name(), LabelOf(*control, screen), CanvasToScreen(*point)});
    }
    return targets;
}

std::optional<TapTarget> FindTapTarget(std::string_view nameOrLabel) {
    const std::vector<TapTarget> targets = TapTargets();
    // Names are searched to the end before labels, so a matching name wins even over a label
    // higher up.
    for (const auto member : {&TapTarget::name, &TapTarget::label})
        for (auto target = targets.rbegin(); target != targets.rend(); ++target)
            if ((*target).*member == nameOrLabel) return *target;
    return std::nullopt;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    const HitTest screen;
    for (const ShownElement& shown : screen.Elements())
        if (std::string text = VisibleText(shown); !text.empty()) texts.push_back(std::move(text));
    return texts;
}

}  // namespace lanehop::ui
