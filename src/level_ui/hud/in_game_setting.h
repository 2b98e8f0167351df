// The gear in a level's corner, and the column of switches that drops out of it.
#pragma once

#include <vector>

#include "toolkit/kit/kit.h"
#include "toolkit/sound/setting_manager.h"

namespace lanehop {

class InGameSetting : public ui::Widget<InGameSetting> {
public:
    /// The gear's place, from the top right corner, and the size of its button and those below it.
    static constexpr Vec2 kCorner{-96, -90};
    static constexpr float kButtonSize = 140;

    ui::Node& Button() const { return b_Setting->GetNode(); }

    /// Opens the column, or closes it.
    void OnClickSetting();
    void OnClickHaptic() { Flip(SettingManager::SettingType::VIBRATE); }
    void OnClickMusic() { Flip(SettingManager::SettingType::MUSIC); }
    void OnClickSound() { Flip(SettingManager::SettingType::SOUNDS); }
    void OnClickExit();
    // These two only log.
    static void OnRestart();
    static void OnQuit();

private:
    void OnCreated() override;
    void Flip(SettingManager::SettingType type);
    void ShowSwitches();

    kit::PushButton* b_Setting = nullptr;
    ui::Image* fadeSetting_ = nullptr;
    /// Sound, music, vibration and, past the first levels, the way out.
    std::vector<kit::PushButton*> buttons_;
    bool open_ = false;
};

}  // namespace lanehop
