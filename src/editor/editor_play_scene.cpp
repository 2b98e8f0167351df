/*
 * Puts a replay button and a return button over a running test play. Each button first sets the
 * shared state that the next scene starts from, then loads that scene. OnReplay() refills the
 * level cache and the gold, and OnBack() switches the editor on again.
 */
#include "editor/editor_play_scene.h"

#include "core/level/data_level.h"
#include "core/level/load_level_extensions.h"
#include "editor/editor_start_scene.h"
#include "engine/base/immortal.h"
#include "player/progress/wrapper_level.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/kit/kit.h"
#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/scene/scene_ui.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {

void EditorPlayScene::OnCreated() {
    // Over the popups, so that a test can be left at any moment.
    ui::Node& overlay = SceneUi::Instance().OverlayCanvas();
    ui::Layout& bar = ui::AddRow(overlay, 24);
    bar.Named("Test Play").Dock(ui::Top).At(0, -170);
    kit::Button(bar, "Replay", kit::Orange, Bind(&EditorPlayScene::OnReplay)).Size(300, 130).WithIcon(Icon::Retry);
    kit::Button(bar, "Editor", kit::Blue, Bind(&EditorPlayScene::OnBack)).Size(300, 130).WithIcon(Icon::Edit);
}

std::optional<Data_Level>& EditorPlayScene::LevelUnderTest() {
    // A type of its own: the game's cache is the one immortal optional level.
    struct UnderTest {
        std::optional<Data_Level> level;
    };
    return Immortal<UnderTest>().level;
}

void EditorPlayScene::OnReplay() {
    SoundManager::Play(SoundKey::TapButton);
    // The level kept from the editor's start of the test comes first. Without one, the text from
    // GetTextLevel() is parsed, and if that is missing too, the cache stays as it is.
    if (LevelUnderTest())
        Data_Level::Cache() = LevelUnderTest();
    else if (const std::optional<std::string> text = LoadLevelExtensions::GetTextLevel())
        Data_Level::Cache() = Data_Level::Parse(*text, "the level to test again");
    if (auto* progress = GameDataCenter::Get<WrapperLevel>()) progress->SetGold(kTestGold);
    LoadSceneManager::LoadScene(SceneNames::kEditorPlay);
}

void EditorPlayScene::OnBack() {
    SoundManager::Play(SoundKey::TapButton);
    // Must come before the load: while the switch is off, IsEditorOn() is false and the level
    // scene would not open as the editor.
    EditorStartScene::SetEnableEditor(true);
    LoadSceneManager::LoadScene(SceneNames::kGame);
}

}  // namespace lanehop
