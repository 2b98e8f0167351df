// The vehicle adventure's screens: the progress bar in the home screen's bar area, the track popup with a row a step
// and the golden purchase, and its how-to popup. They only ask the wrapper and show.
#pragma once

#include <vector>

#include "common_ui/events/popup_event_tutorial_base.h"
#include "engine/routine/routine.h"
#include "engine/scene/pool.h"
#include "engine/ui/text.h"
#include "events/progress/vehicle_adventure/wrapper_vehicle_adventure.h"
#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {

class UIClockWise;
class UIReward;
namespace ui {
class ScrollView;
}

/// Points toward the next step, its free reward, the season's countdown and the double-time badge. After a won level
/// that banked points it flies them in and walks the bar up through every step they passed.
class EAdventureHomeProgress : public ui::Widget<EAdventureHomeProgress> {
public:
    /// The bar, for HomeBubbleScriptable.
    static Prefab Template();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

    void OnClick();
    void DoCheckAndUnlock();
    void UpdateCurrentItemDataAndBarProgress();
    void UpdateUIReward();
    void UpdateUIDouble();
    void DoCountTimer(std::int64_t seconds);
    void OnUpdateEvent(WrapperVehicleAdventure*) { Refresh(); }
    void OnEndEvent(const WrapperVehicleAdventure::EndTimeEvent&);
    void OnDoubleReward(const DoubleReward&) { UpdateUIDouble(); }
    void Refresh();
    Routine CoCollectPoint();
    Routine UpdateProgress(float delay);
    void ShowBar(int point, int require);

    WrapperVehicleAdventure* Wrapper() const { return GameDataCenter::Get<WrapperVehicleAdventure>(); }

    Node *unlocked_ = nullptr, *locked_ = nullptr, *doubleGo_ = nullptr, *redDot_ = nullptr;
    UIClockWise* uiClockWise = nullptr;
    kit::ProgressView* bar_ = nullptr;
    ui::Text *textTime_ = nullptr, *textTitle_ = nullptr, *textLocked_ = nullptr, *timeDouble_ = nullptr;
    ui::Image* pointResource_ = nullptr;
    UIReward* uiReward_ = nullptr;
    int pointCacheEnd_ = 0;
    bool animating_ = false;
};

/// One step of the track: its number, the free and the golden reward with their claim buttons, and the line to the
/// step before.
class EAdventureItem : public ui::Widget<EAdventureItem> {
public:
    static constexpr float kHeight = 210;

    void SetId(int id);
    int Id() const { return id_; }
    void SetStateFree(AdventureState state);
    void SetStateGolden(AdventureState state);
    void SetReward(const std::vector<RewardInfo>& free, const std::vector<RewardInfo>& golden);
    void ActiveImmediately();
    void DeActiveImmediately();
    Routine CoAnimationActive();
    void ActiveGolden();
    Node& Line() const { return *line_; }
    void SetParentRewardFloat(Node& parent) { parentRewardFloat_ = parent; }

private:
    struct Track {
        Node* widget = nullptr;
        UIReward* reward = nullptr;
        kit::PushButton* claim = nullptr;
        std::array<Node*, 3> states{};
        RewardList rewards;
        AdventureState state = AdventureState::Lock;
    };

    void OnCreated() override;
    void OnDisabled() override;
    Track BuildTrack(float x, bool golden);
    void SetState(Track& track, AdventureState state);
    void SetTrackReward(Track& track, const std::vector<RewardInfo>& rows, bool golden);
    void OnClaim(bool golden);
    void OnTapReward(bool golden);
    Routine DoFloatRewards(RewardList rewards, Handle<Node> start);
    Routine DoFloatOneReward(std::shared_ptr<IReward> reward, Vec3 offset, Handle<Node> start);

    int id_ = 0;
    Track free_, golden_;
    ui::Text* textId_ = nullptr;
    ui::Image *box_ = nullptr, *lineFill_ = nullptr;
    Node* line_ = nullptr;
    Handle<Node> parentRewardFloat_;
    std::vector<Handle<Node>> lsItemFloat_;
};

class PopupVehicleAdventure : public BasePopup<PopupVehicleAdventure> {
public:
    /// Runs once, at the next opening.
    PopupVehicleAdventure& OnShow(Action action) {
        onShowAction_ = std::move(action);
        return *this;
    }
    void OnClickBack() override;

private:
    void Build(ui::Node& root) override;
    void OnStarted() override;
    Routine OnShowPopup() override;
    void OnHidePopup() override;
    void DoCountTimer(std::int64_t seconds);

    void LoadItems();
    Tween MoveScrollToCurrentItem(int index, float duration);
    Routine ReloadToCurrentItem();
    void UpdateUIActiveGolden();
    void OnClickUnlockGolden();
    void OnActiveGolden();
    void OnEndEvent(const WrapperVehicleAdventure::EndTimeEvent&);
    void OnUpdateTrack(WrapperVehicleAdventure* wrapper);
    void ClickTutorial();

    WrapperVehicleAdventure* wrapper_ = nullptr;
    kit::PanelView* panel_ = nullptr;
    ui::ScrollView* scrollRect_ = nullptr;
    ui::Image* imageTarget_ = nullptr;
    ui::Text* textTime_ = nullptr;
    CountdownFollow endTimer_;
    kit::PushButton* bUnlockGolden_ = nullptr;
    std::vector<EAdventureItem*> items_;
    int builtStamp_ = -1;
    Action onShowAction_;
};

class PopupVehicleAdventureTutorial : public PopupEventTutorialBase<PopupVehicleAdventureTutorial> {
private:
    void Build(ui::Node& root) override;
    void OnEnabled() override;

    kit::PanelView* panel_ = nullptr;
    ui::Image* imageVehicle_ = nullptr;
    ui::Text* textCollect_ = nullptr;
};

}  // namespace lanehop
