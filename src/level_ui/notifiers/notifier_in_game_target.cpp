/*
 * Announces at the start of a level how many passengers there are, then flies that very counter
 * onto the sign in the HUD. SetTarget has to come before Show, or the counter appears blank. Show
 * drives the whole sequence and hides the notifier at its end, but by then the counter has become
 * a child of the sign and stays visible there.
 */
#include "level_ui/notifiers/notifier_in_game_target.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "level_ui/hud/in_game_ui.h"
#include "toolkit/extensions/tween_extension.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kBannerY = 60;
constexpr float kCounterScale = 1.7f;
constexpr float kFlightSeconds = 0.3f;

}  // namespace

void NotifierInGameTarget::OnCreated() {
    Element::OnCreated();
    fade_ = &ui::AddImage(GetNode(), Rgb(0x0A1030, 0));
    ui::Bleed(fade_->GetNode());
    backgroundRect_ =
        &ui::AddImage(GetNode(), kit::Toned("button", kit::Blue)).Size(0, 340).At(0, kBannerY).StretchX(-80, -80);
    // Flat at first; ShowTarget unfolds the band by scaling its height to 1.
    backgroundRect_->GetNode().SetLocalScale({1, 0, 1});
    busRect_ = &kit::Picture(GetNode(), Icon::Car, 340).At(-320, kBannerY + 20).Shown(false).GetNode();
    helpRect_ =
        &kit::Label(GetNode(), "Find everyone a seat!", 56).Size(620, 80).At(197, kBannerY + 95).Shown(false).GetNode();

    targetCanvas_ = &ui::AddWidget<ui::Group>(GetNode(), "PassengersLeft").At(210, kBannerY - 40).Scaled(kCounterScale);
    targetCanvas_->SetAlpha(0);
    auto& plate = kit::Plate(*targetCanvas_, {210, 92});
    kit::Picture(plate, Icon::Passenger, 76).Anchor(ui::Left).At(46, 2);
    targetText_ = &kit::Label(plate, "", 60).Stretch({76, 0, 18, 0});
}

NotifierInGameTarget& NotifierInGameTarget::SetTarget(int passengerTarget) {
    targetText_->SetText(std::to_string(passengerTarget));
    return *this;
}

Routine NotifierInGameTarget::Show() {
    co_await WaitSeconds(1.5f);
    co_await NextFrame();
    GetNode().SetActive(true);
    co_await NextFrame();
    Tween::Fade(fade_, 0.4f, 0.3f);
    co_await ShowTarget();
    co_await Tween::Fade(fade_, 0, 0.4f);
    GetNode().SetActive(false);
}

Routine NotifierInGameTarget::ShowTarget() {
    const float width = ui::CanvasSize().x;
    SoundManager::Play(SoundKey::StartTarget);
    // From() without a value makes the given position the start, so the car drives in from beyond
    // the left edge to the place it was given in OnCreated.
    Tween::AnchorMoveX(busRect_->Shown(true), -width - 200, 0.3f).From().Ease(Ease::OutBack);
    Tween::ScaleY(backgroundRect_->GetNode(), 1, 0.5f);
    helpRect_->SetActive(true);
    Tween::Fade(targetCanvas_, 1, 0.3f);
    co_await WaitSeconds(0.7f);

    DoMoveTargetToScene();
    // The counter's flight takes 0.3 seconds, so it has reached the sign before the rest moves
    // off.
    co_await WaitSeconds(0.5f);

    // None of these tweens is awaited. They take 0.4 seconds, the band's delay included, which is
    // as long as the fade that Show awaits next, so they are done when the node is hidden.
    for (ui::Node* piece : {busRect_, helpRect_}) Tween::LocalMoveX(piece, width + 400, 0.4f).Ease(Ease::InBack);
    Tween::ScaleY(backgroundRect_->GetNode(), 0, 0.3f).Delay(0.1f).Ease(Ease::InQuad);
    Tween::Fade(backgroundRect_, 0, 0.3f).Delay(0.1f).Ease(Ease::InQuad);
}

void NotifierInGameTarget::DoMoveTargetToScene() {
    InGameUI& hud = InGameUI::Instance();
    // Set before the flight, so the HUD already has the new text while the counter is on its way.
    hud.TextLeft = targetText_;
    ui::Node &sign = hud.CanvasTarget(), &counter = targetCanvas_->GetNode();
    // Converts the sign's scale from board units to canvas units. A sign at 0.02, with 80 camera
    // pixels and 1 canvas pixel to the unit, gives 0.02 * 80 / 1 = 1.6.
    const float scaleOnSign = sign.WorldScale().x * Camera::Main()->PixelsPerUnit() / ui::PixelsPerUnit();
    Tween::Scale(counter, scaleOnSign, kFlightSeconds);
    DoMoveBezier(counter, ui::BoardToCanvas(sign.Position()), kUp * 500.f, kFlightSeconds)
        .OnComplete(sign.Bind([&sign, &counter] {
            // The sign's old contents must go before the counter moves in, or it would be
            // destroyed along with them.
            sign.DestroyChildren();
            counter.SetParent(sign, Keep::LocalPose);
            // The sign's own scale applies from here on, so a local scale of 1 keeps the size the
            // flight ended with.
            counter.At(0, 0).Scaled(1);
        }));
}

}  // namespace lanehop
