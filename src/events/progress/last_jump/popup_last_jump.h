// The last jump's tower: the base column and seven steps over the sea, the player and eight opponents on the step
// reached, a cannon that shoots the column left behind so that those still on it fall into the water, and the chest
// at the top. What it plays depends on where it was opened from and on the record; the prize is paid when it opens
// at the top.
#pragma once

#include <array>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/text.h"
#include "events/progress/last_jump/wrapper_last_jump.h"
#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class ColumnJumpAction;

/// One of the twelve avatars, drawn afresh at each call; the player's own may come up too.
int OpponentAvatar();

/// One avatar of the tower. Its id places it in the formation: -1 the player in front, 0..7 the opponents behind.
class AvatarJumpAction : public ui::Element {
public:
    static AvatarJumpAction& AddTo(Node& parent, float size);
    /// Stands at `start`, offset by its place in the formation, with its picture.
    void Init(int id, Vec2 start);
    void SetAvatar(int id);
    void SetScale(float scale);
    /// Squats, jumps along an arc to the column's landing point and bounces the column; a jump under way stops.
    void Jump(ColumnJumpAction& column, float targetScale);
    /// Is thrown off the side it stands on, splashes and sinks.
    void Die();
    /// The offset of an id in the formation.
    static Vec2 Bias(int id);
    int Id() const { return id_; }

private:
    void OnCreated() override;
    Routine CoJump(ColumnJumpAction& column, float targetScale);
    Routine CoDie();

    ui::Node* avatar_ = nullptr;
    ui::Group* fade_ = nullptr;  // of the avatar, as it sinks
    ui::Image* picture_ = nullptr;
    ui::Image* splash_ = nullptr;
    int id_ = 0;
    Vec2 bias_{0};
    RoutineHandle jump_, die_;
};

/// A column of the tower: 0 the base, 1..7 the steps.
class ColumnJumpAction : public ui::Element {
public:
    explicit ColumnJumpAction(int index) : index_(index) {}
    static ColumnJumpAction& AddTo(Node& parent, int index, Vec2 at, float scale);
    /// Stands still in its resting pose.
    void Idle();
    /// Rises out of the sea, and rests.
    void Appear();
    /// Cracks and sinks with a burst of spray, and is gone.
    void Disappear();
    /// A small bounce under a landing.
    void SoftPush();
    /// Where avatars stand on it, in the tower's frame.
    Vec2 Target() const;
    float GetScaleAvatar() const { return scale_; }
    /// The cannon ball's size on arrival here, its time of flight, and the bend of its path (up, right).
    float GetScaleBullet() const;
    float GetTimeGun() const;
    Vec2 GetUpRightBullet() const;
    int Index() const { return index_; }

    static constexpr float kAppearSeconds = 2.4f;
    static constexpr float kDisappearSeconds = 2.667f;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void StopUnder();
    Routine CoUnder();
    Routine CoAppear();
    Routine CoDisappear();

    int index_;
    ui::Node* body_ = nullptr;
    ui::Node *foam_ = nullptr, *light_ = nullptr, *fxDown_ = nullptr;
    ui::Particles* spray_ = nullptr;
    Tween push_;
    Vec2 home_{0};
    float scale_ = 1;
    RoutineHandle under_, appear_, disappear_;
};

class PopupLastJump : public BasePopup<PopupLastJump> {
public:
    enum class From { WinLose, Bubble, Prepare, Start };
    /// Sent on the messenger when the intro closes.
    struct EndIntro {};

    static constexpr int kColumns = 8;
    static constexpr int kShownOpponents = 8;

    PopupLastJump& SetStatus(From from) {
        from_ = from;
        return *this;
    }
    From Origin() const { return from_; }
    void OnClickPlay();
    void OnClickShowInfo();
    /// The climb as shown: "3/7".
    std::string ShownLevel() const { return tLevel_->GetText(); }
    /// How far above the centre of a screen-filling popup of that height the base island's top lies (below: < 0),
    /// for a popup over the tower to leave the island and everybody on it in view.
    static float BaseTop(float height);

protected:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnHidePopup() override;
    void OnRectChanged() override;

private:
    void SetUI();
    void FirstShowing();
    void CheckClaim();
    void InitAvatars();
    void PlaceAll(Vec2 at, float scale);
    void HideColumns(int from, int to);
    void ResetTower();
    void CallBackIntro(const EndIntro&);
    Routine FlyTag();
    Routine ChestAnim();
    Routine AppearBlock();
    Routine JumpAll(ColumnJumpAction& column, bool withPlayer, int firstOpponent);
    Routine Fall(std::vector<AvatarJumpAction*> fallers);
    /// Aims and fires at the column, and returns as the ball leaves; it flies on, and the fall begins at its impact.
    Routine Shot(ColumnJumpAction& column, Vec2 target, std::vector<AvatarJumpAction*> fallers);
    Routine BallFlight(ColumnJumpAction& column, Vec2 target, std::vector<AvatarJumpAction*> fallers);
    /// The start point under the tower, on the raft.
    Vec2 BaseStart() const;
    Routine IEPrepare();
    Routine IEUpLevel();
    Routine IEWin();
    Routine IELose();
    std::vector<AvatarJumpAction*> DropOuts(std::initializer_list<int> ids, ColumnJumpAction& column);
    /// The drop-outs are drawn with that column, behind those in front of it.
    void DropOutsUnder(ColumnJumpAction& column);
    ColumnJumpAction& Column(int index) { return *columns_[std::clamp(index, 0, kColumns - 1)]; }

    ui::Node* tower_ = nullptr;
    ui::Text *tLevel_ = nullptr, *tNumPeopleLess_ = nullptr, *tLevelReal_ = nullptr;
    std::array<ColumnJumpAction*, kColumns> columns_{};
    ui::Node* gAvatarClone_ = nullptr;
    ui::Node* columnBase_ = nullptr;
    AvatarJumpAction* myAvatar_ = nullptr;
    std::array<AvatarJumpAction*, kShownOpponents> opponentsAvatar_{};
    ui::Node *cannon_ = nullptr, *bullet_ = nullptr, *tag_ = nullptr, *chest_ = nullptr, *impact_ = nullptr;
    ui::Node* fxShot_ = nullptr;
    ui::Particles* shotSmoke_ = nullptr;
    kit::PushButton* play_ = nullptr;
    int level_ = 0, userLess_ = 100;
    From from_ = From::WinLose;
    bool shownOnce_ = false, subscribed_ = false, musicStopped_ = false;
    RoutineHandle sequence_, tagLoop_, chestLoop_;
};

}  // namespace lanehop
