/*
 * Lifts objects by slipping a carrier node between each and its parent and shifting the carrier,
 * so the object's local pose is left alone. The constructor holds blocking and turns the highlight
 * camera on; the destructor empties the carriers and lets go of both.
 */
#include "mechanics/spotlight.h"

#include "core/board/dimensions.h"
#include "core/board/manager_level.h"
#include "core/board/manager_size_field.h"
#include "core/game/game_manager.h"
#include "engine/render/camera.h"

namespace lanehop {
namespace {

/// An object that was pooled or given another parent meanwhile has left its carrier empty.
void Unload(Node& carrier) {
    for (Node* object : carrier.Children()) object->SetParent(*carrier.Parent(), Keep::LocalPose);
    carrier.Destroy();
}

}  // namespace

Spotlight::Spotlight() : level_(GameManager::Get<Manager_Level>()), cameras_(GameManager::Get<Manager_SizeField>()) {
    level_->HoldBlocking();
    cameras_->Camera_Tut.SetEnabled(true);
}

Spotlight::~Spotlight() {
    if (!level_ || !level_->IsLive()) return;  // the scene is closing
    ShowOnly({});
    level_->ReleaseBlocking();
    // Stays on if something else, such as a second spotlight, still holds blocking.
    cameras_->Camera_Tut.SetEnabled(level_->IsBlockingHeld());
}

void Spotlight::Lift(Node& object) {
    if (Holds(object)) return;
    Node& parent = *object.Parent();
    Node& carrier = parent.AddChild("Spotlight");
    carrier.SetPosition(parent.Position() - kForward * PakstowConstants::TUTORIAL_DISTANCE);
    object.SetParent(carrier, Keep::LocalPose);
    carriers_.emplace_back(carrier);
}

// The test is on the parent, so an object moved elsewhere no longer counts as held.
bool Spotlight::Holds(const Node& object) const { return std::ranges::count(carriers_, Handle(object.Parent())) > 0; }

void Spotlight::ShowOnly(const std::vector<Node*>& objects) {
    // Keeps a carrier whose object is wanted again, so that it stays lifted without a break; Lift
    // then skips it.
    std::erase_if(carriers_, [&](const Handle<Node>& carrier) {
        if (carrier && carrier->ChildCount() > 0 && std::ranges::count(objects, &carrier->Child(0)) > 0) return false;
        if (carrier) Unload(*carrier);
        return true;
    });
    for (Node* object : objects) Lift(*object);
}

}  // namespace lanehop
