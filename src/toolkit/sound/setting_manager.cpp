/*
 * Each SettingType is an index into one table, which pairs a preference key with the function that
 * puts the switch into effect. No state is cached here.
 */
#include "toolkit/sound/setting_manager.h"

#include "engine/io/prefs.h"
#include "platform/haptics.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop::inline KivVesparToolkit {
namespace {

/// In the order of SettingType.
constexpr struct {
    const char* key;
    void (*apply)(bool on);
} kSwitches[] = {
    {"SfxOn", [](bool on) { SoundManager::Instance().TurnOnSfx(on); }},
    {"MusicOn", [](bool on) { SoundManager::Instance().TurnOnMusic(on); }},
    {"VibrateOn", Haptics::SetEnabled},
    {"ThemeOn", [](bool) {}},
};

}  // namespace

SettingManager& SettingManager::Instance() {
    static SettingManager instance;
    return instance;
}

// A key that was never stored reads as 1, hence on; a stored value other than 1 counts as off.
bool SettingManager::IsOn(SettingType type) const {
    return Prefs::GetInt(kSwitches[static_cast<int>(type)].key, 1) == 1;
}

void SettingManager::ChangeState(SettingType type, bool state) {
    const auto& [key, apply] = kSwitches[static_cast<int>(type)];
    apply(state);
    Prefs::SetInt(key, state ? 1 : 0);
}

}  // namespace lanehop::inline KivVesparToolkit
