// The bus race's strip in the play popup: before a race a button that joins it, during one the five racers lined up
// towards the finish line, finishers past it, and the time left.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "common_ui/widgets/countdown.h"
#include "engine/scene/pool.h"
#include "events/bus_race/wrapper_bus_race.h"
#include "events/racer_card.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

class UI_PopupPlay_Banner_Bus_Race : public ui::Widget<UI_PopupPlay_Banner_Bus_Race> {
public:
    /// For BannerPopupPlayManager::Bubbles().
    static Prefab Template();
    /// The racers' codes as the strip shows them, left to right; 0 for the finish line.
    std::vector<int> StripOrder() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Refresh();
    void FillRows();
    void AttachCountdown();
    void DetachCountdown();
    void DoCountTimer(std::int64_t seconds);
    void OnClickJoin();
    Routine CoJoin();
    void OnRacer(const UserBusRace&) { Refresh(); }

    ui::Node *goPrepare = nullptr, *goRace = nullptr, *goLoading = nullptr, *strip_ = nullptr, *goLineTarget = nullptr;
    kit::PushButton* goButtonJoin = nullptr;
    CountdownView* countdown_ = nullptr;
    std::vector<RacerCard*> rows_;
    std::map<int, RacerCard*> dictPlayer;
    CountdownFollow endTimer_;
};

}  // namespace lanehop
