/*
 * Puts a number badge on a node of its own; AddTo has to make it, since Show writes through the
 * text pointer set there.
 */
#include "mechanics/obstacle/turn_counter.h"

#include "core/art/number_badge.h"
#include "engine/tween/tween.h"

namespace lanehop {

TurnCounter& TurnCounter::AddTo(Node& parent, Vec3 position, float diameter) {
    Node& node = parent.AddChild("Counter");
    node.SetLocalPosition(position);
    ui::Text& number = AddNumberBadge(node, diameter, 82, {78, 108});
    TurnCounter& counter = node.Add<TurnCounter>();
    counter.number_ = &number;
    return counter;
}

void TurnCounter::Show(int turns) { number_->SetText(std::to_string(std::max(turns, 0))); }

// Ends at scale 0, which OnEnabled sets back to 1 for the next use.
void TurnCounter::Shrink(float seconds) { Tween::Scale(GetNode(), 0.f, seconds).Ease(Ease::InBack); }

}  // namespace lanehop
