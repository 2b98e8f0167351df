// Scenes: named trees of nodes, built by code and loaded by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace lanehop::Scenes {

/// Fills a new scene's root.
using Builder = Callback<void(Node& root)>;

void Register(std::string name, Builder builder);
/// While its builder's owner lives.
bool IsRegistered(const std::string& name);

// Changes take place at the end of the frame, in the order asked for. Loading an unknown name throws at once.

/// Closes every open scene and opens this one.
void Load(std::string name);
/// Opens the scene beside those already open.
void LoadAdditive(std::string name);
void Unload(std::string name);

bool IsLoaded(std::string_view name);
/// Oldest first.
std::vector<std::string> Loaded();
/// The root of an open scene, or null.
Node* Root(std::string_view name);
/// The parent of nodes that outlive every scene.
Node& PersistentRoot();

/// The first T among the persistent nodes and then the open scenes, or null. Walks every node: not for every frame.
template <class T>
T* FindFirst() {
    if (T* found = PersistentRoot().GetInChildren<T>()) return found;
    for (const std::string& name : Loaded())
        if (T* found = Root(name)->GetInChildren<T>()) return found;
    return nullptr;
}

/// Raised with the scene's name just before it is built, and once it has been.
Signal<const std::string&>& OnLoading();
Signal<const std::string&>& OnLoaded();

/// Carries out the changes asked for. Called by the frame loop.
void ApplyChanges();
/// Closes every scene and destroys the persistent nodes, at once. Called at shut-down.
void DestroyAll();

}  // namespace lanehop::Scenes
