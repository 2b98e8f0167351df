/*
 * Holds the scene tree: each node owns its children and points back at its parent. Poses are
 * stored relative to the parent, and the world matrix is worked out on demand and kept until the
 * node or an ancestor moves. A node's own switch and those of its ancestors together decide
 * whether it is active in the scene, and changes of that are passed down the branch to its
 * components.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/life_cycle.h"

namespace lanehop {

Node& Node::Adopt(std::unique_ptr<Node> child, std::string name) {
    Node& node = *children_.emplace_back(std::move(child));
    node.name_ = std::move(name);
    node.parent_ = this;
    node.activeInScene_ = activeInScene_;
    node.OnParentChanged(Keep::LocalPose);
    OnChildrenChanged();
    return node;
}

// Hands ownership to the caller, who must put the node somewhere or let it be freed. Needs a
// parent.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    std::exchange(parent_, nullptr)->OnChildrenChanged();
    return self;
}

void Node::SetParent(Node& parent, Keep keep) {
    // Refuses a node without a parent, and a new parent that is this node or lies below it, which
    // would close a loop.
    if (!parent_ || parent.IsWithin(*this)) throw std::logic_error(name_ + " cannot be put under " + parent.name_);
    // Done while the old parent is still in place, since the world pose is read through it. A
    // world scale of 2 under a parent scaled by 4 becomes 0.5 here; where the parent's scale is 0
    // the old value stays.
    if (keep == Keep::WorldPose && &parent != parent_) {
        const Vec3 scale = WorldScale();
        const Vec3 parentScale = parent.WorldScale();
        position_ = parent.ToLocal(Position());
        rotation_ = glm::normalize(glm::conjugate(parent.Rotation()) * Rotation());
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0) scale_[axis] = scale[axis] / parentScale[axis];
    }
    parent.children_.push_back(Detach());
    parent_ = &parent;
    MarkMoved();
    OnParentChanged(keep);
    parent.OnChildrenChanged();
    RefreshActive();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children(children_.size());
    std::ranges::transform(children_, children.begin(), &std::unique_ptr<Node>::get);
    return children;
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // The first child with a matching name decides: if the rest of the path is not found under it,
    // siblings of the same name are not searched.
    for (const auto& child : children_)
        if (child->name_ == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
    return nullptr;
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node* parent = parent_;
    if (!parent) return;
    std::unique_ptr<Node> self = Detach();
    // Clamped after the node was taken out. With three children, SetAsLastSibling passes 3, which
    // becomes 2, the last place.
    parent->children_.insert(parent->children_.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    parent_ = parent;
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->ChildCount());
}

void Node::SetActive(bool active) {
    if (std::exchange(active_, active) != active && parent_) parent_->OnChildrenChanged();
    RefreshActive();
}

void Node::RefreshActive() {
    const bool active = active_ && (!parent_ || parent_->activeInScene_);
    if (active == activeInScene_) return;
    // The whole branch is switched before any component hears of it, so each finds its children in the new state.
    std::vector<Node*> switched;
    const auto switchBranch = [&](const auto& self, Node& node) -> void {
        node.activeInScene_ = active;
        switched.push_back(&node);
        // A child that is switched off itself is already inactive in the scene, as is everything
        // below it, so its branch is left alone.
        for (const auto& child : node.children_)
            if (child->active_) self(self, *child);
    };
    switchBranch(switchBranch, *this);

    for (Node* node : switched) {
        if (!node->activeInScene_) node->StopAllRoutines();
        // Indexed because Refresh runs callbacks that may add components to this node.
        for (std::size_t i = 0; i < node->components_.size(); ++i) {
            if (!node->activeInScene_) node->components_[i]->StopAllRoutines();
            node->components_[i]->Refresh();
        }
    }
}

void Node::Destroy() { LifeCycle::Condemn(*this); }

void Node::DestroyChildren() {
    for (const auto& child : children_) child->Destroy();
}

Component& Node::Attach(std::unique_ptr<Component> owned) {
    Component& component = *components_.emplace_back(std::move(owned));
    component.node_ = this;
    Guarded(name_, [&] { component.OnCreated(); });
    // Set after OnCreated, so that a SetEnabled call inside it does not yet enable the component;
    // the Refresh below settles the outcome once.
    component.created_ = true;
    component.Refresh();
    return component;
}

void Node::SetLocalPosition(Vec3 position) {
    position_ = position;
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    rotation_ = rotation;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    scale_ = scale;
    MarkMoved();
}

Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

// Multiplies axis by axis and leaves rotations out, so it can differ from the matrix when a turned
// node sits under an unevenly scaled one.
Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::normalize(glm::conjugate(parent_->Rotation()) * rotation) : rotation);
}

// Undoes the ancestors' poses first, then this node's position, rotation and scale. Unrotated at x
// = 1 with scale 2, a point at x = 7 gives 3. An axis scaled to 0 gives 0.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Vec3 unscaled =
        glm::conjugate(rotation_) * ((parent_ ? parent_->ToLocal(worldPoint) : worldPoint) - position_);
    Vec3 local{0};
    for (int axis = 0; axis < 3; ++axis)
        if (scale_[axis] != 0) local[axis] = unscaled[axis] / scale_[axis];
    return local;
}

const Mat4& Node::WorldMatrix() const {
    if (moved_) {
        Mat4 local = glm::mat4_cast(rotation_);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
        local[3] = Vec4(position_, 1);
        world_ = parent_ ? parent_->WorldMatrix() * local : local;
        moved_ = false;
        ++poseVersion_;
    }
    return world_;
}

unsigned Node::PoseVersion() const {
    // Brings the matrix up to date first, so that a pending move is counted. Several moves between
    // two readings count as one.
    WorldMatrix();
    return poseVersion_;
}

void Node::MarkMoved() {
    // A node already marked has all its descendants marked too, since working out a child's matrix
    // brings its parent's up to date first. Stopping here therefore misses nobody.
    if (std::exchange(moved_, true)) return;
    for (const auto& child : children_) child->MarkMoved();
}

}  // namespace lanehop
