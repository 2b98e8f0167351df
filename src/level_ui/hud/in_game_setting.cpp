/*
 * Runs the gear button and the column that slides out of it. OnClickSetting flips open_ and
 * animates everything towards the new state, and it may be called again before the last animation
 * has ended. The three switches go through Flip, which changes the setting and repaints them all
 * from SettingManager, so the buttons keep no copy of the state. Leaving the level closes the
 * column first and then asks for confirmation.
 */
#include "level_ui/hud/in_game_setting.h"

#include "core/game/game_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "level_ui/lose/popup_warning_quit_level.h"
#include "player/config/game_context.h"
#include "sdk/facade/log_lumetrix.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kButtonPitch = 160, kClosedScale = 0.85f, kTurnSeconds = 0.2f;
// The exit button appears from level 6 on.
constexpr int kLastLevelWithoutExit = 5;
constexpr char kOffMark[] = "Off";

void LogClick(const char* button) {
    LogLumetrix::LogEvent("Click Button", {{LogLumetrix::BUTTON_NAME, button}}, GameContext::LevelCurrent());
}

}  // namespace

void InGameSetting::OnCreated() {
    Element::OnCreated();
    fadeSetting_ = &ui::AddImage(GetNode(), Rgb(0x0A1030, 0)).Named("SettingsFade").Shown(false);
    ui::Bleed(fadeSetting_->GetNode());
    // Taps beside the column close it. The test is needed because the image still takes taps while
    // it fades out, and such a tap would open the column again.
    fadeSetting_->GetNode().Add<ui::Button>(Bind([this] {
        if (open_) OnClickSetting();
    }));

    ui::Node& column = ui::AddNode(GetNode(), "Column").Anchor(ui::TopRight).At(kCorner);
    const auto add = [&](std::string name, Icon icon, kit::Tone tone, Action onClick) -> kit::PushButton& {
        return *buttons_.emplace_back(
            &kit::SquareButton(column, std::move(name), icon, tone, std::move(onClick)).Size(kButtonSize).Shown(false));
    };
    // ShowSwitches pairs these three with its states by index, so sound, music and vibration have
    // to stay first and in this order.
    add("Sound", Icon::Sound, kit::Green, Bind(&InGameSetting::OnClickSound));
    add("Music", Icon::Music, kit::Green, Bind(&InGameSetting::OnClickMusic));
    add("Vibration", Icon::Vibration, kit::Green, Bind(&InGameSetting::OnClickHaptic));
    // Runs before the exit button joins the list, so only the switches get an off mark.
    for (kit::PushButton* button : buttons_)
        ui::AddImage(button->Face(), kit::Toned("bar", kit::Red)).Named(kOffMark).Size(130, 20).At(0, 8).Turned(45);
    if (GameContext::LevelCurrent() > kLastLevelWithoutExit)
        add("Exit", Icon::Exit, kit::Red, Bind(&InGameSetting::OnClickExit));

    // Not part of buttons_, so the gear stays in place while the others move.
    b_Setting = &kit::SquareButton(column, "Settings", Icon::Settings, kit::Blue, Bind(&InGameSetting::OnClickSetting));
    b_Setting->Size(kButtonSize).Scaled(kClosedScale);
    ShowSwitches();
}

void InGameSetting::OnClickSetting() {
    SoundManager::Play(SoundKey::TapButton);
    open_ = !open_;
    // Over the banners while it is open.
    open_ ? ui::Lift(GetNode(), LayerOrder::kOverlayCanvas) : ui::Lower(GetNode());

    Tween::KillAll(fadeSetting_);
    // The handler reads open_ when the fade ends: the image stays if the column is open and is
    // hidden if it is closed, so that it no longer catches taps.
    Tween::Fade(fadeSetting_->Shown(true), open_ ? 0.85f : 0, kTurnSeconds).OnComplete(Bind([this] {
        fadeSetting_->Shown(open_);
    }));
    Tween::Scale(Button(), open_ ? 1 : kClosedScale, kTurnSeconds);
    ui::Node& gear = b_Setting->IconImage()->GetNode();
    // Completed, not killed, because the next turn is relative. If the opening turn were cut at
    // -90 degrees, the closing +180 would leave the gear at 90 instead of upright.
    Tween::CompleteAll(gear);
    Tween::RotateZ(gear, open_ ? -180 : 180, kTurnSeconds, RotateMode::Beyond360).Relative();

    for (int i = 0; i < std::ssize(buttons_); ++i) {
        ui::Node& button = buttons_[i]->GetNode();
        Tween::KillAll(button);
        if (open_) {
            // Each button drops one pitch further than the one before: -160, -320, -480 and, for
            // the exit, -640.
            Tween::AnchorMoveY(button.Shown(true), -kButtonPitch * (i + 1), 0.3f).Ease(Ease::OutBack);
        } else {
            // The button is hidden only once it is back at the gear. Opening the column again
            // kills this tween beforehand, so the button does not vanish from an open column.
            Tween::AnchorMoveY(button, 0, 0.15f).Ease(Ease::Linear).OnComplete(Bind([&button] {
                button.SetActive(false);
            }));
        }
    }
}

void InGameSetting::Flip(SettingManager::SettingType type) {
    // The click comes after the flip, so that it is heard when sound goes on and not when it goes off.
    SettingManager::Instance().ChangeState(type);
    SoundManager::Play(SoundKey::TapButton);
    ShowSwitches();
}

void InGameSetting::ShowSwitches() {
    const SettingManager& settings = SettingManager::Instance();
    const bool states[] = {settings.SfxOn(), settings.MusicOn(), settings.VibrateOn()};
    // Covers the three states only; an exit button at index 3 keeps its red tone.
    for (int i = 0; i < std::ssize(states); ++i) {
        buttons_[i]->SetTone(states[i] ? kit::Green : kit::Grey);
        buttons_[i]->Face().Find(kOffMark)->SetActive(!states[i]);
    }
}

void InGameSetting::OnClickExit() {
    // The exit button can still be tapped while it slides back, and OnClickSetting would then open
    // the column instead of closing it.
    if (!open_) return;
    OnClickSetting();
    if (!GameManager::IsPlaying()) return;  // a level that has ended has its own ways out
    OnQuit();
    PopupWarningQuitLevel::Get().OpenByButtonQuit().ShowPopupReplace(false);
}

void InGameSetting::OnRestart() { LogClick("Restart InGame"); }
void InGameSetting::OnQuit() { LogClick("Exit InGame"); }

}  // namespace lanehop
