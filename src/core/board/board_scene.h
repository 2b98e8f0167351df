// Builds the board's side of a level scene: ground, roads, lots, cameras and the managers.
//
//     Scenes::Register(SceneNames::kGame, [](Node& root) {
//         SceneUi::AddTo(root);
//         GameManager& game = BuildBoardScene(root);
//         game.GetNode().Add<Manager_Tutorial>();  // managers of higher layers
//         game.StartUp(BuildHud(root));
//     });
#pragma once

#include "core/game/game_manager.h"

namespace lanehop {

/// The game manager's node is in the board's frame, at its origin.
GameManager& BuildBoardScene(Node& root);

}  // namespace lanehop
