#include "mechanics/obstacle/turn_counter.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

TurnCounter& TurnCounter::AddTo(Node& parent, Vec3 position, float diameter) {
    constexpr float kRim = 104, kFace = 88;
    Node& node = parent.AddChild("Counter");
    node.SetLocalPosition(position);
    ui::Node& canvas = ui::AddWorldCanvas(node, {.scale = diameter / kRim});
    kit::Picture(canvas, Sprite("kit/circle"), kRim).Tint(kit::kNavy);
    kit::Picture(canvas, Sprite("kit/circle"), kFace);
    TurnCounter& counter = node.Add<TurnCounter>();
    counter.number_ = &ui::AddText(canvas, "", 82).Tint(kit::kNavy).Size(78, 108);
    return counter;
}

void TurnCounter::Show(int turns) { number_->SetText(std::to_string(std::max(turns, 0))); }

void TurnCounter::Shrink(float seconds) { Tween::Scale(GetNode(), 0.f, seconds).Ease(Ease::InBack); }

}  // namespace lanehop
