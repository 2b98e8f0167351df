// Places the features' bubbles on the home page, and shows and hides them as the features start and end.
#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/scene/pool.h"
#include "engine/ui/element.h"

namespace lanehop {

/// The app fills it in.
struct HomeBubbleScriptable {
    static HomeBubbleScriptable& Instance() { return Immortal<HomeBubbleScriptable>(); }

    /// By a feature's exact type. A column's bubbles are up to 200 wide, the bar's up to 620.
    std::map<std::type_index, std::vector<Prefab>> Bubbles;
};

/// Add it to a node that fills the home page.
class HomeEventManager : public ui::Widget<HomeEventManager> {
private:
    struct Owner {
        Handle<Object> feature;
        std::vector<Handle<Node>> bubbles;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// A column of bubbles taller than the screen has room for shrinks to fit, so that none hides under the tabs.
    void OnLateUpdate() override;

    template <class Marker>
    void SpawnBubble(Node& area);
    void Spawn(Object& feature, Node& area);
    Node& AreaOf(Object& feature) const;
    /// False if the feature has had no bubbles in this visit.
    bool SetShown(const Object* feature, bool shown);
    void OnStartEvent(Object* feature);
    void OnEndEvent(Object* feature) { SetShown(feature, false); }

    Node *leftBubbleArea_ = nullptr, *rightBubbleArea_ = nullptr, *barArea_ = nullptr;
    std::vector<Owner> owners_;
};

}  // namespace lanehop
