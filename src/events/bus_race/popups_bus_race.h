// The bus race's popups: the invitation that joins a race, the race with the five buses on their roads and the claim
// of the chest, the explanation, and the chest of a place. They ask WrapperBusRace and show; the record changes only
// through its operations.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common_ui/events/popup_event_tutorial_base.h"
#include "common_ui/rewards/chest_view.h"
#include "common_ui/widgets/countdown.h"
#include "engine/anim/animator.h"
#include "events/bus_race/wrapper_bus_race.h"
#include "events/event_art.h"
#include "events/race_chest_open.h"
#include "events/race_prepare_popup.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

class PopupBusRace;

/// The art of a place, from 1: its own medal for the first three, the fourth's with the number for the rest; and the
/// chest colour of the first three.
struct BusRaceArt {
    static Sprite Medal(int place);
    /// "chest_5", "chest_4", "chest_3" for places 1 to 3, as the chest's colour.
    static std::string_view ChestSkin(int place);
    /// A bus that can play "Start" and "Run".
    static ui::Node& AddBus(Node& parent, float width);
};

/// One racer's road: place, avatar, name, rounds, and the bus that drives to the finish line. A finisher in the first
/// three gets the chest of the place at the line, and the player's has the claim button.
class PlayerInPopupBusRace : public ui::Widget<PlayerInPopupBusRace> {
public:
    static PlayerInPopupBusRace& AddTo(Node& parent, Vec2 size, Action onClaim);
    explicit PlayerInPopupBusRace(Action onClaim) : onClaim_(std::move(onClaim)) {}

    /// The track's lengths for a canvas that wide; the row stands for all of it.
    void SetUp(float canvasWidth);
    void Init(int code, int shownRound, const WrapperBusRace& race);
    void SetRank(int place);
    /// Drives the bus to that round; the finish from round 10 on.
    Routine MoveTo(int n);
    /// The length of the track after that many rounds, in canvas points.
    float TrackWidth(int n) const;
    int code = 0;
    int round = 0;
    int rank = 5;
    float startWidthProgress = 0, nearEndWidthProgress = 0, distanceOneRound = 0;

private:
    void OnCreated() override;
    void Refresh();
    /// On the road: the part driven, and where the bus stands, for a track that long.
    float DrivenWidth(float width) const;
    float BusX(float width) const;
    void ShowChest(bool animate);

    ui::Image *plate_ = nullptr, *imageRank = nullptr, *imageAvatar = nullptr, *imageProgress = nullptr;
    ui::Text *textRank = nullptr, *textName = nullptr, *textLevel = nullptr;
    ui::Node *goBus = nullptr, *goChest = nullptr, *goLineMid = nullptr, *fxFinish = nullptr;
    kit::PushButton* goButton = nullptr;
    std::vector<Node*> chests_;  // one of each place's colour
    Animator* bus_ = nullptr;
    Action onClaim_;
    float trackLeft_ = 0, trackRight_ = 0;
    float toRow_ = 1;
};

class PopupPrepareBusRace : public RacePreparePopup<PopupPrepareBusRace, PopupBusRace, WrapperBusRace> {
protected:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;

private:
    void DoCountTimer(std::int64_t seconds);

    CountdownView* countdown_ = nullptr;
    ui::Node* goFx = nullptr;
};

/// The chest of a place: it jumps into the frame, opens and sends its rewards home; then, while the event lasts, the
/// invitation to the next race.
class UIChestBusRaceOpen : public RaceChestOpen {
protected:
    Routine CoAnimAppear() override;
    Routine CoClaim() override;
    void OnDisabled() override;
};

class PopupBusRace : public BasePopup<PopupBusRace> {
public:
    void OnClickBack() override;
    /// After the chest: the invitation to a new race takes this popup's place while the event lasts, else it closes.
    void AfterClaim();
    /// The racers' codes by row, first row first.
    std::vector<int> RowCodes() const;

protected:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnHidePopup() override;

private:
    void FillRows();
    /// The place a row shows: a finisher's as it came, the others' by rounds, equal rounds alike.
    static int ShownPlace(const WrapperBusRace& race, int code);
    void SetStateTexts();
    void DoCountTimer(std::int64_t seconds);
    void OnRacer(const UserBusRace& racer);
    Routine CoStartPresentation();
    void OnClickPlay();
    void OnClickClaim();
    /// The invitation takes this popup's place, and with it the duty to hand the popup queue on.
    void ReplaceWithInvitation();
    void OnClickInfo();

    CountdownView* countdown_ = nullptr;
    ui::Text* textDes = nullptr;
    ui::Node* rowsNode_ = nullptr;
    std::vector<PlayerInPopupBusRace*> rows_;
    std::map<int, PlayerInPopupBusRace*> dictPlayer;
    std::vector<ui::Node*> goTagTop;
    ui::Image* goToolTipReward = nullptr;
    kit::PushButton* goButtonPlay = nullptr;
    kit::PushButton* continue_ = nullptr;  // the way on after a race lost
    UIChestBusRaceOpen* uiChest = nullptr;
    CountdownFollow endTimer_;
    bool subscribed_ = false;
};

class PopupBusRaceTutorial : public PopupEventTutorialBase<PopupBusRaceTutorial> {
protected:
    void Build(ui::Node& root) override;
};

}  // namespace lanehop
