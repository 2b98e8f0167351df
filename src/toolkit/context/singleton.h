// Bases for components of which there is one: one per scene, or one for the whole run. T is the class itself.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/scene/scenes.h"
#include "toolkit/context/type_name.h"

namespace lanehop {

/// Goes with its scene. It is the instance from its construction on, so its own OnCreated can already find it.
template <class T>
class MMSingleton : public Component {
public:
    /// Throws when no open scene has one.
    static T& Instance() {
        if (T* instance = TryInstance()) return *instance;
        throw std::logic_error("no open scene has a " + TypeName(typeid(T)));
    }
    /// The newest one alive, or null.
    static T* TryInstance() {
        auto& made = Immortal<Made>();
        while (!made.empty() && !made.back()) made.pop_back();
        return made.empty() ? nullptr : static_cast<T*>(made.back().Get());
    }

protected:
    MMSingleton() {
        std::erase_if(Immortal<Made>(), [](const auto& earlier) { return !earlier; });
        Immortal<Made>().emplace_back(this);
    }

private:
    using Made = std::vector<Handle<MMSingleton>>;
};

/// Outlives every scene. Give it a node of its own: the first one takes that node out of the scene, and a later copy
/// destroys its node without ever being enabled.
template <class T>
class PersistentSingleton : public Component {
public:
    /// Made now if there is none.
    static T& Instance() {
        if (T* instance = TryInstance()) return *instance;
        return Scenes::PersistentRoot().AddChild(TypeName(typeid(T)) + "_AutoCreated").template Add<T>();
    }
    static T* TryInstance() { return static_cast<T*>(Current().Get()); }

protected:
    /// In place of OnCreated, and only for the one that stays.
    virtual void OnInstanceCreated() {}

private:
    static Handle<PersistentSingleton>& Current() { return Immortal<Handle<PersistentSingleton>>(); }

    void OnCreated() final {
        if (Current()) {
            SetEnabled(false);
            GetNode().Destroy();
            return;
        }
        Current() = this;
        GetNode().SetParent(Scenes::PersistentRoot());
        OnInstanceCreated();
    }
};

}  // namespace lanehop
