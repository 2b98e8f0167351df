#include "engine/input/picking.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace lanehop {

Node* PickNode(Vec2 pixel) {
    std::vector<Camera*> cameras = Camera::AllLive();
    std::ranges::stable_sort(cameras, std::greater{}, &Camera::order);
    for (const Camera* camera : cameras)
        if (const auto hit = Physics::Raycast(camera->ScreenToRay(pixel), camera->farClip - camera->nearClip))
            return &hit->GetNode();
    return nullptr;
}

void PressBoard(Vec2 pixel) {
    const Node* node = PickNode(pixel);
    if (!node) return;
    // Chosen beforehand: one receiver may switch the node off, and the others still get the same press.
    std::vector<Handle<IPressReceiver>> receivers;
    for (Component* component : node->GetAll<Component>())
        if (component->IsLive()) receivers.push_back(dynamic_cast<IPressReceiver*>(component));
    for (const Handle<IPressReceiver>& receiver : receivers)
        if (receiver) Guarded(node->Name(), [&] { receiver->OnPress(); });
}

}  // namespace lanehop
