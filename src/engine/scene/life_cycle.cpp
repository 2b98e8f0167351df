/*
 * Keeps lists of components to start and update and of nodes to destroy, and walks them when the
 * frame loop asks. Components join through Enlist when they become live, and leave during a pass
 * once they are gone, idle or no longer live. The lists hold handles, so an object destroyed in
 * the meantime is skipped.
 */
#include "engine/scene/life_cycle.h"

#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace lanehop {
namespace {

struct Lists {
    std::vector<Handle<Component>> newcomers, updates, lateUpdates;
    std::vector<Handle<Node>> condemned;
};

}  // namespace

void LifeCycle::Enlist(Component& component) {
    // The listed flag keeps a component that is disabled and enabled again from entering a list
    // twice.
    const auto join = [&](List& list, Component::Subscription& subscription) {
        if (subscription.wanted && !std::exchange(subscription.listed, true)) list.push_back(component);
    };
    Lists& lists = Immortal<Lists>();
    join(lists.newcomers, component.start_);
    join(lists.updates, component.updates_);
    join(lists.lateUpdates, component.lateUpdates_);
}

void LifeCycle::Condemn(Node& node) { Immortal<Lists>().condemned.push_back(node); }

void LifeCycle::StartNewcomers() {
    List& newcomers = Immortal<Lists>().newcomers;
    // Indexed and without a fixed count, because OnStarted may bring more components to life,
    // which are then started in this same pass.
    for (std::size_t i = 0; i < newcomers.size(); ++i) {
        Component* component = newcomers[i].Get();
        if (!component) continue;
        // Cleared before the live check, so a component disabled before its start can be enlisted
        // again later.
        component->start_.listed = false;
        if (!component->live_) continue;
        component->start_.wanted = false;
        Guarded(component->node_->Name(), [&] { component->OnStarted(); });
    }
    newcomers.clear();
}

void LifeCycle::Run(List& list, Component::Subscription Component::*subscription, void (Component::*step)()) {
    // The count is fixed up front: components that join during the pass get their first step in
    // the next one.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->live_ && !component->start_.wanted)
            Guarded(component->node_->Name(), [&] { (component->*step)(); });
    }
    std::erase_if(list, [&](const Handle<Component>& handle) {
        Component* component = handle.Get();
        if (!component) return true;
        Component::Subscription& entry = component->*subscription;
        entry.listed = entry.wanted && component->live_;
        return !entry.listed;
    });
}

void LifeCycle::Update() { Run(Immortal<Lists>().updates, &Component::updates_, &Component::OnUpdate); }

void LifeCycle::LateUpdate() { Run(Immortal<Lists>().lateUpdates, &Component::lateUpdates_, &Component::OnLateUpdate); }

void LifeCycle::DestroyCondemned() {
    auto& condemned = Immortal<Lists>().condemned;
    // Nodes condemned by an OnDestroyed are appended and go in this same pass.
    for (std::size_t i = 0; i < condemned.size(); ++i)
        if (Node* node = condemned[i].Get()) DestroyNow(*node);
    condemned.clear();
}

void LifeCycle::DestroyNow(Node& node) {
    node.SetActive(false);
    for (Component* component : node.GetAllInChildren<Component>())
        Guarded(component->node_->Name(), [&] { component->OnDestroyed(); });
    Expire(node);
    // Detach returns the owning pointer, and dropping it here frees the branch. This has to come
    // last.
    if (node.parent_) node.Detach();
}

void LifeCycle::Expire(Node& node) {
    node.Expire();
    for (const auto& component : node.components_) component->Expire();
    for (const auto& child : node.children_) Expire(*child);
}

}  // namespace lanehop
