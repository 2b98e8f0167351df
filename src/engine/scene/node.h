// A place in a scene: a transform, ordered children and components.
//
// A node owns its children and components, so plain pointers to those are fine for as long as they stay its own.
// Hold anything else by Handle.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace lanehop {

/// Which pose a node keeps when it changes parent.
enum class Keep { WorldPose, LocalPose };

class Node : public Object {
public:
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // ---- Tree ----

    /// A new, active last child. T is Node or a kind of it, such as ui::Node.
    template <std::derived_from<Node> T = Node>
    T& AddChild(std::string name = {}) {
        return static_cast<T&>(Adopt(std::make_unique<T>(), std::move(name)));
    }
    /// Null for the root of a scene.
    Node* Parent() const { return parent_; }
    /// Becomes the last child of `parent`. Throws if that would make a loop.
    void SetParent(Node& parent, Keep keep = Keep::WorldPose);
    /// Whether `ancestor` is this node or one above it.
    bool IsWithin(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    /// A copy, safe to walk while children come and go.
    std::vector<Node*> Children() const;
    /// A direct child by name, or by a path such as "Body/Door". Null when there is none.
    Node* Find(std::string_view path) const;

    int SiblingIndex() const;
    /// Clamped. Later siblings are drawn over earlier ones.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // ---- Life ----

    /// Switching a node off disables everything below it and stops the routines hosted there.
    void SetActive(bool active);
    bool IsActive() const { return active_; }
    /// Active, and so is every node above it.
    bool IsActiveInScene() const { return activeInScene_; }
    /// Destroys the node and all below it at the end of this frame.
    void Destroy();
    void DestroyChildren();

    // ---- Components ----

    /// Attaches a new component, which is created (and enabled, if the node is active) before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// Looks on this node, then upwards.
    template <class T>
    T* GetInParents() const {
        for (const Node* node = this; node; node = node->parent_)
            if (T* found = node->Get<T>()) return found;
        return nullptr;
    }
    /// Looks on this node, then depth first below it, inactive nodes included.
    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : children_)
            if (T* found = child->GetInChildren<T>()) return found;
        return nullptr;
    }
    /// Every T on this node, in the order they were added.
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        return all;
    }
    /// Every T on this node and below it, depth first, inactive nodes included.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all = GetAll<T>();
        for (const auto& child : children_)
            for (T* found : child->GetAllInChildren<T>()) all.push_back(found);
        return all;
    }

    // ---- Pose in the parent's frame. Euler angles are degrees and read back in [0, 360). ----

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalEuler() const { return ToEuler(rotation_); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // ---- Pose in the world ----

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// Exact unless a turned child sits under an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    /// The node's own +x, +y and +z.
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// The origin when the node is scaled to nothing.
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const;
    /// Changes whenever the world pose may have, so that others can cache what they derive from it.
    unsigned PoseVersion() const;

private:
    friend class LifeCycle;

    /// After the node got its first or a new parent, and its pose there.
    virtual void OnParentChanged(Keep) {}
    /// After a child came, went, changed its place in the order, or was switched on or off.
    virtual void OnChildrenChanged() {}
    bool CanHostRoutines() const override { return activeInScene_; }

    Node& Adopt(std::unique_ptr<Node> child, std::string name);
    std::unique_ptr<Node> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    void MarkMoved();

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInScene_ = true;

    Vec3 position_{0};
    Quat rotation_ = kNoRotation;
    Vec3 scale_{1};
    mutable Mat4 world_{1};
    mutable unsigned poseVersion_ = 0;
    mutable bool moved_ = true;  // world_ is stale here and everywhere below
};

}  // namespace lanehop
