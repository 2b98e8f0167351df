// The player's switches for sound, music, vibration and theme. They are kept in the preferences, and all start on.
#pragma once

namespace lanehop::inline KivVesparToolkit {

class SettingManager {
public:
    enum class SettingType { SOUNDS, MUSIC, VIBRATE, THEME };

    /// The first use makes the haptics follow the stored switch.
    static SettingManager& Instance();

    bool IsOn(SettingType type) const;
    /// Applies the switch, then stores it.
    void ChangeState(SettingType type, bool state);
    /// Flips it.
    void ChangeState(SettingType type) { ChangeState(type, !IsOn(type)); }

    bool SfxOn() const { return IsOn(SettingType::SOUNDS); }
    bool MusicOn() const { return IsOn(SettingType::MUSIC); }
    bool VibrateOn() const { return IsOn(SettingType::VIBRATE); }
    bool ThemeOn() const { return IsOn(SettingType::THEME); }
    void SetSfxOn(bool on) { ChangeState(SettingType::SOUNDS, on); }
    void SetMusicOn(bool on) { ChangeState(SettingType::MUSIC, on); }
    void SetVibrateOn(bool on) { ChangeState(SettingType::VIBRATE, on); }
    void SetThemeOn(bool on) { ChangeState(SettingType::THEME, on); }

private:
    SettingManager() { SetVibrateOn(VibrateOn()); }
};

}  // namespace lanehop::inline KivVesparToolkit
