// Rush hour's popups: the invitation that joins the race, the race with its five racers and the final place, the
// explanation, and first place's chest. They ask WrapperRushHour and show; the record changes only through its
// operations.
#pragma once

#include <cstdint>
#include <vector>

#include "common_ui/events/popup_event_tutorial_base.h"
#include "common_ui/widgets/countdown.h"
#include "events/event_art.h"
#include "events/race_chest_open.h"
#include "events/race_prepare_popup.h"
#include "events/rush_hour/wrapper_rush_hour.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

class PopupRushHour;

/// The medal of a place, from 1: its own for the first three, and the fourth's with the number for the rest.
struct RushHourMedal {
    static Sprite Of(int place);
};

/// One racer's line: medal, avatar, name and points. The first place's also shows the chest.
class PlayerRushHour : public ui::Widget<PlayerRushHour> {
public:
    /// A row for that racer; `withChest` for the race popup's.
    static PlayerRushHour& AddTo(Node& parent, bool withChest, Vec2 size);
    explicit PlayerRushHour(bool withChest) : withChest_(withChest) {}
    void Init(int code, int avatar);
    void Refresh(const WrapperRushHour& race);
    int Code = 0;

private:
    void OnCreated() override;
    ui::Text *tRank = nullptr, *tName = nullptr, *tPoint = nullptr;
    ui::Image *avatarImage = nullptr, *imageRank = nullptr, *plate_ = nullptr;
    ui::Node* chest = nullptr;
    bool withChest_ = false;
};

class PopupPrepareRushHour : public RacePreparePopup<PopupPrepareRushHour, PopupRushHour, WrapperRushHour> {
protected:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;

private:
    void DoCountTimer(std::int64_t seconds);
};

/// The chest of first place: it jumps into the frame, opens and sends the boosters home.
class UIChestRushHourOpen : public RaceChestOpen {
protected:
    Routine CoAnimAppear() override;
    Routine CoClaim() override;
};

class PopupRushHour : public BasePopup<PopupRushHour> {
public:
    void OnClickBack() override;
    /// The rows in the order on screen.
    std::vector<int> RowOrder() const;

protected:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnHidePopup() override;

private:
    void AssignRows();
    void Refresh();
    void ShowFinalPlace();
    void DoCountTimer(std::int64_t seconds);
    void OnBot(const BotRushHourData&) { Refresh(); }
    void OnClickClaim();
    void OnClickInfo();

    kit::PanelView* panel_ = nullptr;
    CountdownView* countdown_ = nullptr;
    ui::Node* tArtOnRace = nullptr;
    ui::Node* rowsNode_ = nullptr;
    std::vector<PlayerRushHour*> listPlayerRushHour;
    ui::Node* final_ = nullptr;
    ui::Image* imageRank = nullptr;
    ui::Text *textRank = nullptr, *textPlace_ = nullptr;
    kit::PushButton* claim = nullptr;
    kit::PushButton* continue_ = nullptr;  // the way on for a player who did not win
    ui::Node* chest = nullptr;
    UIChestRushHourOpen* uiChest = nullptr;
    CountdownFollow endTimer_;
    bool subscribed_ = false;
};

class PopupRushHourTutorial : public PopupEventTutorialBase<PopupRushHourTutorial> {
protected:
    void Build(ui::Node& root) override;
};

}  // namespace lanehop
