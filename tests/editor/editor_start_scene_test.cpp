/*
 * Runs the editor's start scene against a stand-alone level scene that holds just an interface,
 * and follows the order of the start: records first, then the wait, then the level scene with the
 * editor switched on.
 */
#include "editor/editor_start_scene.h"

#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/scene_ui_test.h"

namespace lanehop {
namespace {

using EditorStart = SceneUiTest;

// Lives outside the test so that the nested lambdas can count without capturing anything.
int recordsCreated = 0;

TEST_F(EditorStart, TheStartLoadsTheRecordsAndOpensTheLevelSceneAsTheEditorAfterItsSeconds) {
    Scenes::Register(SceneNames::kGame, [](Node& root) { SceneUi::AddTo(root); });
    Scenes::Register(EditorStartScene::kScene,
                     [](Node& root) { root.Add<EditorStartScene>([] { ++recordsCreated; }); });
    Scenes::Load(EditorStartScene::kScene);
    RunFrames(2);
    EXPECT_EQ(recordsCreated, 1);
    EXPECT_FALSE(EditorStartScene::IsEditorOn()) << "not before the editor's start has run";

    // Ends about 0.2 seconds short of the wait, so a level scene that opens too early is caught;
    // RunUntil then gives it a limit of 5 to appear.
    RunSeconds(EditorStartScene::kStartSeconds - 0.2);
    EXPECT_FALSE(Scenes::IsLoaded(SceneNames::kGame));
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded(SceneNames::kGame); }, 5));
    EXPECT_TRUE(EditorStartScene::IsEditorOn());
    // Test play switches it off until the way back.
    EditorStartScene::SetEnableEditor(false);
    EXPECT_FALSE(EditorStartScene::IsEditorOn());
    EditorStartScene::SetEnableEditor(true);
}

}  // namespace
}  // namespace lanehop
