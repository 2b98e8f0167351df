// Finding components of one kind wherever they live: in the nodes that outlive scenes and in every open scene.
#pragma once

#include <vector>

#include "engine/scene/scenes.h"

namespace lanehop::drive {

/// Every live T in the persistent nodes and the open scenes, in that order.
template <class T>
std::vector<T*> AllLive() {
    std::vector<T*> all = Scenes::PersistentRoot().GetAllInChildren<T>();
    for (const std::string& name : Scenes::Loaded())
        for (T* found : Scenes::Root(name)->GetAllInChildren<T>()) all.push_back(found);
    std::erase_if(all, [](const T* found) { return !found->IsLive(); });
    return all;
}

}  // namespace lanehop::drive
