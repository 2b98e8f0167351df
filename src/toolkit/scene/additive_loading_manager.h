// The base of the loading scene's controller: covers the old scene, swaps it for the new one while a bar fills, and
// uncovers that. It runs on real time, with the interface's input off.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_lock.h"
#include "engine/scene/component.h"

namespace lanehop::inline KivVesparToolkit {

/// An override of a step awaits the base's step where it wants it. If a step throws, the destination still opens.
class AdditiveLoadingManager : public Component {
public:
    AdditiveLoadingManager();

protected:
    /// All the steps below, in order. The loading scene closes after it.
    virtual Routine LoadSequence();
    virtual Routine EntryFade();
    virtual Routine UnloadOriginScenes();
    virtual Routine LoadDestinationScene();
    virtual Routine ExitFade();

    /// How far the loading screen covers the game, and how far its bar is filled: 0..1, and 0 at the start.
    virtual void SetFade(float alpha) = 0;
    virtual void SetProgress(float progress) = 0;

    const std::string& Destination() const { return destination_; }
    /// The first of the scenes that were open when the load began; empty if none was.
    std::string Origin() const { return origins_.empty() ? std::string() : origins_.front(); }

    float entryFadeDuration = 0.2f;
    float exitFadeDuration = 0.2f;
    /// Whole bars a second.
    float progressInterpolationSpeed = 5;

private:
    void OnStarted() final;
    Routine Run();
    Routine Fade(float from, float to, float seconds);
    Routine FillTo(float progress);

    std::string destination_;
    std::vector<std::string> origins_;
    float progress_ = 0;
    bool arrived_ = false;
    std::optional<InputLock> lock_{std::in_place};
};

}  // namespace lanehop::inline KivVesparToolkit
