// Templates of scene objects, and the pools that keep their instances for re-use.
//
//     const Prefab kCoin = Prefab::Of<Coin>("Coin");
//     Coin& coin = Pool::Named(Pool::kGeneral).Spawn<Coin>(kCoin, parent);
//     Pool::Despawn(coin.GetNode(), 2.f);
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace lanehop {

/// A recipe for a node. Pools tell prefabs apart by name, so two that build different things need different names.
class Prefab {
public:
    /// Adds one child to `parent` and returns it. It outlives scenes: capture plain values only.
    using Builder = std::function<Node&(Node& parent)>;

    Prefab() = default;
    Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    /// A node of kind N with a component T, which is made from `args` and builds the rest.
    template <std::derived_from<Component> T, std::derived_from<Node> N = Node, class... Args>
    static Prefab Of(std::string name, Args... args) {
        return {name, [=](Node& parent) -> Node& {
                    Node& node = parent.AddChild<N>(name);
                    node.Add<T>(args...);
                    return node;
                }};
    }

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return build_ != nullptr; }

    /// A new instance that belongs to no pool. T picks the node as its own kind, or one of its components.
    template <class T = Node>
    T& Instantiate(Node& parent) const {
        return As<T>(Build(parent));
    }

private:
    friend class Pool;

    Node& Build(Node& parent) const;

    template <class T>
    T& As(Node& instance) const {
        T* found = dynamic_cast<T*>(&instance);
        if (!found) found = instance.Get<T>();
        if (!found) throw std::logic_error(name_ + " is not of the kind asked for");
        return *found;
    }

    std::string name_;
    Builder build_;
};

/// A spawned node may be moved to any parent, or destroyed, without telling its pool.
class Pool : public Component {
public:
    static constexpr std::string_view kGeneral = "General";
    static constexpr std::string_view kPassenger = "Passenger";
    static constexpr std::string_view kEffect = "Effect";
    static constexpr std::string_view kFade = "PoolFade";
    static constexpr std::string_view kIcon = "Icon";

    /// The pool of that name. It is made on first use, in the newest open scene, and ends with that scene.
    static Pool& Named(std::string_view name);

    /// An active instance as the last child of `parent`. A re-used one gets back the local pose it was built with;
    /// all else is as its last user left it. T is as for Prefab::Instantiate.
    template <class T = Node>
    T& Spawn(const Prefab& prefab, Node& parent) {
        return prefab.As<T>(Take(prefab, parent));
    }
    /// The same under the pool's own node, which stands at the world's origin.
    template <class T = Node>
    T& Spawn(const Prefab& prefab) {
        return Spawn<T>(prefab, GetNode());
    }

    /// Kills the node's tweens, switches it off and puts it back into its pool. One that has no pool is only switched
    /// off; one that is already back, or gone, is left alone.
    static void Despawn(Handle<Node> node);
    /// The same after a while of game time, unless it has gone back in the meantime.
    static void Despawn(Handle<Node> node, float delaySeconds);
    void DespawnAll();

    /// Whether the node came from a pool and has not gone back.
    static bool IsSpawned(Handle<Node> node);
    int SpawnedCount() const;

private:
    class Member;

    Node& Take(const Prefab& prefab, Node& parent);

    std::vector<Handle<Member>> members_;
    std::map<std::string, std::vector<Handle<Member>>> idle_;  // by prefab name
};

}  // namespace lanehop
