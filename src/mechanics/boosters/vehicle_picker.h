// Lets the player pick a vehicle in the spotlight, for a booster's step.
#pragma once

#include <optional>
#include <vector>

#include "core/tutorial/runtime_click_tutorial_step.h"
#include "mechanics/spotlight.h"

namespace lanehop {

/// From Offer to End no vehicle can be driven. It follows the board, where belts bring vehicles and take them away.
class VehiclePicker : public Component {
public:
    using Filter = Callback<bool(Behavior_Bus&)>;

    /// Those on the board, and those that a mechanic holds in sight.
    static std::vector<Behavior_Bus*> StandingVehicles();
    /// Whether a mechanic keeps it from the boosters.
    static bool IsClaimed(const Behavior_Bus& bus);

    /// Spotlights the vehicles that pass the filter, those picked so far and the queue. A tap on one that may move
    /// completes the step. `onPickLost` runs if a picked vehicle then leaves the board by itself.
    void Offer(RuntimeClickTutorialStep& step, Filter filter, Action onPickLost);
    /// Whether a tap could complete the step now: some vehicle on offer may move.
    bool CanPickAny() const;
    /// In the order they were picked. They stay listed after End.
    const std::vector<Handle<Behavior_Bus>>& Picks() const { return picks_; }
    void ForgetPicks();
    /// Puts the board back.
    void End();

private:
    void OnLateUpdate() override;
    /// True if the targets have changed, and are being bound again.
    bool Refresh();
    void Mark(Behavior_Bus& bus);
    void Unmark();
    bool IsSpotlit(Behavior_Bus& bus) const;

    std::optional<Spotlight> spotlight_;
    Handle<RuntimeClickTutorialStep> step_;
    Filter filter_;
    Action onPickLost_;
    std::vector<Handle<Behavior_Bus>> targets_, picks_;
    std::vector<int> pickedIds_;  // a pooled vehicle comes back with another id
    std::vector<Handle<Node>> markers_;
};

}  // namespace lanehop
