// What the level is played for, as it stood at the start, so that banners and popups show and pay the same numbers.
#pragma once

#include "core/game/manager.h"
#include "engine/scene/component.h"

namespace lanehop {

class Manager_CacheResource : public Component, public IManager {
public:
    /// The vehicle type of the vehicle adventure; 0 without the event.
    int AdventureType() const;

    /// The gold of a win. A doubling pack bought during the level doubles it.
    int GoldCollectCache = 0;
    /// Written by the vehicle adventure as the player scores.
    int AdventurePointCache = 0;
    int WinStreakCache = 0;
    int GoldWinStreakCache = 0;

private:
    void OnCreated() override;
};

}  // namespace lanehop
