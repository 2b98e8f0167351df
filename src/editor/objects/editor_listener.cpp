/*
 * Turns pointer events on a board object into selecting it, moving it, or adding its vehicles to
 * the recorded order. A press stores the starting point, a drag moves the node, and the shared
 * release decides between click and drag before the vehicle or container handler writes the record
 * back through the level manager. Events on child colliders come in through relays. The handlers
 * share one selection, the panel's CurrentListener, and clear one another's frames by message. A
 * press does nothing until attaching has set the level manager, and selecting needs the panel as
 * well.
 */
#include "editor/objects/editor_listener.h"

#include "core/board/behavior_gara.h"
#include "core/board/dimensions.h"
#include "core/vehicle/behavior_bus.h"
#include "editor/editor_level_manager.h"
#include "editor/editor_messages.h"
#include "editor/objects/object_editor.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "mechanics/conveyor/behavior_conveyor_belt.h"
#include "toolkit/context/messenger.h"

namespace lanehop {
namespace {

constexpr float kFlashSeconds = 0.2f;
constexpr float kFrameMargin = 0.22f;
constexpr float kFrameWidth = 0.14f;
constexpr Color kFrameColor = Rgb(0xFFD23F);

// The cast cuts toward zero: 0.9 and -0.9 file units both give 0. A stored place can therefore lie
// up to one file unit nearer the board's origin than the node.
int InFile(float units) { return static_cast<int>(units * Board::kFileUnitsPerUnit); }

/// Hands a collider's pointer events on to the handler of the object it belongs to.
class ListenerRelay : public Component, public IPressReceiver, public IPointerReceiver {
public:
    explicit ListenerRelay(EditorListener& to) : to_(&to) {}
    void OnPress() override {
        if (to_) to_->OnPress();
    }
    void OnDrag() override {
        if (to_) to_->OnDrag();
    }
    void OnRelease() override {
        if (to_) to_->OnRelease();
    }
    void OnPointerEnter() override {
        if (to_) to_->OnPointerEnter();
    }
    void OnPointerExit() override {
        if (to_) to_->OnPointerExit();
    }

private:
    Handle<EditorListener> to_;
};

/// The yellow frame round the object's box, flat on the ground in the board's frame (whose height is -z).
Node& MakeFrame(Node& object) {
    const BoxCollider* box = object.Get<BoxCollider>();
    const Vec2 size = box ? Vec2(box->Size().x, box->Size().y) : Vec2(1);
    // Half way up the body, so that seen from the camera's slant it rings the object rather than its footprint.
    const float height = box ? box->Size().z / 2 : 0.06f;
    Node& frame = object.AddChild("Highlight");
    // The turn takes the mesh point (0, h, 0) to (0, 0, -h), which is height h in the board's
    // frame.
    frame.SetLocalEuler({-90, 0, 0});
    MeshBuilder mesh;
    mesh.Use({kFrameColor, Paint::None, 0.1f, 1});
    const Vec2 outer = size + Vec2(2 * kFrameMargin);
    mesh.Border({0, height, 0}, RoundedRectOutline(outer, 0.2f), kFrameWidth);
    frame.Add<MeshRenderer>(mesh.Build()).castsShadow = false;
    return frame;
}

// Leaves out the frame by its name, since its state belongs to SetHighlightFeedbackState: a hidden
// vehicle can still show that it is selected.
void SetRenderers(Node& node, bool state) {
    for (MeshRenderer* renderer : node.GetAllInChildren<MeshRenderer>())
        if (renderer->GetNode().Name() != "Highlight") renderer->SetEnabled(state);
}

}  // namespace

// ---- The common part ----

void EditorListener::OnCreated() {
    // Looks at direct children, not deeper ones. A second relay on the same child would hand an
    // event on twice.
    for (Node* child : GetNode().Children())
        if (child->Get<BoxCollider>() && !child->Get<ListenerRelay>()) child->Add<ListenerRelay>(*this);
}

void EditorListener::OnEnabled() {
    Messenger::Subscribe<TurnOffHighlightMessage>(Bind(&EditorListener::DisableHighlightFeedback));
    // An object can come back from the pool with its frame on or its renderers off, so both start
    // afresh here.
    SetHighlightFeedbackState(false);
    SetBehaviorVisibleState(true);
}

void EditorListener::OnDisabled() {
    Messenger::UnSubscribe<TurnOffHighlightMessage>(Bind(&EditorListener::DisableHighlightFeedback));
    pressed_ = false;
    // Gone from the board, into the pool or for good: the panel lets it go.
    if (ObjectEditor && ObjectEditor->CurrentListener.Get() == this) ObjectEditor->SetInvisibleEditor();
}

Behavior_Base* EditorListener::Behavior() const { return GetNode().Get<Behavior_Base>(); }

bool EditorListener::IsHighlighted() const { return highlightFeedback_ && highlightFeedback_->IsActive(); }

void EditorListener::SetHighlightFeedbackState(bool state) {
    if (!Behavior()) return;
    // A vehicle that is made anew sheds what was put on it, the frame too.
    if (!highlightFeedback_ || highlightFeedback_->Parent() != &GetNode()) {
        if (!state) return;
        highlightFeedback_ = MakeFrame(GetNode());
    }
    highlightFeedback_->SetActive(state);
}

void EditorListener::DisableHighlightFeedback(const TurnOffHighlightMessage&) { SetHighlightFeedbackState(false); }

void EditorListener::SetCollider(bool enabled) {
    for (BoxCollider* box : GetNode().GetAllInChildren<BoxCollider>()) box->SetEnabled(enabled);
}

void EditorListener::MoveTo(Vec3 world) {
    Node& node = GetNode();
    // The world place comes first and the flattening second, because the board's plane is z = 0 in
    // the parent's frame and not in the world's.
    node.SetPosition(world);
    Vec3 local = node.LocalPosition();
    local.z = 0;
    node.SetLocalPosition(local);
}

void EditorListener::OnPress() {
    // A press over a panel leaves pressed_ false, so the drag and release that follow it are
    // ignored too.
    if (Input::IsPointerOverUi() || !EditorLevelManager) return;
    pressed_ = true;
    initialPosition_ = GetNode().Position();
    initialMouseDownPosition_ = Input::PointerPosition();
    const std::optional<Vec3> ground = EditorLevelManager->PointerOnGround();
    // Keeps the grip: an object at x = 5 pressed at ground x = 4.5 gets offset 0.5, and lands at
    // 7.5 when the pointer is at 7. Without it the object's origin would jump to the pointer.
    offset_ = ground ? initialPosition_ - *ground : Vec3(0);
}

void EditorListener::OnDrag() {
    if (!pressed_ || Input::IsPointerOverUi() || !EditorLevelManager) return;
    // Measured from the press point, not along the way. This comes before the state test, so a
    // drag closes the panels while the order is recorded too, though nothing moves then.
    if (glm::distance(Input::PointerPosition(), initialMouseDownPosition_) > clickThreshold) {
        if (ObjectEditor) ObjectEditor->SetEditorState(false);
        Messenger::Send(TurnOffHighlightMessage{});
    } else {
        return;
    }
    if (EditorLevelManager->EditorState != StateEditor::Normal) return;
    if (const std::optional<Vec3> ground = EditorLevelManager->PointerOnGround()) {
        MoveTo(*ground + Vec3(offset_.x, 0, offset_.z));
        // During a drag the frame is a warning: it shows while the object overlaps another, where
        // a release would snap it back.
        SetHighlightFeedbackState(IsOverlapAnotherObject());
    }
}

// A release over a panel counts as well: ignored, it would leave the press open and a dragged object lying over
// another.
bool EditorListener::ReleaseCommon() {
    if (!pressed_ || !EditorLevelManager || !ObjectEditor) return false;
    pressed_ = false;
    // At exactly the threshold neither test holds: OnDrag has not moved the object, yet the
    // release is no click.
    const bool click = glm::distance(Input::PointerPosition(), initialMouseDownPosition_) < clickThreshold;
    const ObjectEditor::EditorMode mode = ObjectEditor->EditMode();
    // The eyedropper leaves the selection as it is; the result still reports the click, which the
    // vehicle's handler uses to copy.
    if (EditorLevelManager->EditorState == StateEditor::Normal && mode != ObjectEditor::EditorMode::Disable &&
        mode != ObjectEditor::EditorMode::CopyFromEyeDropper && click) {
        if (ObjectEditor->CurrentListener.Get() == this) {
            ObjectEditor->CurrentListener = nullptr;
            SetHighlightFeedbackState(false);
            ObjectEditor->SetEditorState(false);
            return true;
        }
        // The message reaches this handler as well, so its own frame must go on afterwards.
        Messenger::Send(TurnOffHighlightMessage{});
        SetHighlightFeedbackState(true);
        // Set before the panel opens, since SetEditorState picks the plates by the type of the
        // current listener.
        ObjectEditor->CurrentListener = this;
        ObjectEditor->SetEditorState(true);
    }
    // Runs in each editor state. The derived handlers write the record after this, so they store
    // the place that was restored.
    if (IsOverlapAnotherObject()) {
        GetNode().SetPosition(initialPosition_);
        Messenger::Send(TurnOffHighlightMessage{});
    }
    return click;
}

void EditorListener::OnRelease() { ReleaseCommon(); }

void EditorListener::OnPointerEnter() {
    // Over an existing object a press must not place another vehicle, so placing is suspended
    // until the pointer leaves.
    if (ObjectEditor && ObjectEditor->EditMode() == ObjectEditor::EditorMode::GeneratingBus)
        ObjectEditor->ForceDisabledEdit();
}

void EditorListener::OnPointerExit() {
    if (ObjectEditor && ObjectEditor->EditMode() == ObjectEditor::EditorMode::Disable) ObjectEditor->ForceEditable();
}

// ---- Vehicles ----

Behavior_Bus& BusEditorListener::Bus() const { return *GetNode().Get<Behavior_Bus>(); }

void BusEditorListener::OnEnabled() {
    EditorListener::OnEnabled();
    Messenger::Subscribe<MakeObjectVisibleMessage>(Bind(&BusEditorListener::SetVisibleBus));
    Messenger::Subscribe<Data_Bus>(Bind(&BusEditorListener::FlickEffect));
}

void BusEditorListener::OnDisabled() {
    EditorListener::OnDisabled();
    Messenger::UnSubscribe<MakeObjectVisibleMessage>(Bind(&BusEditorListener::SetVisibleBus));
    Messenger::UnSubscribe<Data_Bus>(Bind(&BusEditorListener::FlickEffect));
}

bool BusEditorListener::IsOverlapAnotherObject() const { return !Bus().GetOverlapThis().empty(); }

void BusEditorListener::SetBehaviorVisibleState(bool state) { SetRenderers(GetNode(), state); }

void BusEditorListener::SetVisibleBus(const MakeObjectVisibleMessage&) {
    SetBehaviorVisibleState(true);
    Bus().SetBox(true);
}

void BusEditorListener::OnRelease() {
    // ReleaseCommon gives false both for a drag and for no press at all; this test tells them
    // apart.
    if (!pressed_) return;
    const bool click = ReleaseCommon();
    if (!EditorLevelManager || !ObjectEditor) return;
    Behavior_Bus& bus = Bus();
    if (EditorLevelManager->EditorState == StateEditor::OnEnumerateBus) {
        if (!click) return;
        if (bus.BlockedBy) {
            SetHighlightFeedbackState(true);
            Tween::DelayedCall(kFlashSeconds, Bind([this] { SetHighlightFeedbackState(false); }));
            return;
        }
        // With its box and renderers off the vehicle cannot be picked a second time; SetVisibleBus
        // brings both back.
        bus.SetBox(false);
        bus.ReloadBlocked();
        SetBehaviorVisibleState(false);
        EditorLevelManager->AddBusToQueue(bus.Data, GroupBusElement::BusTag::NormalBus);
        return;
    }
    // Copied before x and y are refreshed, which makes no difference: GenerateBus takes colour,
    // rotation and weight from the copy, not its place.
    if (EditorLevelManager->EditorState == StateEditor::Normal && click &&
        ObjectEditor->EditMode() == ObjectEditor::EditorMode::CopyFromEyeDropper)
        ObjectEditor->CopyToEyeDropper(bus.Data);
    // ReleaseCommon has already undone an overlapping move, so this takes the final place. It also
    // runs after a plain click.
    bus.Data.x = InFile(GetNode().LocalPosition().x);
    bus.Data.y = InFile(GetNode().LocalPosition().y);
    EditorLevelManager->Replace(bus.Data.id, bus.Data);
}

void BusEditorListener::FlickEffect(const Data_Bus& message) {
    if (message.localId != Bus().Data.localId || !ObjectEditor) return;
    SetBehaviorVisibleState(false);
    Tween::DelayedCall(kFlashSeconds, Bind([this] { SetBehaviorVisibleState(true); }));
    Messenger::Send(TurnOffHighlightMessage{});
    SetHighlightFeedbackState(true);
    ObjectEditor->CurrentListener = this;
    ObjectEditor->SetEditorState(true);
}

// ---- Garages and belts ----

namespace {

/// In the scripted order: the object goes out of sight and out of reach, and its cars join the order.
void RecordCars(EditorListener& listener, EditorLevelManager& manager, const std::vector<Data_Short_Bus>& cars) {
    listener.SetBehaviorVisibleState(false);
    for (BoxCollider* box : listener.GetNode().GetAllInChildren<BoxCollider>()) box->SetEnabled(false);
    // Walks a copy, so the loop does not depend on the holder's list staying unchanged while the
    // cars are queued.
    for (const Data_Short_Bus& car : std::vector(cars)) {
        Data_Bus record;
        record.id = car.id;
        record.color = car.color;
        record.weight = car.w;
        manager.AddBusToQueue(record, GroupBusElement::BusTag::BusFromGara);
    }
}

template <class Record>
void TakePlace(Record& record, const Node& node) {
    record.x = InFile(node.LocalPosition().x);
    record.y = InFile(node.LocalPosition().y);
}

}  // namespace

template <class Holder>
Holder& ContainerEditorListener<Holder>::Held() const {
    return *GetNode().template Get<Holder>();
}

template <class Holder>
Behavior_Base& ContainerEditorListener<Holder>::Container() const {
    return Held();
}

template <class Holder>
const std::vector<Data_Short_Bus>& ContainerEditorListener<Holder>::Buses() const {
    // A reference into the live record: copy it before anything that changes or rebuilds the
    // holder.
    return Held().Data.buses;
}

template <class Holder>
void ContainerEditorListener<Holder>::OnEnabled() {
    EditorListener::OnEnabled();
    Messenger::Subscribe<MakeObjectVisibleMessage>(this->Bind(&ContainerEditorListener::SetVisible));
}

template <class Holder>
void ContainerEditorListener<Holder>::OnDisabled() {
    EditorListener::OnDisabled();
    Messenger::UnSubscribe<MakeObjectVisibleMessage>(this->Bind(&ContainerEditorListener::SetVisible));
}

template <class Holder>
void ContainerEditorListener<Holder>::SetBehaviorVisibleState(bool state) {
    SetRenderers(GetNode(), state);
}

template <class Holder>
void ContainerEditorListener<Holder>::SetVisible(const MakeObjectVisibleMessage&) {
    SetBehaviorVisibleState(true);
    SetCollider(true);
}

template <class Holder>
void ContainerEditorListener<Holder>::OnRelease() {
    if (!pressed_) return;
    const bool click = ReleaseCommon();
    if (!EditorLevelManager) return;
    if (EditorLevelManager->EditorState == StateEditor::OnEnumerateBus) {
        if (click) RecordCars(*this, *EditorLevelManager, Buses());
        // While recording, a drag neither moves the holder nor writes a record.
        return;
    }
    TakePlace(Held().Data, GetNode());
    EditorLevelManager->Replace(Held().Data.id, Held().Data);
}

// The member bodies are in this file, and the header declares these two as extern; a further
// Holder needs its own line in both places.
template class ContainerEditorListener<Behavior_Gara>;
template class ContainerEditorListener<Behavior_ConveyorBelt>;

bool GaraEditorListener::IsOverlapAnotherObject() const { return !Gara().GetEditorObject().empty(); }

// ---- Attaching ----

namespace {

template <class Listener, class Object>
EditorListener& Attach(Object& object, EditorLevelManager& manager, ObjectEditor& panel) {
    // GetOrAdd keeps a node that is used again from getting a second handler. The handles are set
    // after it, so the handler's callbacks must cope with empty ones.
    Listener& listener = object.GetNode().template GetOrAdd<Listener>();
    listener.EditorLevelManager = &manager;
    listener.ObjectEditor = &panel;
    return listener;
}

}  // namespace

EditorListener& AttachListener(Behavior_Bus& bus, EditorLevelManager& manager, ObjectEditor& panel) {
    return Attach<BusEditorListener>(bus, manager, panel);
}

EditorListener& AttachListener(Behavior_Gara& gara, EditorLevelManager& manager, ObjectEditor& panel) {
    return Attach<GaraEditorListener>(gara, manager, panel);
}

EditorListener& AttachListener(Behavior_ConveyorBelt& belt, EditorLevelManager& manager, ObjectEditor& panel) {
    return Attach<ConveyorBeltEditorListener>(belt, manager, panel);
}

}  // namespace lanehop
