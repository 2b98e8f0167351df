/*
 * Dims the screen and hands control to whoever opened it: the show step runs OpenAction, a tap on
 * the button runs ClaimAction, and the opener ends it all through OnClickBack.
 */
#include "common_ui/rewards/popup_reward.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {

PopupReward& PopupReward::Open(Action onOpen, Action onClaim) {
    PopupReward& popup = Get();
    // Both actions must be in place before ShowPopup, since the show step calls OpenAction.
    popup.OpenAction = std::move(onOpen);
    popup.ClaimAction = std::move(onClaim);
    popup.Button->Shown(false);
    popup.ShowPopup();
    return popup;
}

void PopupReward::Build(ui::Node& root) {
    content = nullptr;  // the dimming must cover the screen from the first frame
    fade_ = &ui::AddImage(root, Rgb(0x101A44)).BlockTaps();
    ui::Bleed(fade_->GetNode());
    Button = &kit::Button(root, "Claim", kit::Green, Bind(&PopupReward::ClickButton)).At(0, -690).Pulsing();
}

Routine PopupReward::OnShowPopup() {
    // A fade-out left running would fight the fade-in, and its completion closes the popup.
    Tween::KillAll(fade_);
    Tween::Fade(fade_, 0.98f, 0.4f).From(0.f);
    OpenAction();
    co_return;
}

void PopupReward::ClickButton() {
    SoundManager::Play(SoundKey::TapButton);
    ClaimAction();
    Button->Shown(false);
}

void PopupReward::OnClickBack() {
    Tween::KillAll(fade_);
    Tween::Fade(fade_, 0, 0.2f).OnComplete(Bind([this] { BasePopup::OnClickBack(); }));
}

}  // namespace lanehop
