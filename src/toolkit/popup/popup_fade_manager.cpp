/*
 * Puts a pooled backdrop behind each popup that wants one and takes it back when the popup closes.
 * The markers on the popup's node decide whether there is a backdrop, whether it fades and whether
 * a tap closes the popup. activeFade_ ties each popup to its backdrop from ShowBackdrop until the
 * backdrop returns to the pool.
 */
#include "toolkit/popup/popup_fade_manager.h"

#include "engine/scene/pool.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"

namespace lanehop::inline KivVesparToolkit {
namespace {

constexpr Color kBackdropColor = Rgb(0x0B1230);
constexpr float kBackdropAlpha = 0.85f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kOverhang = 500;  // above and below the screen; it reaches the sides of a wide one too

const Prefab kFadePrefab("Backdrop", [](Node& parent) -> Node& {
    ui::Node& node = ui::AddImage(parent, Sprite()).Tint(kBackdropColor);
    node.Add<ui::Button>();
    return node;
});

template <class Marker>
bool Has(const Popup& popup) {
    return popup.GetNode().Get<Marker>() != nullptr;
}

}  // namespace

void PopupFadeManager::ShowBackdrop(Popup& popup, ui::Node& stack) {
    if (Has<IPopupNotBlackFade>(popup)) return;
    // A reference into the map, so the spawned image is recorded by the assignment below. A popup
    // that is raised again, or reopened during its fade-out, reuses its backdrop.
    Handle<ui::Image>& backdrop = activeFade_[&popup];
    if (!backdrop) backdrop = Pool::Named(Pool::kFade).Spawn<ui::Image>(kFadePrefab, stack);
    Tween::KillAll(backdrop);  // a fade-out under way would put it back into the pool

    ui::Node& node = backdrop->Named("-----Fade-----" + popup.GetNode().Name()).Stretch({0, -kOverhang});
    ui::Bleed(node);
    // Moves the backdrop over what is already in the stack, so the popup itself must be made the
    // last sibling after this call.
    node.SetAsLastSibling();
    // Set in full, because a reused backdrop may have been stopped halfway through a fade.
    backdrop->SetAlpha(kBackdropAlpha);
    if (Has<IPopupDoFade>(popup)) Tween::Fade(backdrop, kBackdropAlpha, kFadeSeconds).From(0.f).Unscaled();

    Signal<>& onClick = node.Get<ui::Button>()->OnClick;
    // A reused button may still hold an earlier handler, and a second one would call OnClickBack
    // twice for a tap.
    onClick.Clear();
    if (Has<IPopupBackOnFade>(popup)) onClick.Add(popup.Bind(&Popup::OnClickBack));
}

ui::Image* PopupFadeManager::BackdropOf(const Popup& popup) const {
    const auto found = activeFade_.find(&popup);
    return found == activeFade_.end() ? nullptr : found->second.Get();
}

void PopupFadeManager::ReturnBackdrop(Popup& popup) {
    const Handle<ui::Image> backdrop = activeFade_[&popup];
    if (!backdrop) return;
    // Forgets the backdrop before despawning it, so the map does not point to an image that the
    // pool may hand to another popup.
    const Action putAway = Bind([this, backdrop, key = &popup] {
        activeFade_.erase(key);
        Pool::Despawn(backdrop->GetNode());
    });
    // Cleared at once and not in putAway, so a tap during the fade-out of 0.1 seconds no longer
    // reaches the popup.
    backdrop->GetNode().Get<ui::Button>()->OnClick.Clear();
    if (!Has<IPopupDoFade>(popup)) return putAway();
    Tween::KillAll(backdrop);
    Tween::Fade(backdrop, 0, kFadeSeconds).Unscaled().OnComplete(putAway);
}

}  // namespace lanehop::inline KivVesparToolkit
