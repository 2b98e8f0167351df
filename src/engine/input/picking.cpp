/*
 * Finds the node under a pixel and tells its components about presses, drags, releases and
 * hovering. Input calls PressBoard and Pressed when a finger goes down, Ended when it lifts, and
 * EndOfEvents after the frame's events. Nodes are remembered through handles, since one may be
 * destroyed between those calls.
 */
#include "engine/input/picking.h"

#include <map>

#include "engine/base/immortal.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace lanehop {
namespace {

struct PointerState {
    int receivers = 0;
    std::map<int, Handle<Node>> pressed;  // by finger, while it is down
    Handle<Node> hovered;
};

PointerState& State() { return Immortal<PointerState>(); }

/// Chosen beforehand: one receiver may switch the node off, and the others still hear of the same event.
template <class Receiver>
void Tell(const Node& node, void (Receiver::*event)()) {
    // Handles, not pointers, because an earlier receiver may destroy a later one.
    std::vector<Handle<Receiver>> receivers;
    for (Component* component : node.GetAll<Component>())
        if (component->IsLive())
            if (auto* receiver = dynamic_cast<Receiver*>(component)) receivers.emplace_back(receiver);
    for (const Handle<Receiver>& receiver : receivers)
        if (receiver) Guarded(node.Name(), [&] { ((*receiver).*event)(); });
}

}  // namespace

IPointerReceiver::IPointerReceiver() { ++State().receivers; }
// A copy counts too, since its destructor will subtract one.
IPointerReceiver::IPointerReceiver(const IPointerReceiver&) { ++State().receivers; }
IPointerReceiver::~IPointerReceiver() { --State().receivers; }
int IPointerReceiver::Count() { return State().receivers; }

Node* PickNode(Vec2 pixel) {
    std::vector<Camera*> cameras = Camera::AllLive();
    // Highest order first; the stable sort leaves cameras of equal order as AllLive listed them.
    std::ranges::stable_sort(cameras, std::greater{}, &Camera::order);
    for (const Camera* camera : cameras)
        if (const auto hit = Physics::Raycast(camera->ScreenToRay(pixel), camera->farClip - camera->nearClip))
            return &hit->GetNode();
    return nullptr;
}

Node* PressBoard(Vec2 pixel) {
    Node* node = PickNode(pixel);
    if (node) Tell(*node, &IPressReceiver::OnPress);
    return node;
}

namespace BoardPointer {

void Pressed(int finger, Node* node) { State().pressed[finger] = node; }

void Ended(int finger) {
    // Removed before the call, so the finger no longer counts as pressed while receivers hear of
    // its release.
    const auto pressed = State().pressed.extract(finger);
    if (pressed && pressed.mapped()) Tell(*pressed.mapped(), &IPointerReceiver::OnRelease);
}

void EndOfEvents(const Vec2* pointer) {
    PointerState& state = State();
    // With no receivers alive the ray cast is skipped, as nobody would hear the result.
    if (state.receivers == 0) {
        state.hovered = nullptr;
        return;
    }
    Node* under = pointer ? PickNode(*pointer) : nullptr;
    // A hovered node that was destroyed reads as null here, so it gets no exit event.
    if (under != state.hovered.Get()) {
        const Handle<Node> left = std::exchange(state.hovered, under);
        if (left && left->IsActiveInScene()) Tell(*left, &IPointerReceiver::OnPointerExit);
        if (under) Tell(*under, &IPointerReceiver::OnPointerEnter);
    }
    // Runs every frame while a finger is down, even a still one. The copy keeps the walk valid if
    // a receiver causes a change to the pressed nodes.
    for (const auto& [finger, node] : std::map(state.pressed))
        if (node && node->IsActiveInScene()) Tell(*node, &IPointerReceiver::OnDrag);
}

}  // namespace BoardPointer

}  // namespace lanehop
