// Rush hour's strip under the play popup: before the race a button that joins it, during the race the five racers
// by place and the time left.
#pragma once

#include <cstdint>
#include <vector>

#include "common_ui/widgets/countdown.h"
#include "engine/scene/pool.h"
#include "events/racer_card.h"
#include "events/rush_hour/wrapper_rush_hour.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

class UI_PopupPlay_Banner_Rush_Hour : public ui::Widget<UI_PopupPlay_Banner_Rush_Hour> {
public:
    /// For BannerPopupPlayManager::Bubbles().
    static Prefab Template();
    /// The racers' codes in the order shown, first place first.
    std::vector<int> RowOrder() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void AssignRows();
    void Refresh();
    void AttachCountdown();
    void DetachCountdown();
    void DoCountTimer(std::int64_t seconds);
    void OnClickJoin();
    Routine CoJoin();
    void OnBot(const BotRushHourData&) { Refresh(); }
    void OnJoinRace(const WrapperRushHour::JoinRaceEvent&);
    void OnEndRace(const WrapperRushHour::EndRaceEvent&) { GetNode().SetActive(false); }

    ui::Node *goPrepare = nullptr, *goRace = nullptr, *goLoading = nullptr, *strip_ = nullptr;
    kit::PushButton* goButtonJoin = nullptr;
    UITimeNextDay* timeNextDay = nullptr;
    CountdownView* countdown_ = nullptr;
    std::vector<RacerCard*> listPlayerBanner;
    CountdownFollow endTimer_;
};

}  // namespace lanehop
