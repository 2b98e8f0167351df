// The launch that the game and the driver share.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/scene/load_scene_manager.h"

namespace lanehop {

struct BootOptions {
    std::uint64_t seed = 0;
    /// Empty opens none.
    std::string firstScene = SceneNames::kStart;
};

/// Opens the saves and readies the game; the data folder and the server are chosen by now. The first scene opens at
/// the end of the first frame.
void Boot(const BootOptions& options);

/// Quits in good order: pending saves are written and the store is closed.
void ShutDownGame();

}  // namespace lanehop
