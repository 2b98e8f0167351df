// The fixture for the level editor: the level scene in the editor's state, its interface, and folders of its own.
#pragma once

#include "core/board_test.h"
#include "core/level/load_level_extensions.h"
#include "editor/editor_files.h"
#include "editor/editor_level_manager.h"
#include "editor/editor_play_scene.h"
#include "editor/editor_start_scene.h"
#include "editor/popups/popup_confirm_to_invoke_action.h"
#include "mechanics/conveyor/manager_conveyor_belt.h"
#include "mechanics/hidden/manager_bus_hide_color.h"
#include "mechanics/locks/manager_bus_number_lock.h"

namespace lanehop {

// Derived tests start with the level scene already loaded and the editor on. They put level files
// in place with PutBuiltIn or PutEdited first and then call Load, which goes through the editor's
// own name field.
class EditorTest : public BoardTest {
protected:
    // The exchange saves the old level root and points the editor at a folder under TempDir() in
    // one step. It happens before any scene is loaded, so the editor starts out with the test's
    // folder.
    EditorTest() : levelsBefore_(std::exchange(LoadLevelExtensions::LocalLevelRoot(), TempDir() / "levels")) {
        GameManager::InitDictMetaOnStart<Manager_BusHideColor, Manager_BusNumberLock, Manager_ConveyorBelt>();
        LevelHooks::Instance().isEditorEnabled = [] { return EditorStartScene::EnableEditor(); };
        LevelHooks::Instance().openEditor = [] { EditorLevelManager::Open(); };
        // Registered here but built only when the scene is loaded. The board is made and started
        // before EditorPlayScene is added, so that component joins a game that is already set up.
        Scenes::Register(SceneNames::kEditorPlay, owner.Bind([this](Node& root) {
            SceneUi::AddTo(root);
            GameManager& game = BuildBoardScene(root);
            game.StartUp(Furnish(root, game));
            root.AddChild("EditorPlayScene").Add<EditorPlayScene>();
        }));
        // The flag has to be on before the level scene loads, because the isEditorEnabled hook
        // above answers from it.
        EditorStartScene::SetEnableEditor(true);
        Scenes::Load(SceneNames::kGame);
        RunFrames(3);
    }
    // The root and the flag are static and outlive the fixture, so both are set back for the next
    // test, even when this one switched the editor off.
    ~EditorTest() override {
        LoadLevelExtensions::LocalLevelRoot() = levelsBefore_;
        EditorStartScene::SetEnableEditor(true);
    }

    static EditorLevelManager& Editor() { return EditorLevelManager::Instance(); }

    // Returns void because ASSERT_TRUE can only be used in a void function. A failure leaves this
    // helper, not the test that called it.
    static void PutBuiltIn(std::string_view name, const Data_Level& level) {
        const auto file = LoadLevelExtensions::LocalLevelPath(LoadLevelExtensions::kBuiltInVersion, name);
        ASSERT_TRUE(EditorFiles::WriteReplacing(file, *LoadLevelExtensions::Compress(name, level.ToString())));
    }
    static void PutEdited(std::string_view name, std::string_view text) {
        ASSERT_TRUE(EditorFiles::WriteReplacing(EditorFiles::EditedLevelPath(name), text));
    }

    /// Loads and runs until the mechanics are on the board.
    static void Load(std::string name) {
        Editor().levelName->SetText(name);
        Editor().LoadLevel();
        RunFrames(20);
    }
    static void Save(std::string name) {
        Editor().levelName->SetText(name);
        Editor().SaveLevel();
        RunFrames(20);
    }

    /// The message of the editor's message box, empty when it is closed.
    static std::string Message() {
        auto& popup = PopupConfirmToInvokeAction::Get();
        return popup.IsShowing() ? popup.Message() : "";
    }
    // Calls the cancel handler directly, so it works whatever the button's caption is.
    static void CloseMessage() {
        PopupConfirmToInvokeAction::Get().OnCancelInvoke();
        RunFrames(20);
    }

    /// The mouse moves to that point of the world and presses there.
    static void PressAt(Vec3 point) {
        const Vec2 pixel = GameManager::Camera().WorldToScreen(point);
        Input::Post(Input::PointerEvent{Input::PointerEvent::Phase::Move, pixel, Input::kMouse});
        // The move gets a frame of its own, because the editor can change its tool mode when the
        // pointer comes over an object, and the press must meet the mode that belongs to this
        // point.
        RunFrames(1);
        Input::Post(Input::PointerEvent{Input::PointerEvent::Phase::Down, pixel, Input::kMouse});
        // Down and up share one pixel with no frame between them, which makes a click and not a
        // drag.
        Input::Post(Input::PointerEvent{Input::PointerEvent::Phase::Up, pixel, Input::kMouse});
        RunFrames(2);
    }

private:
    std::filesystem::path levelsBefore_;
};

}  // namespace lanehop
