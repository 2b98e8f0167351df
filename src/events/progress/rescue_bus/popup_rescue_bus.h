// What the player sees of the rescue bus: the bubble in the home screen's right column with its countdown, its "+1"
// after a win and its red dot; the tower, a scroll of floors with a lift that climbs from floor to floor, each floor
// with its point total, chest and claim button; and the explanation. The bubble and the tower remember the point they
// showed last and animate from it: up floor by floor after wins, down to the floor reached after a loss.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common_ui/events/popup_event_tutorial_base.h"
#include "common_ui/widgets/countdown.h"
#include "engine/anim/animator.h"
#include "engine/scene/pool.h"
#include "engine/tween/ease.h"
#include "engine/ui/controls/scroll_view.h"
#include "events/progress/rescue_bus/wrapper_rescue_bus.h"
#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class EBubbleAnimCollect;

class EBubbleRescueBus : public ui::Widget<EBubbleRescueBus> {
public:
    /// The point the bubble showed last: the wrapper writes it at a level's start and at every server's copy.
    static inline int PreviousPoint = 0;

    /// The bubble, for HomeBubbleScriptable.
    static Prefab Template();

    void OnClick();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void DoCountTimer(std::int64_t seconds);
    Routine CoCollect();

    ui::Node *imageLock = nullptr, *goBus = nullptr, *notify = nullptr;
    ui::Text* textTitle = nullptr;
    EBubbleAnimCollect* _animCollect = nullptr;
    Animator* skeleton_ = nullptr;
    RoutineHandle idle_;
    CountdownFollow follow_;
    bool collecting_ = false;
};

/// One floor of the tower: its point box, its chest and the claim button.
class UI_RescueBus_Tower : public ui::Widget<UI_RescueBus_Tower> {
public:
    static constexpr float kHeight = 230;

    UI_RescueBus_Tower& SetIndex(int index, int score);
    UI_RescueBus_Tower& SetRewards(RewardList rewards);
    UI_RescueBus_Tower& SetImageChest(int indexSprite);
    UI_RescueBus_Tower& SetAsMid();
    UI_RescueBus_Tower& SetAsTop();
    /// The floor's picture; each floor set later goes behind the earlier ones.
    void SetImageTower(Sprite sprite);
    /// Moves the chest, the point box and the claim button out under `parent`, where they draw above every floor's
    /// picture.
    void SetIndexParent(ui::Node& parent);
    /// Where the icons that float out of the chest go, above the scroll and its clip.
    void SetFloatParent(Node& parent) { parentRewardFloat = &parent; }

    void SetStateDeActive();
    void SetStateActive();
    void SetStateCanClaim();
    void SetStateClaimed();
    void DoEffectActiveAndShowButtonClaim();
    void OnClaim();
    void OnClickInfoReward();

private:
    void OnCreated() override;
    void OnDisabled() override;
    Routine DoFloatRewards(RewardList rewards);

    ui::Image *imageBoxScore = nullptr, *imageBoxReward = nullptr, *imageTower = nullptr;
    ui::Node* chest_ = nullptr;
    Node* parentRewardFloat = nullptr;
    ui::Text* textPoint = nullptr;
    ui::Node *goClaim = nullptr, *goTick = nullptr;
    int _score = 0, _index = 0, _indexSprite = 1;
    RewardList lsRewards;
    std::vector<Handle<Node>> lsItemFloat;
};

class PopupRescueBus : public BasePopup<PopupRescueBus> {
public:
    /// The point the tower showed last.
    static inline int PreviousPoint = 0;
    /// The chest picture of each floor below the top; the top takes the last.
    static constexpr std::array<int, 10> lsIndexChestSprites = {2, 3, 4, 2, 3, 1, 4, 3, 1, 5};

    float GetPercentBetweenTwoIndex(int point, int indexTarget) const;
    void OnClickInfo();
    /// Moves the town behind the tower with the scroll, slower than the floors.
    void OnScroll(Vec2 value);

protected:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnHidePopup() override;

private:
    void SetUpImmediately();
    Routine CoAnimationUp(int pointStart, int pointTarget, float durationMoveOneFloor);
    Routine CoAnimationDown(int pointStart, float duration);
    void DoCountTimer(std::int64_t seconds);
    void AnimAction();
    void DoAnimStop();
    /// The rescuer's rest after a stop: idle for a while, then back to waving.
    Routine CoIdle();
    void AnimStartEvent();
    void SnapTo(int floor, float seconds);
    void PlaceLift(float height);
    Tween MoveLift(float height, float seconds, Curve curve = {});
    /// The shaft's segment that leads to floor k, 0 the one below the first floor.
    void FillSegment(int k, float amount);
    Tween FillSegmentTo(int k, float amount, float seconds);

    CountdownView* countdown_ = nullptr;
    ui::Text *textCurrent = nullptr, *textDes = nullptr;
    ui::ScrollView* scrollRect = nullptr;
    ui::Node *gridTower = nullptr, *gridLift = nullptr, *goArrow = nullptr, *goCar = nullptr;
    ui::Node *goParallax = nullptr, *goColorBG = nullptr;
    std::vector<UI_RescueBus_Tower*> lsTowers;
    std::vector<ui::Image*> lsFills;
    std::vector<float> lsPositionMilestones;
    /// The lift's ease as it comes to rest between two floors: quick off the mark, settling gently.
    Curve curseLift{{0, 0}, {0.35f, 0.62f}, {0.7f, 0.93f}, {1, 1}};
    Animator *character_ = nullptr, *bus_ = nullptr;
    RoutineHandle idle_;
    int currentPoint = 0;
    CountdownFollow follow_;
};

class PopupRescueBusTutorial : public PopupEventTutorialBase<PopupRescueBusTutorial> {
protected:
    void Build(ui::Node& root) override;
};

}  // namespace lanehop
