// The analytics event of a tap that matters.
#pragma once

#include <string>

#include "player/config/game_context.h"
#include "sdk/facade/log_lumetrix.h"

namespace lanehop {

inline void LogButtonClick(std::string buttonName) {
    LogLumetrix::LogEvent("Click_Button", {{LogLumetrix::BUTTON_NAME, std::move(buttonName)}},
                          GameContext::LevelCurrent());
}

}  // namespace lanehop
