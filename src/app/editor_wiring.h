// The level editor: its program's folders, and its hooks into the level scene.
#pragma once

#include <filesystem>

namespace lanehop {

struct EditorFolders {
    /// The editor's own data folder: its saved levels and its player record. Empty for the default, beside the
    /// player's.
    std::filesystem::path data;
    /// The folder of level versions that it edits. Empty for the game's own, assets/levels.
    std::filesystem::path levels;
};

/// For the editor program, before Boot.
void UseEditorFolders(const EditorFolders& folders);

/// Fills LevelHooks: the level scene becomes the editor only after the editor's start scene has run.
void WireEditor();

}  // namespace lanehop
