/*
 * Fills the home page's two columns and bar with bubbles for the registered features, then follows
 * the start and finish messages while it is enabled. Each feature that gets bubbles has an entry
 * in owners_; a finish only hides them, so a later start can show the same ones again.
 */
#include "home/bubbles/home_event_manager.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "home/screen/home_ui.h"
#include "player/config/game_context.h"
#include "player/home_roles.h"
#include "toolkit/context/messenger.h"
#include "toolkit/context/type_name.h"
#include "toolkit/scene/load_scene_manager.h"

namespace lanehop {

// A pack joins only if it is unlocked at this moment. OnStartEvent does not ask, so a start
// message brings a pack's bubble in regardless.
template <class Marker>
void HomeEventManager::SpawnBubble(Node& area) {
    for (Object* feature : GameDataCenter::All<Object>()) {
        const auto* pack = dynamic_cast<IPackBubble*>(feature);
        if (dynamic_cast<Marker*>(feature) && (!pack || pack->Unlock())) Spawn(*feature, area);
    }
}

void HomeEventManager::OnCreated() {
    Element::OnCreated();
    GameContext::SetGameProcess(GameProcess::OutGame);
    const auto area = [this](const char* name, Vec2 dock, Vec2 at) {
        return &ui::AddColumn(GetNode(), 26).Named(name).Dock(dock).At(at).GetNode();
    };
    // The areas must exist before the first SpawnBubble, which puts its bubbles into them.
    leftBubbleArea_ = area("LeftBubbles", ui::TopLeft, {20, -230});
    rightBubbleArea_ = area("RightBubbles", ui::TopRight, {-20, -230});
    barArea_ = area("BubbleBar", ui::Top, {0, -200});
    SpawnBubble<IBubbleLeft>(*leftBubbleArea_);
    SpawnBubble<IBubbleRight>(*rightBubbleArea_);
    SpawnBubble<IBubbleBar>(*barArea_);
}

void HomeEventManager::OnLateUpdate() {
    // A column ends above the play button, whose edge it would otherwise run behind.
    constexpr float kTop = 230, kBottom = HomeUI::kPlayTop, kSmallest = 0.6f;
    const float room = GetNode().GetSize().y - kTop - kBottom;
    for (Node* column : {leftBubbleArea_, rightBubbleArea_}) {
        const float height = static_cast<ui::Node*>(column)->GetSize().y;
        // With room for 1000, a column of 1250 is scaled to 0.8, while one of 2000 would need 0.5
        // and stops at 0.6. When there is no room at all the scale stays 1.
        column->SetLocalScale(height > room && room > 0 ? std::max(kSmallest, room / height) : 1.f);
    }
}

void HomeEventManager::OnEnabled() {
    Messenger::Subscribe(typeid(IBubble), Bind(&HomeEventManager::OnStartEvent));
    Messenger::Subscribe(typeid(IBubbleFinish), Bind(&HomeEventManager::OnEndEvent));
}

// Must mirror OnEnabled, one line for each subscription.
void HomeEventManager::OnDisabled() {
    Messenger::UnSubscribe(typeid(IBubble), Bind(&HomeEventManager::OnStartEvent));
    Messenger::UnSubscribe(typeid(IBubbleFinish), Bind(&HomeEventManager::OnEndEvent));
}

void HomeEventManager::Spawn(Object& feature, Node& area) {
    const auto& table = HomeBubbleScriptable::Instance().Bubbles;
    // Looks up the object's own dynamic type, so a derived feature needs its own entry and does
    // not inherit its base's.
    const auto templates = table.find(typeid(feature));
    if (templates == table.end()) return Log::Error("{} has no bubble templates", TypeName(typeid(feature)));
    Owner owner{feature, {}};
    Guarded("making a bubble", [&] {
        for (const Prefab& bubble : templates->second) owner.bubbles.emplace_back(bubble.Instantiate(area));
    });
    // An owner is recorded even if it has no bubbles, so the next start message finds it and does
    // not spawn again.
    owners_.push_back(std::move(owner));
}

// The first marker that fits decides; a feature with none of the three goes straight under the
// home scene's root.
Node& HomeEventManager::AreaOf(Object& feature) const {
    if (dynamic_cast<IBubbleLeft*>(&feature)) return *leftBubbleArea_;
    if (dynamic_cast<IBubbleRight*>(&feature)) return *rightBubbleArea_;
    if (dynamic_cast<IBubbleBar*>(&feature)) return *barArea_;
    return *Scenes::Root(SceneNames::kHome);
}

bool HomeEventManager::SetShown(const Object* feature, bool shown) {
    const auto owner = std::ranges::find(owners_, feature, [](const Owner& each) { return each.feature.Get(); });
    if (owner == owners_.end()) return false;
    // Loops over a copy, because SetActive may run code that spawns bubbles and so moves the
    // entries of owners_. A handle whose node is gone is skipped.
    for (const Handle<Node>& bubble : std::vector(owner->bubbles))
        if (bubble) bubble->SetActive(shown);
    return true;
}

// Showing is tried first, so a repeated start makes no second set of bubbles. A null feature is
// ignored.
void HomeEventManager::OnStartEvent(Object* feature) {
    if (feature && !SetShown(feature, true)) Spawn(*feature, AreaOf(*feature));
}

}  // namespace lanehop
