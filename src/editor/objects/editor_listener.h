// The click handlers that the editor puts on every board vehicle, garage and belt: a click selects the object and
// opens its panel, a drag moves it and snaps it back where it would overlap another, and while the scripted order is
// recorded a click adds the object's vehicles to it.
#pragma once

#include <vector>

#include "core/level/records.h"
#include "engine/input/picking.h"
#include "engine/scene/component.h"

namespace lanehop {

class Behavior_Base;
class Behavior_Bus;
class Behavior_ConveyorBelt;
class Behavior_Gara;
class EditorLevelManager;
class ObjectEditor;
struct MakeObjectVisibleMessage;
struct TurnOffHighlightMessage;

class EditorListener : public Component, public IPressReceiver, public IPointerReceiver {
public:
    Handle<EditorLevelManager> EditorLevelManager;
    Handle<lanehop::ObjectEditor> ObjectEditor;
    /// A press and release closer than this, in pixels, is a click; a drag beyond it closes the panels.
    float clickThreshold = 0.1f;

    Behavior_Base* Behavior() const;
    bool IsHighlighted() const;
    void SetHighlightFeedbackState(bool state);
    virtual bool IsOverlapAnotherObject() const = 0;
    virtual void SetBehaviorVisibleState(bool state) = 0;

    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// The first part of a release; whether it was a click.
    bool ReleaseCommon();
    void DisableHighlightFeedback(const TurnOffHighlightMessage&);
    void SetCollider(bool enabled);
    /// In the board's frame, at height 0: what a record's x and y are taken from.
    void MoveTo(Vec3 world);

    Handle<Node> highlightFeedback_;
    Vec3 initialPosition_{0};
    Vec2 initialMouseDownPosition_{0};
    Vec3 offset_{0};
    bool pressed_ = false;
};

class BusEditorListener : public EditorListener {
public:
    Behavior_Bus& Bus() const;
    bool IsOverlapAnotherObject() const override;
    void SetBehaviorVisibleState(bool state) override;
    void OnRelease() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SetVisibleBus(const MakeObjectVisibleMessage&);
    void FlickEffect(const Data_Bus& message);
};

/// A garage or belt: what holds queued cars.
class IBusContainable {
public:
    virtual Behavior_Base& Container() const = 0;
    virtual const std::vector<Data_Short_Bus>& Buses() const = 0;

protected:
    ~IBusContainable() = default;
};

/// What a garage's and a belt's handlers share, Holder being its behaviour: a click while the order is recorded adds
/// its queued cars, a drag moves its record.
template <class Holder>
class ContainerEditorListener : public EditorListener, public IBusContainable {
public:
    Behavior_Base& Container() const override;
    const std::vector<Data_Short_Bus>& Buses() const override;
    void SetBehaviorVisibleState(bool state) override;
    void OnRelease() override;

protected:
    Holder& Held() const;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SetVisible(const MakeObjectVisibleMessage&);
};

extern template class ContainerEditorListener<Behavior_Gara>;
extern template class ContainerEditorListener<Behavior_ConveyorBelt>;

class GaraEditorListener : public ContainerEditorListener<Behavior_Gara> {
public:
    Behavior_Gara& Gara() const { return Held(); }
    bool IsOverlapAnotherObject() const override;
};

class ConveyorBeltEditorListener : public ContainerEditorListener<Behavior_ConveyorBelt> {
public:
    Behavior_ConveyorBelt& Belt() const { return Held(); }
    bool IsOverlapAnotherObject() const override { return false; }
};

/// The handler of the object, added when it has none; pointed at the editor either way.
EditorListener& AttachListener(Behavior_Bus& bus, EditorLevelManager& manager, ObjectEditor& panel);
EditorListener& AttachListener(Behavior_Gara& gara, EditorLevelManager& manager, ObjectEditor& panel);
EditorListener& AttachListener(Behavior_ConveyorBelt& belt, EditorLevelManager& manager, ObjectEditor& panel);

}  // namespace lanehop
