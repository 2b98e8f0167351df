/*
 * Lists the elements of the live screen canvases from bottom to top, then searches that list
 * backwards for the first that takes the tap.
 */
#include "engine/ui/hit_test.h"

#include "engine/ui/canvas.h"

namespace lanehop::ui {

HitTest::HitTest() {
    std::vector<FlatLayer*> layers = FlatLayer::AllLive();
    // Layers of equal order keep the sequence they were listed in.
    std::ranges::stable_sort(layers, {}, &FlatLayer::order);
    for (const FlatLayer* layer : layers)
        if (const auto* canvas = layer->space == LayerSpace::Screen ? dynamic_cast<const Canvas*>(layer) : nullptr)
            canvas->Visit([this](Element& element, const Context& context) {
                elements_.push_back({&element, context});
            });
}

const ShownElement* HitTest::At(Vec2 point) const {
    for (auto shown = elements_.rbegin(); shown != elements_.rend(); ++shown) {
        const Context& context = shown->context;
        if (!context.blocksTaps || (context.clip && !context.clip->Contains(point))) continue;
        const Mat4& world = shown->element->GetNode().WorldMatrix();
        // The flat part of the world matrix, inverted to bring the point into the node's own
        // frame. A node scaled to 0 has no inverse and is passed over.
        const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
        if (glm::determinant(axes) != 0 && shown->element->TakesTapAt(glm::inverse(axes) * (point - Vec2(world[3]))))
            return &*shown;
    }
    return nullptr;
}

}  // namespace lanehop::ui
