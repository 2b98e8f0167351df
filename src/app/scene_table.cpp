/*
 * Ties the name of each scene to a function that fills that scene's root node, and hands the pairs
 * to the scene registry. The functions are plain pointers, so their lambdas capture nothing and
 * reach what they need through the root or through statics. The level scene and the editor's test
 * play share one builder, so a change to it changes both.
 */
#include "app/scene_table.h"

#include "ads/popup_consent.h"
#include "app/start/notification_manager.h"
#include "app/start/p_loading_scene.h"
#include "app/start/start_behavior.h"
#include "core/board/board_scene.h"
#include "core/game/game_manager.h"
#include "editor/editor_play_scene.h"
#include "editor/editor_start_scene.h"
#include "engine/scene/scenes.h"
#include "home/home_scene.h"
#include "level_ui/level_screen.h"
#include "mechanics/missions/manager_surprise_mission.h"
#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {
namespace {

void BuildGameScene(Node& root) {
    SceneUi::AddTo(root);
    GameManager& game = BuildBoardScene(root);
    // Added between building the board and StartUp, so that the missions are already on the game's
    // node when the game starts. The level screen is made as StartUp's argument, hence also before
    // the start.
    game.GetNode().Add<Manager_SurpriseMission>();
    game.StartUp(LevelScreen::AddTo(root, game));
}

constexpr struct {
    const char* name;
    void (*build)(Node& root);
} kScenes[] = {
    {SceneNames::kStart,
     [](Node& root) {
         root.Add<StartBehavior>();
         // Here, so that it has started before the plan is first made.
         root.AddChild("NotificationManager").Add<NotificationManager>();
         root.AddChild("PopupConsent").Add<PopupConsent>();
     }},
    {SceneNames::kLoading, [](Node& root) { root.Add<PLoadingScene>(); }},
    {SceneNames::kGame, BuildGameScene},
    {SceneNames::kHome, BuildHomeScene},
    {EditorStartScene::kScene, [](Node& root) { root.Add<EditorStartScene>(&StartBehavior::CreateFeatures); }},
    // The level scene, with the two buttons of a test play.
    {SceneNames::kEditorPlay,
     [](Node& root) {
         BuildGameScene(root);
         root.AddChild("EditorPlayScene").Add<EditorPlayScene>();
     }},
};

}  // namespace

void RegisterScenes() {
    for (const auto& scene : kScenes) Scenes::Register(scene.name, scene.build);
}

}  // namespace lanehop
