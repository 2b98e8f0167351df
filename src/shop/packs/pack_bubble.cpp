#include "shop/packs/pack_bubble.h"

#include "toolkit/kit/kit.h"

namespace lanehop {
namespace {

constexpr Vec2 kBubbleSize{180, 212};
constexpr float kButtonSize = 168;
constexpr float kCaptionSize = 38;

}  // namespace

Node& PackBubble::BuildNode(Node& area, const PackBubbleLook& look) {
    ui::Node& bubble = ui::AddNode(area, std::string(look.button) + "Bubble").Size(kBubbleSize);
    kit::SquareButton(bubble, look.button, look.picture, look.tone, {})
        .Size(kButtonSize)
        .Anchor(ui::Top)
        .At(0, -kButtonSize / 2);
    kit::Label(bubble, look.caption, kCaptionSize).Size(kBubbleSize.x + 10, 56).Anchor(ui::Bottom).At(0, 30);
    Animator& animator = bubble.Add<Animator>();
    for (const auto& clip : look.clips) animator.Add(clip);
    return bubble;
}

void PackBubble::OnCreated() {
    skeletonGraphic_ = GetNode().GetInChildren<Animator>();
    if (auto* button = GetNode().GetInChildren<ui::Button>()) button->OnClick.Add(Bind(&PackBubble::OnClick));
}

}  // namespace lanehop
