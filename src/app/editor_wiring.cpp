/*
 * Points the data and level folders at the editor's own, and two level-scene hooks at editor code.
 */
#include "app/editor_wiring.h"

#include "core/game/level_hooks.h"
#include "core/level/load_level_extensions.h"
#include "editor/editor_level_manager.h"
#include "editor/editor_start_scene.h"
#include "engine/io/paths.h"

namespace lanehop {

void UseEditorFolders(const EditorFolders& folders) {
    // With no folder given, saves/player becomes saves/lanehop-editor.
    Paths::SetData(folders.data.empty() ? Paths::Data().parent_path() / "lanehop-editor" : folders.data);
    // Made absolute so that a later change of working directory cannot move it.
    if (!folders.levels.empty()) LoadLevelExtensions::LocalLevelRoot() = std::filesystem::absolute(folders.levels);
}

void WireEditor() {
    LevelHooks& hooks = LevelHooks::Instance();
    hooks.isEditorEnabled = [] { return EditorStartScene::IsEditorOn(); };
    hooks.openEditor = [] { EditorLevelManager::Open(); };
}

}  // namespace lanehop
