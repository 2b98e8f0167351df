// A scene's banners. Unlike popups they have no stack, backdrop or back key. SceneUi adds the manager.
#pragma once

#include <typeindex>

#include "engine/base/ordered_map.h"
#include "engine/ui/node.h"
#include "toolkit/context/singleton.h"

namespace lanehop::inline KivVesparToolkit {

/// Marks a banner: a component that builds its looks in OnCreated, on a ui::Node that fills the screen.
class INotifier {};

class NotifyManager : public MMSingleton<NotifyManager> {
public:
    /// The scene's banner of that class, made inactive on first use. The caller activates and drives it.
    template <std::derived_from<INotifier> T>
    T& GetNotifier() {
        const std::type_index type = typeid(T);
        if (!listNotifier_[type]) {
            T& notifier = ui::AddNode(GetNode(), TypeName(type)).Stretch().Shown(false).Add<T>();
            listNotifier_[type] = notifier;
        }
        return static_cast<T&>(*listNotifier_[type]);
    }

private:
    OrderedMap<std::type_index, Handle<Component>> listNotifier_;
};

}  // namespace lanehop::inline KivVesparToolkit
