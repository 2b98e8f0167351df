// The one way to change scene, and the switch for the interface's input.
#pragma once

#include <optional>
#include <string>

#include "engine/input/input_lock.h"
#include "toolkit/context/singleton.h"

namespace lanehop::inline KivVesparToolkit {

namespace SceneNames {
inline constexpr const char* kStart = "StartScene";
inline constexpr const char* kHome = "HomeScene";
inline constexpr const char* kGame = "GameScene";
inline constexpr const char* kEditorPlay = "EditorPlayScene";
/// Covers every change of scene, if it is registered. It holds an AdditiveLoadingManager.
inline constexpr const char* kLoading = "LoadingScene";
}  // namespace SceneNames

class LoadSceneManager : public PersistentSingleton<LoadSceneManager> {
public:
    /// Returns at once; an unknown name throws. During a load, a repeat of the request is dropped, and of other
    /// requests the latest is carried out afterwards.
    static void LoadScene(std::string sceneName);
    /// The same with no loading scene, for this load and all later ones.
    static void LoadWithLoadingScene(std::string sceneName);
    static bool IsLoading();
    /// Of the load under way.
    static const std::string& Destination() { return Instance().destination_; }

    /// For input that goes off in one call and on in another; within one routine, hold an InputLock instead.
    /// A scene that loads switches it on again.
    static void EnableEventSystem(bool enable);

private:
    void OnInstanceCreated() override;
    void OnSceneOpening(const std::string& name);
    Routine Load();

    std::string destination_;
    std::optional<std::string> next_;
    bool direct_ = false;
    bool covered_ = false, arrived_ = false;  // the loading scene, and the destination, have been opened
    RoutineHandle load_;
    std::optional<InputLock> inputOff_;
};

}  // namespace lanehop::inline KivVesparToolkit
