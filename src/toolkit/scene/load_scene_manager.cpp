/*
 * Carries out scene changes one at a time in a single routine. LoadScene only leaves its request
 * in next_, which Load takes up, and OnSceneOpening sets the flags that Load waits on.
 */
#include "toolkit/scene/load_scene_manager.h"

namespace lanehop::inline KivVesparToolkit {

void LoadSceneManager::LoadScene(std::string sceneName) {
    if (!Scenes::IsRegistered(sceneName)) throw std::invalid_argument("no scene is called " + sceneName);
    LoadSceneManager& self = Instance();
    // Also drops a waiting request: with A on its way, asking for B and then A leaves just A. Once
    // A has opened, asking for it again queues a new load.
    if (IsLoading() && !self.arrived_ && sceneName == self.destination_) return self.next_.reset();
    self.next_ = std::move(sceneName);
    if (!IsLoading()) self.load_ = self.StartRoutine(self.Load());
}

void LoadSceneManager::LoadWithLoadingScene(std::string sceneName) {
    Instance().direct_ = true;
    LoadScene(std::move(sceneName));
}

bool LoadSceneManager::IsLoading() { return TryInstance() && Instance().load_.IsRunning(); }

void LoadSceneManager::EnableEventSystem(bool enable) {
    Instance().inputOff_.reset();
    if (!enable) Instance().inputOff_.emplace();
}

void LoadSceneManager::OnInstanceCreated() { Scenes::OnLoading().Add(Bind(&LoadSceneManager::OnSceneOpening)); }

void LoadSceneManager::OnSceneOpening(const std::string& name) {
    covered_ |= name == SceneNames::kLoading;
    arrived_ |= name == destination_;
}

Routine LoadSceneManager::Load() {
    while (next_) {
        destination_ = *std::exchange(next_, std::nullopt);
        // Cleared before the load begins, or flags from the previous round would end the wait at
        // once.
        covered_ = arrived_ = false;
        if (direct_ || !Scenes::IsRegistered(SceneNames::kLoading)) {
            Scenes::Load(destination_);
            co_await WaitUntil([this] { return arrived_; });
        } else {
            Scenes::LoadAdditive(SceneNames::kLoading);
            // A loading scene that is not loaded may simply not have opened yet, so covered_ must
            // be true as well.
            co_await WaitUntil([this] { return covered_ && !Scenes::IsLoaded(SceneNames::kLoading); });
        }
    }
}

}  // namespace lanehop::inline KivVesparToolkit
