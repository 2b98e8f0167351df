// The bus race's strip in the play popup: before a race a button that joins it, during one the five racers lined up
// towards the finish line, finishers past it, and the time left.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/pool.h"
#include "events/bus_race/wrapper_bus_race.h"
#include "events/race_banner.h"

namespace lanehop {

class UI_PopupPlay_Banner_Bus_Race : public RaceBanner<UI_PopupPlay_Banner_Bus_Race, WrapperBusRace> {
public:
    /// For BannerPopupPlayManager::Bubbles().
    static Prefab Template();
    /// The racers' codes as the strip shows them, left to right; 0 for the finish line.
    std::vector<int> StripOrder() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    friend RaceBanner;
    void ShowRacePopup();
    void DoCountTimer(std::int64_t seconds);

    void Refresh();
    void FillRows();
    void OnRacer(const UserBusRace&) { Refresh(); }

    ui::Node *strip_ = nullptr, *goLineTarget = nullptr;
    std::vector<RacerCard*> rows_;
    std::map<int, RacerCard*> dictPlayer;
};

}  // namespace lanehop
