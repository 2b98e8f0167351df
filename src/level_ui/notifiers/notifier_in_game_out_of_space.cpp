/*
 * Slides a ribbon with a text in from above, rests it for a second and sends it out below, over a
 * dimmed lower part of the screen.
 */
#include "level_ui/notifiers/notifier_in_game_out_of_space.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace lanehop {
namespace {

constexpr float kRestY = 200, kSlideSeconds = 0.4f;

}  // namespace

void NotifierInGameOutOfSpace::OnCreated() {
    Element::OnCreated();
    // Only the field is dimmed: the full lots above it are the point.
    fade_ = &ui::AddImage(GetNode(), Rgb(0x0A1030, 0.5f)).Dock(ui::Bottom);
    context_ = &kit::Ribbon(GetNode(), "", kit::Red).Pivot(ui::Top).Scaled(1.3f);
}

Routine NotifierInGameOutOfSpace::Show(std::string text) {
    const float halfHeight = ui::CanvasSize().y / 2, offScreen = halfHeight + 280;
    GetNode().SetActive(true);
    // On a canvas 1920 high this makes 960 + 200 = 1160 from the bottom, so the dimming ends where
    // the ribbon's top comes to rest.
    fade_->Size(0, halfHeight + kRestY).At(0, 0).StretchX();
    Tween::Fade(fade_, 0.5f, kSlideSeconds).From(0.f);
    context_->At(0, offScreen).SetText(std::move(text));
    co_await Tween::LocalMoveY(context_->GetNode(), kRestY, kSlideSeconds).Ease(Ease::OutBack);
    co_await WaitSeconds(1);
    Tween::Fade(fade_, 0, kSlideSeconds);
    co_await Tween::LocalMoveY(context_->GetNode(), -offScreen, kSlideSeconds).Ease(Ease::InBack);
    // The slide out is awaited first, since hiding the node sooner would cut it off.
    GetNode().SetActive(false);
}

}  // namespace lanehop
