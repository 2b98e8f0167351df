/*
 * Builds the shared parts of a home bubble, each helper adding its nodes under the one it is given
 * and returning a reference for further styling.
 */
#include "home/bubbles/bubble_frame.h"

namespace lanehop::BubbleFrame {
namespace {

constexpr float kCaptionSize = 38;

}  // namespace

ui::Node& Add(Node& area, std::string name, const std::vector<std::shared_ptr<const Clip>>& clips) {
    ui::Node& bubble = ui::AddNode(area, std::move(name)).Size(kSize);
    Animator& animator = bubble.Add<Animator>();
    for (const auto& clip : clips) animator.Add(clip);
    return bubble;
}

ui::Text& AddCaption(ui::Node& bubble, std::string caption) {
    return kit::Label(bubble, std::move(caption), kCaptionSize)
        .Named("Caption")
        .Size(kSize.x + 10, 56)
        .Anchor(ui::Bottom)
        .At(0, 30);
}

kit::PushButton& AddButton(ui::Node& parent, std::string name, Sprite picture, kit::Tone tone) {
    return kit::SquareButton(parent, std::move(name), picture, tone, {})
        .Size(kButtonSize)
        .Anchor(ui::Top)
        .At(0, -kButtonSize / 2);
}

ui::Node& AddLock(ui::Node& bubble, std::string buttonName, Sprite picture) {
    // Stretched over the bubble, so the whole locked face can be shown or hidden as one node.
    ui::Node& lock = ui::AddNode(bubble, "Lock").Stretch();
    AddButton(lock, std::move(buttonName), picture, kit::Grey);
    // Added after the button, so that the padlock lies over it.
    kit::Picture(lock, Icon::Lock, 70).Anchor(ui::Top).At(56, -130);
    return lock;
}

}  // namespace lanehop::BubbleFrame
