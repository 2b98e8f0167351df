// A garage: whenever nothing stands in front of its exit, the first vehicle of its queue drives out onto the board.
#pragma once

#include "core/art/garage_model.h"
#include "core/board/blocking.h"
#include "core/level/records.h"

namespace lanehop {

class Behavior_Gara : public Behavior_Base, public ICanBeBlocked, public ICanBlocking {
public:
    Behavior_Gara& Init(const Data_Gara& data);
    /// Shows the colour of the next vehicle, or that there is none.
    void UpdateMaterial();

    /// Tests the exit and, if it is free, starts to release a vehicle (but never in the editor).
    bool IsBlockedByAny();
    void LoadBlockedBy() override;
    bool IsReleasing() const { return release_.IsRunning(); }

    /// The board objects that overlap it.
    std::vector<Behavior_Base*> GetEditorObject() const { return Overlapping(box_->WorldBox()); }

    Data_Gara Data;

private:
    void OnCreated() override;
    Routine MoveBusOut();
    void ShowAmount();

    GarageModel model_;
    BoxCollider* box_ = nullptr;
    RoutineHandle release_, closing_;
};

}  // namespace lanehop
