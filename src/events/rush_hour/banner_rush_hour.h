// Rush hour's strip under the play popup: before the race a button that joins it, during the race the five racers
// by place and the time left.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/pool.h"
#include "events/race_banner.h"
#include "events/rush_hour/wrapper_rush_hour.h"

namespace lanehop {

class UI_PopupPlay_Banner_Rush_Hour : public RaceBanner<UI_PopupPlay_Banner_Rush_Hour, WrapperRushHour> {
public:
    /// For BannerPopupPlayManager::Bubbles().
    static Prefab Template();
    /// The racers' codes in the order shown, first place first.
    std::vector<int> RowOrder() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    friend RaceBanner;
    void ShowRacePopup();
    void DoCountTimer(std::int64_t seconds);

    void AssignRows();
    void Refresh();
    void OnBot(const BotRushHourData&) { Refresh(); }
    void OnJoinRace(const WrapperRushHour::JoinRaceEvent&);
    void OnEndRace(const WrapperRushHour::EndRaceEvent&) { GetNode().SetActive(false); }

    ui::Node* strip_ = nullptr;
    UITimeNextDay* timeNextDay = nullptr;
    std::vector<RacerCard*> listPlayerBanner;
};

}  // namespace lanehop
