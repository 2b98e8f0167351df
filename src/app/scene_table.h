// Every scene of the game, by name.
#pragma once

namespace lanehop {

void RegisterScenes();

}  // namespace lanehop
