/*
 * Carries one scene change through as a chain of routines: cover the screen, unload the scenes
 * that were open, fill the bar, build the destination next to the loading scene, uncover. Run
 * stands outside that chain and closes the loading scene at the end, with arrived_ telling it
 * whether the destination was reached.
 */
#include "toolkit/scene/additive_loading_manager.h"

#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "toolkit/scene/load_scene_manager.h"

namespace lanehop::inline KivVesparToolkit {
namespace {

/// The destination is built this late, so that little of its opening plays unseen.
constexpr float kProgressAtBuild = 0.9f;

}  // namespace

AdditiveLoadingManager::AdditiveLoadingManager()
    : destination_(LoadSceneManager::Destination()), origins_(Scenes::Loaded()) {
    // Left in the list, the loading scene would be unloaded by UnloadOriginScenes while this
    // routine still runs in it.
    std::erase(origins_, SceneNames::kLoading);
}

void AdditiveLoadingManager::OnStarted() { StartRoutine(Run()); }

Routine AdditiveLoadingManager::Run() {
    co_await StartRoutine([this] { return LoadSequence(); });
    if (arrived_) {
        Scenes::Unload(SceneNames::kLoading);
    } else {
        Scenes::Load(destination_);
    }
}

Routine AdditiveLoadingManager::LoadSequence() {
    SetProgress(0);
    co_await EntryFade();
    co_await UnloadOriginScenes();
    co_await LoadDestinationScene();
    co_await ExitFade();
}

Routine AdditiveLoadingManager::EntryFade() { return Fade(0, 1, entryFadeDuration); }

Routine AdditiveLoadingManager::UnloadOriginScenes() {
    for (const std::string& origin : origins_) Scenes::Unload(origin);
    co_await NextFrame();
}

Routine AdditiveLoadingManager::LoadDestinationScene() {
    co_await FillTo(kProgressAtBuild);
    Scenes::LoadAdditive(destination_);
    // Set before the next wait, so that a step failing later makes Run close the loading scene and
    // not load the destination a second time.
    arrived_ = true;
    co_await NextFrame();
    lock_.emplace();  // the load ended the one before
    co_await FillTo(1);
}

Routine AdditiveLoadingManager::ExitFade() { return Fade(1, 0, exitFadeDuration); }

Routine AdditiveLoadingManager::Fade(float from, float to, float seconds) {
    SetFade(from);
    co_await Tween::Value(this, from, to, seconds, [this](float alpha) { SetFade(alpha); }).Unscaled();
}

Routine AdditiveLoadingManager::FillTo(float progress) {
    while (progress_ < progress) {
        // At speed 5 a frame of 0.02 s adds 0.1, so reaching 0.9 takes about nine frames. The min
        // lands exactly on the target, which ends the loop.
        progress_ = std::min(progress_ + progressInterpolationSpeed * Time::RealDelta(), progress);
        SetProgress(progress_);
        co_await NextFrame();
    }
}

}  // namespace lanehop::inline KivVesparToolkit
