// Tints the ground of a level, for the capture tool.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "toolkit/extensions/color_extension.h"

namespace lanehop::ChangeColorBGInGame {

/// The "#" may be left out. A text that is no colour is logged and changes nothing.
inline void ChangeColorBGByHexaColor(std::string text) {
    if (!text.starts_with('#')) text.insert(0, "#");
    try {
        const Color color = FromHex(std::string_view(text).substr(1));
        if (Camera* camera = Camera::Main()) camera->background = color;
    } catch (const std::invalid_argument&) {
        Log::Error("Invalid hex color string: {}", text);
    }
}

}  // namespace lanehop::ChangeColorBGInGame
