/*
 * Holds the scene builders by name and a queue of requested changes, which ApplyChanges carries
 * out later. Every open scene is a child of one node and bears the scene's name, so child order is
 * load order and finding a scene is a search by name. Persistent nodes hang from a second node,
 * which a Replace leaves alone.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <stdexcept>

#include "engine/base/immortal.h"
#include "engine/scene/life_cycle.h"

namespace lanehop::Scenes {
namespace {

struct Change {
    enum class Kind { Replace, Add, Remove } kind;
    std::string name;
};

struct State {
    std::map<std::string, Builder> builders;
    std::vector<Change> changes;
    Node open;  // each child is the root of a scene
    Node persistent;
    Signal<const std::string&> onLoading, onLoaded;
};

State& Get() { return Immortal<State>(); }

void RequestLoad(Change::Kind kind, std::string name) {
    if (!IsRegistered(name)) throw std::invalid_argument("no scene is called " + name);
    Get().changes.push_back({kind, std::move(name)});
}

// Reads the count afresh each time, so children that appear during the teardown are destroyed too.
void DestroyChildrenNow(Node& parent) {
    while (parent.ChildCount() > 0) LifeCycle::DestroyNow(parent.Child(parent.ChildCount() - 1));
}

void Open(const std::string& name) {
    Get().onLoading.RaiseGuarded(name, name);
    // The root is added before the builder runs, so Root(name) already finds it while the scene is
    // being built.
    Guarded(name, [&] { Get().builders.at(name)(Get().open.AddChild(name)); });
    Get().onLoaded.RaiseGuarded(name, name);
}

}  // namespace

void Register(std::string name, Builder builder) { Get().builders[std::move(name)] = std::move(builder); }
bool IsRegistered(const std::string& name) {
    // A builder bound to an owner that has gone builds nothing: its scene is no longer there to load.
    const auto found = Get().builders.find(name);
    return found != Get().builders.end() && static_cast<bool>(found->second);
}

void Load(std::string name) { RequestLoad(Change::Kind::Replace, std::move(name)); }
void LoadAdditive(std::string name) { RequestLoad(Change::Kind::Add, std::move(name)); }
void Unload(std::string name) { Get().changes.push_back({Change::Kind::Remove, std::move(name)}); }

bool IsLoaded(std::string_view name) { return Root(name) != nullptr; }

std::vector<std::string> Loaded() {
    std::vector<std::string> names;
    for (const Node* root : Get().open.Children()) names.push_back(root->Name());
    return names;
}

Node* Root(std::string_view name) { return Get().open.Find(name); }
Node& PersistentRoot() { return Get().persistent; }

Signal<const std::string&>& OnLoading() { return Get().onLoading; }
Signal<const std::string&>& OnLoaded() { return Get().onLoaded; }

void ApplyChanges() {
    // Takes the queue out first: a change asked for by a builder or handler in this loop waits for
    // the next call.
    for (const Change& change : std::exchange(Get().changes, {})) {
        // Load A then LoadAdditive B leaves both open; in the reverse order, B is opened and then
        // closed again by A.
        if (change.kind == Change::Kind::Replace) DestroyChildrenNow(Get().open);
        if (change.kind != Change::Kind::Remove) {
            Open(change.name);
        } else if (Node* root = Root(change.name)) {
            LifeCycle::DestroyNow(*root);
        }
    }
}

void DestroyAll() {
    DestroyChildrenNow(Get().open);
    DestroyChildrenNow(Get().persistent);
    // Cleared last, to drop changes that were asked for during the teardown as well.
    Get().changes.clear();
}

}  // namespace lanehop::Scenes
