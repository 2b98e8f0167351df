/*
 * Shows the stored sound, music and vibration settings as switches, with two buttons that depend
 * on the build and the store. A tap changes the state in SettingManager, and ShowSwitches then
 * copies all three states back to the views. Build creates every control once, while OnShowPopup
 * decides at each opening which buttons appear.
 */
#include "common_ui/notices/popup_setting.h"

#include "common_ui/feature_hooks.h"
#include "engine/io/settings.h"
#include "platform/browser.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/sound/setting_manager.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {

using SettingType = SettingManager::SettingType;

void PopupSetting::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Settings", {.onClose = Bind(&PopupSetting::OnClickBack), .spacing = 26});
    // Makes a list row with a switch docked at its right, and returns the switch so that
    // ShowSwitches can set it later.
    const auto row = [&](Icon icon, std::string name, Action onClick) {
        return &kit::Switch(kit::ListRow(panel, icon, name), name, std::move(onClick)).Dock(ui::Right).At(-30, 4);
    };
    kit::Showcase(panel, Icon::Settings, 280);
    sound_ = row(Icon::Sound, "Sound", Bind(&PopupSetting::OnClickSound));
    music_ = row(Icon::Music, "Music", Bind(&PopupSetting::OnClickMusic));
    haptic_ = row(Icon::Vibration, "Vibration", Bind(&PopupSetting::OnClickHaptic));
    btnPrivacy_ = &kit::Button(panel, "Privacy Policy", kit::Blue, Bind(&PopupSetting::OnClickTermsOfUse))
                       .Size(560, 130)
                       .FontSize(52);
    btnRestorePurchase_ =
        &kit::Button(panel, "Restore Purchases", kit::Blue, Bind(&PopupSetting::OnClickRestorePurchase))
             .Size(560, 130)
             .FontSize(52);
}

Routine PopupSetting::OnShowPopup() {
    // Read at each opening rather than in Build, so a hook that the app fills in later still
    // counts. Hiding the button while the hook is empty is also what lets OnClickRestorePurchase
    // call it without a test.
    btnRestorePurchase_->Shown(static_cast<bool>(FeatureHooks::Instance().restorePurchase));
    // A build that names no privacy page offers none, rather than a button that can only fail.
    btnPrivacy_->Shown(!Settings().privacyPage.empty());
    ShowSwitches();
    co_return;
}

// The views keep no state that matters here: they are set from SettingManager at opening and after
// each change, so they cannot drift from it.
void PopupSetting::ShowSwitches() {
    const SettingManager& settings = SettingManager::Instance();
    sound_->SetOn(settings.SfxOn());
    music_->SetOn(settings.MusicOn());
    haptic_->SetOn(settings.VibrateOn());
}

// The click comes after the flip, so that it is heard when sound goes on and not when it goes off.
void PopupSetting::OnClickSound() {
    SettingManager::Instance().ChangeState(SettingType::SOUNDS);
    SoundManager::Play(SoundKey::TapButton);
    ShowSwitches();
}

void PopupSetting::OnClickMusic() {
    SoundManager::Play(SoundKey::TapButton);
    SettingManager::Instance().ChangeState(SettingType::MUSIC);
    ShowSwitches();
}

void PopupSetting::OnClickHaptic() {
    SoundManager::Play(SoundKey::TapButton);
    SettingManager::Instance().ChangeState(SettingType::VIBRATE);
    ShowSwitches();
}

void PopupSetting::OnClickTermsOfUse() {
    SoundManager::Play(SoundKey::TapButton);
    // A failure to open the page is reported by a toast, and the popup stays as it is.
    if (!Browser::OpenUrl(Settings().privacyPage)) NotifierCommon::Show("The page could not be opened");
}

void PopupSetting::OnClickRestorePurchase() {
    SoundManager::Play(SoundKey::TapButton);
    FeatureHooks::Instance().restorePurchase();
}

}  // namespace lanehop
