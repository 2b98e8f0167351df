/*
 * Shows a start screen while the game is made ready, then opens the level scene as the editor. The
 * two session flags live outside the component, so they survive the scene change. Begin() sets
 * both just before it loads the level scene, and SetEnableEditor() later changes only one of them.
 */
#include "editor/editor_start_scene.h"

#include "core/game/resource_game.h"
#include "engine/base/immortal.h"
#include "engine/loop/application.h"
#include "toolkit/kit/kit.h"
#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {
namespace {

constexpr int kFrameRate = 60;

struct Session {
    bool started = false;
    bool enableEditor = true;
};

Session& TheSession() { return Immortal<Session>(); }

}  // namespace

// enableEditor is true from the outset, so started is what keeps the editor off in a program that
// never ran Begin().
bool EditorStartScene::IsEditorOn() { return TheSession().started && TheSession().enableEditor; }
bool EditorStartScene::EnableEditor() { return TheSession().enableEditor; }
void EditorStartScene::SetEnableEditor(bool enabled) { TheSession().enableEditor = enabled; }

void EditorStartScene::OnCreated() {
    ui::Node& screen = SceneUi::AddTo(GetNode()).ScreenLayer();
    ui::AddImage(screen, kWhite).Gradient(Rgb(0x1B2F6B), Rgb(0x2E9BF5));
    ui::AddImage(screen, "title/logo").Size(640).KeepAspect().At(0, 260);
    ui::Image& plate = kit::Plate(screen, {760, 200}).At(0, -260);
    kit::Label(plate, "Level Editor", 84).Stretch({30, 20, 30, 20});
    kit::Label(screen, "Opening the board…", 44).Size(900, 80).At(0, -460);
}

Routine EditorStartScene::Begin() {
    ResourceGame::Instance();
    Application::SetTargetFrameRate(kFrameRate);
    if (createFeatures_) createFeatures_();
    co_await WaitRealSeconds(kStartSeconds);
    TheSession().started = true;
    TheSession().enableEditor = true;
    LoadSceneManager::LoadScene(SceneNames::kGame);
}

}  // namespace lanehop
