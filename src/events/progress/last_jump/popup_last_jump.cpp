#include "events/progress/last_jump/popup_last_jump.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input_lock.h"
#include "engine/tween/tween.h"
#include "events/event_art.h"
#include "events/progress/last_jump/popups_last_jump.h"
#include "level_ui/play/popup_play.h"
#include "player/config/game_context.h"
#include "player/records/client_data.h"
#include "toolkit/context/messenger.h"
#include "toolkit/popup/popup_ui_manager.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

using From = PopupLastJump::From;

constexpr float kAvatarSize = 92;
constexpr float kBiasUnit = 2.6f;
constexpr Vec2 kColumnSize{260, 300};
constexpr Vec2 kBaseSize{560, 250};
/// Where each column stands in the tower's frame, and how far away it looks.
constexpr std::array<Vec2, PopupLastJump::kColumns> kColumnAt = {
    {{0, -600}, {-250, -420}, {220, -265}, {-215, -115}, {225, 30}, {-195, 165}, {195, 290}, {0, 410}}};
constexpr std::array<float, PopupLastJump::kColumns> kColumnScale = {1.f,   0.96f, 0.91f, 0.86f,
                                                                     0.81f, 0.76f, 0.72f, 0.68f};
constexpr float kTowerHeight = 1440;
/// What the header and the buttons take of the screen's height.
constexpr float kChrome = 620;
constexpr Vec2 kCannonAt{-385, 330};
constexpr Vec2 kMuzzle{-300, 360};
constexpr Vec2 kTagAt{300, 470};
constexpr Vec2 kChestAt{0, 625};

WrapperLastJump* Event() { return GameDataCenter::Get<WrapperLastJump>(); }

/// Moves a node along an arc to `to`, bent up by `height`.
Tween Arc(ui::Node& node, Vec2 to, float height, float seconds) {
    const Vec2 from = node.AnchoredPosition();
    return Tween::Value(node, 0.f, 1.f, seconds, [&node, from, to, height](float t) {
        node.SetAnchoredPosition(from + (to - from) * t + Vec2(0, 4 * height * t * (1 - t)));
    });
}

}  // namespace

// ---- An avatar ----

int OpponentAvatar() {
    // A fresh draw of the twelve at every call, never the player's own.
    const int own = std::clamp(ClientData::UserInfo().avatar_id, 0, 11);
    const int drawn = CosmeticRandom().Range(0, 11);
    return drawn >= own ? drawn + 1 : drawn;
}

AvatarJumpAction& AvatarJumpAction::AddTo(Node& parent, float size) {
    return ui::AddNode(parent, "Avatar").Size(size).Add<AvatarJumpAction>();
}

void AvatarJumpAction::OnCreated() {
    ui::Node& node = GetNode();
    const float size = node.GetSize().x;
    splash_ = &ui::AddImage(node, Sprite("last_jump/splash")).Size(size * 1.8f, size * 1.2f).At(0, -size * 0.2f);
    splash_->GetNode().SetActive(false);
    avatar_ = &ui::AddNode(node, "Body").Size(size);
    ui::AddImage(*avatar_, Sprite("last_jump/shadow")).Size(size * 0.9f, size * 0.3f).At(0, -size * 0.5f);
    kit::Picture(*avatar_, Sprite("avatars/frame"), size);
    picture_ = &kit::Picture(*avatar_, AvatarOf(0), size * 0.82f);
}

Vec2 AvatarJumpAction::Bias(int id) {
    static constexpr std::array<Vec2, 8> kOpponents = {
        {{-15, 10}, {15, 10}, {-30, 20}, {0, 20}, {30, 20}, {-45, 30}, {-15, 30}, {15, 30}}};
    if (id < 0 || id >= static_cast<int>(kOpponents.size())) return Vec2(0);
    return kOpponents[id];
}

void AvatarJumpAction::Init(int id, Vec2 start) {
    id_ = id;
    bias_ = Bias(id) * kBiasUnit;
    jump_.Stop();
    die_.Stop();
    GetNode().SetActive(true);
    avatar_->SetAnchoredPosition(Vec2(0));
    avatar_->SetLocalEuler(Vec3(0));
    avatar_->SetLocalScale(1.f);
    splash_->GetNode().SetActive(false);
    GetNode().SetAnchoredPosition(start + bias_);
    SetAvatar(id);
}

void AvatarJumpAction::SetAvatar(int id) {
    picture_->SetSprite(AvatarOf(id == -1 ? ClientData::UserInfo().avatar_id : OpponentAvatar()));
}

void AvatarJumpAction::SetScale(float scale) { GetNode().SetLocalScale(scale); }

void AvatarJumpAction::Jump(ColumnJumpAction& column, float targetScale) {
    jump_.Stop();
    jump_ = StartRoutine(CoJump(column, targetScale));
}

Routine AvatarJumpAction::CoJump(ColumnJumpAction& column, float targetScale) {
    const Handle<ColumnJumpAction> landing(column);
    const Vec2 end = column.Target() + bias_ * targetScale;
    co_await Tween::ScaleY(*avatar_, 0.9f, 0.1f).Ease(Ease::OutQuad);
    co_await WaitSeconds(0.3f);
    Tween::ScaleY(*avatar_, 1.f, 0.1f).Ease(Ease::OutBack);
    Tween::Scale(GetNode(), targetScale, 0.6f).Ease(Ease::Linear);
    co_await Arc(GetNode(), end, 190, 0.6f).Ease(Ease::InOutSine);
    if (landing) landing->SoftPush();
    co_await WaitSeconds(0.1f);
    Tween::PunchScale(*avatar_, Vec3(0.08f), 0.5f, 1, 1);
}

void AvatarJumpAction::Die() {
    die_.Stop();
    jump_.Stop();
    die_ = StartRoutine(CoDie());
}

Routine AvatarJumpAction::CoDie() {
    Rng& random = CosmeticRandom();
    float dx = 0, tilt = 0, drop = 0;
    if (bias_.x > 0) {
        dx = static_cast<float>(random.Range(160, 230));
        tilt = -30;
        drop = static_cast<float>(random.Range(260, 330));
    } else if (bias_.x < 0) {
        dx = -static_cast<float>(random.Range(160, 230));
        tilt = 30;
        drop = static_cast<float>(random.Range(240, 330));
    } else {
        dx = static_cast<float>(random.Range(-180, 180));
        tilt = -15;
        drop = static_cast<float>(random.Range(280, 330));
    }
    Tween::RotateZ(*avatar_, tilt, 0.8f);
    const Vec2 landing = GetNode().AnchoredPosition() + Vec2(dx, -drop);
    co_await Arc(GetNode(), landing, 160, 1.2f).Ease(Ease::InQuad);
    splash_->GetNode().SetActive(true);
    splash_->GetNode().SetLocalScale(0.2f);
    Tween::Scale(splash_->GetNode(), 1.f, 0.35f).Ease(Ease::OutBack);
    co_await WaitSeconds(0.3f);
    Tween::Fade(*splash_, 0.f, 0.6f).From(1.f);
    co_await Tween::AnchorMoveY(*avatar_, -kAvatarSize * 1.4f, 0.9f).Ease(Ease::InQuad);
    GetNode().SetActive(false);
}

// ---- A column ----

ColumnJumpAction& ColumnJumpAction::AddTo(Node& parent, int index, Vec2 at, float scale) {
    const Vec2 size = index == 0 ? kBaseSize : kColumnSize;
    ui::Node& node = ui::AddNode(parent, "Column" + std::to_string(index)).Size(size * scale).At(at);
    ColumnJumpAction& column = node.Add<ColumnJumpAction>(index);
    column.home_ = at;
    column.scale_ = scale;
    return column;
}

void ColumnJumpAction::OnCreated() {
    ui::Node& node = GetNode();
    body_ = &ui::AddNode(node, "Body").Stretch();
    ui::AddImage(*body_, Sprite(index_ == 0 ? "last_jump/island" : "last_jump/column")).Stretch();
    if (index_ > 0)
        kit::Label(*body_, std::to_string(index_), 54 * scale_)
            .Size(node.GetSize().x * 0.5f, 70 * scale_)
            .At(0, -node.GetSize().y * 0.05f);
}

Vec2 ColumnJumpAction::Target() const {
    // The middle of the top, where the feet stand.
    const float top = GetNode().GetSize().y * (index_ == 0 ? 0.02f : 0.27f);
    return home_ + Vec2(0, top + kAvatarSize * 0.4f * scale_);
}

void ColumnJumpAction::Idle() {
    disappear_.Stop();
    push_.Kill();
    body_->SetLocalScale(1.f);
    GetNode().SetActive(true);
    GetNode().SetAnchoredPosition(home_);
    GetNode().SetLocalScale(1.f);
    GetNode().SetLocalEuler(Vec3(0));
}

void ColumnJumpAction::Appear() {
    if (index_ == 0) return;
    Idle();
    GetNode().SetAnchoredPosition(home_ - Vec2(0, 120));
    GetNode().SetLocalScale(0.2f);
    Tween::Scale(GetNode(), 1.f, 0.5f).Ease(Ease::OutBack);
    Tween::AnchorMove(GetNode(), home_, 0.5f).Ease(Ease::OutBack);
}

void ColumnJumpAction::Disappear() {
    if (index_ == 0) return;
    disappear_.Stop();
    disappear_ = StartRoutine(CoDisappear());
}

Routine ColumnJumpAction::CoDisappear() {
    co_await Tween::ShakeRotation(GetNode(), Vec3(0, 0, 6), 0.5f, 14);
    Tween::Scale(GetNode(), Vec3(1.f, 0.3f, 1.f), 0.9f).Ease(Ease::InQuad);
    co_await Tween::AnchorMove(GetNode(), home_ - Vec2(0, 220 * scale_), 0.9f).Ease(Ease::InQuad);
    GetNode().SetActive(false);
}

void ColumnJumpAction::SoftPush() {
    // One bounce at a time: a punch begun over another would keep its squash.
    push_.Kill();
    body_->SetLocalScale(1.f);
    push_ = Tween::PunchScale(*body_, Vec3(0.04f, -0.06f, 0), 0.35f, 2, 1);
}

// ---- The tower ----

void PopupLastJump::Build(ui::Node& root) {
    ui::AddImage(root, Sprite("last_jump/sea")).Stretch();
    kit::Ribbon(root, "Last Jump").Dock(ui::Top).At(0, -60);
    kit::CloseButton(root, Bind(&PopupLastJump::OnClickBack)).Dock(ui::TopRight).At(-40, -90);
    ui::Image& people = kit::Plate(root, {300, 96});
    people.Dock(ui::TopLeft).At(40, -270);
    kit::Picture(people, Icon::Passenger, 70).Anchor(ui::Left).At(50, 0);
    tNumPeopleLess_ = &kit::Label(people, "100/100", 46).Size(200, 70).Anchor(ui::Left).Pivot(ui::Left).At(95, 0);
    ui::Image& levelPlate = kit::Plate(root, {300, 96});
    levelPlate.Dock(ui::TopRight).At(-40, -270);
    tLevelReal_ = &kit::Label(levelPlate, "Level 1", 46).Size(260, 70);

    tower_ = &ui::AddNode(root, "Tower").Size(1080, 1500).At(0, -20);
    chest_ = &ui::AddNode(*tower_, "Chest").Size(220).At(kChestAt);
    kit::Halo(*chest_, 300);
    kit::Picture(*chest_, Sprite("last_jump/chest"), 190);
    for (int i = PopupLastJump::kColumns - 1; i >= 0; --i)
        columns_[i] = &ColumnJumpAction::AddTo(*tower_, i, kColumnAt[i], kColumnScale[i]);
    cannon_ = &ui::AddNode(*tower_, "Cannon").Size(240, 200).At(kCannonAt);
    ui::AddImage(*cannon_, Sprite("last_jump/cannon")).Stretch();
    tag_ = &ui::AddNode(*tower_, "Tag").Size(200, 150).At(kTagAt);
    ui::AddImage(*tag_, Sprite("last_jump/tag")).Stretch();
    tLevel_ = &kit::Label(*tag_, "0/7", 50).Size(150, 64).At(0, -18);
    gAvatarClone_ = &ui::AddNode(*tower_, "Drop-outs").Stretch();
    // Those behind first, so that the front row is drawn over them.
    for (int id = kShownOpponents - 1; id >= 0; --id)
        opponentsAvatar_[id] = &AvatarJumpAction::AddTo(*tower_, kAvatarSize * 0.85f);
    myAvatar_ = &AvatarJumpAction::AddTo(*tower_, kAvatarSize);
    kit::Picture(myAvatar_->GetNode(), Icon::Star, 40).At(0, kAvatarSize * 0.62f);
    bullet_ = &ui::AddImage(*tower_, Sprite("last_jump/ball")).Size(64).GetNode();
    bullet_->SetActive(false);
    impact_ = &ui::AddImage(*tower_, Sprite("last_jump/splash")).Size(200, 130).GetNode();
    impact_->SetActive(false);

    ui::Node& bottom = ui::AddNode(root, "Bottom").Size(1080, 200).Dock(ui::Bottom).At(0, 70);
    play_ = &kit::Button(bottom, "Play", kit::Green, Bind(&PopupLastJump::OnClickPlay)).Pulsing();
    kit::RoundButton(bottom, "LastJumpInfo", Icon::Info, kit::Blue, Bind(&PopupLastJump::OnClickShowInfo))
        .Anchor(ui::Left)
        .At(110, 0);
    for (int id = 0; id < kShownOpponents; ++id) opponentsAvatar_[id]->Init(id, Column(0).Target());
    myAvatar_->Init(-1, Column(0).Target());
}

void PopupLastJump::OnRectChanged() {
    // The tower keeps its shape and shrinks on a short screen, between the header and the buttons.
    if (tower_) tower_->SetLocalScale(std::clamp((GetNode().Height() - kChrome) / kTowerHeight, 0.5f, 1.f));
}

Routine PopupLastJump::OnShowPopup() {
    OnRectChanged();
    if (!subscribed_) Messenger::Subscribe<EndIntro>(Bind(&PopupLastJump::CallBackIntro));
    subscribed_ = true;
    tagLoop_.Stop();
    chestLoop_.Stop();
    tagLoop_ = StartRoutine(FlyTag());
    chestLoop_ = StartRoutine(ChestAnim());
    if (from_ == From::Prepare) {
        for (int i = 1; i < kColumns; ++i) Column(i).Idle();
        PlaceAll(Column(0).Target(), Column(0).GetScaleAvatar());
        sequence_ = GlobalHost().StartRoutine(IEPrepare());
    }
    SetUI();
    if (!shownOnce_) {
        shownOnce_ = true;
        FirstShowing();
    } else if (level_ >= WrapperLastJump::kTop) {
        CheckClaim();
    }
    co_return;
}

void PopupLastJump::OnHidePopup() {
    // A sequence cut short by the back key would leave the music off.
    if (std::exchange(musicStopped_, false)) SoundManager::Instance().ResumeMusic();
    if (subscribed_) Messenger::UnSubscribe<EndIntro>(Bind(&PopupLastJump::CallBackIntro));
    subscribed_ = false;
}

void PopupLastJump::SetUI() {
    const WrapperLastJump* event = Event();
    level_ = event ? event->Level() : 0;
    userLess_ = (event ? event->OpponentsLeft() : WrapperLastJump::kOpponents) + 1;
    tLevel_->SetText(std::to_string(std::max(level_, 0)) + "/7");
    tNumPeopleLess_->SetText(std::to_string(userLess_) + "/100");
    tLevelReal_->SetText("Level " + std::to_string(GameContext::LevelCurrent()));
}

void PopupLastJump::FirstShowing() {
    const WrapperLastJump* event = Event();
    const bool fresh =
        level_ == 0 && userLess_ == WrapperLastJump::kOpponents + 1 && WrapperLastJump::GetLastJumpIntro() == 0;
    if (fresh && from_ == From::Start) {
        PlaceAll(Column(0).Target(), Column(0).GetScaleAvatar());
        HideColumns(1, kColumns - 1);
        PopupIntroLastJump::Show();
        return;
    }
    // A climb at the top is paid at any opening, so that a prize left behind by a kill is not lost.
    if (event && level_ >= WrapperLastJump::kTop && from_ != From::Prepare) return CheckClaim();
    switch (from_) {
        case From::Bubble:
            level_ = std::max(level_, 0);
            if (level_ == 0) {
                PlaceAll(Column(0).Target(), Column(0).GetScaleAvatar());
                sequence_ = GlobalHost().StartRoutine(IEPrepare());
                return;
            }
            HideColumns(1, level_ - 1);
            PlaceAll(Column(level_).Target(), Column(level_).GetScaleAvatar());
            return;
        case From::WinLose: return CheckClaim();
        default: return;
    }
}

void PopupLastJump::CheckClaim() {
    WrapperLastJump* event = Event();
    if (level_ >= WrapperLastJump::kTop) {
        HideColumns(1, level_ - 2);
        InitAvatars();
        const int opponents = event ? event->OpponentsLeft() : 0;
        const int gold = event ? event->GetGoldClaim() : 0;
        // Paid, and the event ended, before any animation.
        if (!event || !event->ClaimPrize()) return;
        PopupWinLastJump::Get().SetData(gold, opponents);
        sequence_ = StartRoutine(IEWin());
        return;
    }
    if (level_ == -1) {
        const int before = event ? event->LevelCacheBeforeLose : 0;
        HideColumns(1, before - 1);
        Log::Error("LevelCacheBeforeLose: {}", before);
        tLevel_->SetText("0/7");
        PlaceAll(Column(before).Target(), Column(before).GetScaleAvatar());
        sequence_ = StartRoutine(IELose());
        return;
    }
    if (level_ >= 1) {
        if (level_ - 1 > 1) HideColumns(1, level_ - 2);
        InitAvatars();
        sequence_ = StartRoutine(IEUpLevel());
        return;
    }
    InitAvatars();
}

void PopupLastJump::InitAvatars() {
    ColumnJumpAction& under = Column(std::max(level_ - 1, 0));
    PlaceAll(under.Target(), under.GetScaleAvatar());
}

void PopupLastJump::PlaceAll(Vec2 at, float scale) {
    myAvatar_->Init(-1, at);
    myAvatar_->SetScale(scale);
    for (int id = 0; id < kShownOpponents; ++id) {
        opponentsAvatar_[id]->Init(id, at + AvatarJumpAction::Bias(id) * kBiasUnit * (scale - 1));
        opponentsAvatar_[id]->SetScale(scale);
    }
}

void PopupLastJump::HideColumns(int from, int to) {
    for (int i = std::max(from, 1); i <= std::min(to, kColumns - 1); ++i) Column(i).GetNode().SetActive(false);
}

void PopupLastJump::ResetTower() {
    for (ColumnJumpAction* column : columns_) column->Idle();
    for (Node* dropOut : gAvatarClone_->Children()) dropOut->Destroy();
    shownOnce_ = false;
}

void PopupLastJump::CallBackIntro(const EndIntro&) { sequence_ = GlobalHost().StartRoutine(IEPrepare()); }

void PopupLastJump::OnClickPlay() {
    SoundManager::Play(SoundKey::TapButton);
    // Whatever this popup was to do on closing, the play popup does now: the popup queue goes on from there.
    PopupPlay::Get().SetOnBack(std::exchange(onBack, {})).ShowPopupReplace(false);
}

void PopupLastJump::OnClickShowInfo() {
    SoundManager::Play(SoundKey::TapButton);
    PopupLastJumpTutorial::Show();
}

// ---- Loops ----

Routine PopupLastJump::FlyTag() {
    Tween::PunchScale(*cannon_, Vec3(0.05f), 0.6f, 2, 1);
    tag_->SetAnchoredPosition(kTagAt);
    while (true) {
        co_await Tween::AnchorMoveY(*tag_, kTagAt.y + 20, 2.2f).Ease(Ease::InOutSine);
        co_await Tween::AnchorMoveY(*tag_, kTagAt.y - 20, 2.4f).Ease(Ease::InOutSine);
    }
}

Routine PopupLastJump::ChestAnim() {
    while (true) {
        co_await Tween::PunchScale(*chest_, Vec3(0.08f, 0.1f, 0), 0.9f, 3, 1);
        co_await WaitSeconds(4.f);
    }
}

Routine PopupLastJump::AppearBlock() {
    for (int i = kColumns - 1; i >= 1; --i) {
        Column(i).Appear();
        co_await WaitSeconds(0.15f);
    }
}

// ---- Sequences ----

Routine PopupLastJump::JumpAll(ColumnJumpAction& column, bool withPlayer, int firstOpponent) {
    const float scale = column.GetScaleAvatar();
    if (withPlayer) {
        SoundManager::Play(SoundNames::kJumpIn);
        myAvatar_->Jump(column, scale);
        co_await WaitSeconds(0.25f);
    }
    for (int id = firstOpponent, jumped = 0; id < kShownOpponents; ++id, ++jumped) {
        AvatarJumpAction& opponent = *opponentsAvatar_[id];
        if (!opponent.GetNode().IsActive()) continue;
        opponent.Jump(column, scale);
        co_await WaitSeconds(jumped < 2 ? 0.15f : 0.1f);
    }
    co_await WaitSeconds(0.8f);
}

std::vector<AvatarJumpAction*> PopupLastJump::DropOuts(std::initializer_list<int> ids, ColumnJumpAction& column) {
    std::vector<AvatarJumpAction*> fallers;
    for (int id : ids) {
        AvatarJumpAction& dropOut = AvatarJumpAction::AddTo(*gAvatarClone_, kAvatarSize * 0.85f);
        dropOut.Init(id, column.Target());
        dropOut.SetScale(column.GetScaleAvatar());
        fallers.push_back(&dropOut);
    }
    return fallers;
}

Routine PopupLastJump::Fall(std::vector<AvatarJumpAction*> fallers) {
    for (AvatarJumpAction* avatar : fallers) {
        SoundManager::Play(SoundNames::kJumpOut);
        avatar->Die();
        co_await WaitSeconds(0.1f);
    }
    co_await WaitSeconds(0.5f);
    SoundManager::Play(SoundNames::kJumpFall);
}

Routine PopupLastJump::Shot(ColumnJumpAction& column, Vec2 target, std::vector<AvatarJumpAction*> fallers) {
    Tween::PunchPosition(*cannon_, Vec3(-18, 8, 0), 0.4f, 4, 1);
    co_await WaitSeconds(0.6f);
    SoundManager::Play(SoundNames::kCannonFire);
    bullet_->SetActive(true);
    bullet_->SetAnchoredPosition(kMuzzle);
    bullet_->SetLocalScale(1.f);
    const float flight = 0.9f;
    Tween::Scale(*bullet_, 0.8f * column.GetScaleAvatar(), flight);
    GetNode().After(WaitSeconds(flight - 0.3f), [] { SoundManager::Play(SoundNames::kWaterBreak); });
    co_await Arc(*bullet_, target, 260, flight).Ease(Ease::Linear);
    column.SoftPush();
    impact_->SetAnchoredPosition(target);
    impact_->SetActive(true);
    impact_->SetLocalScale(0.3f);
    Tween::Scale(*impact_, 1.f, 0.3f).Ease(Ease::OutBack);
    GetNode().After(WaitSeconds(0.6f), [impact = Handle<Node>(*impact_)] {
        if (impact) impact->SetActive(false);
    });
    bullet_->SetActive(false);
    bullet_->SetLocalScale(1.f);
    StartRoutine(Fall(std::move(fallers)));
}

Routine PopupLastJump::IEPrepare() {
    const InputLock inputOff;
    co_await JumpAll(Column(0), true, 0);
    const WrapperLastJump* event = Event();
    const bool fresh = level_ == 0 && event && event->OpponentsLeft() == WrapperLastJump::kOpponents &&
                       WrapperLastJump::GetLastJumpIntro() == 0;
    if (fresh && from_ == From::Start) co_await AppearBlock();
    WrapperLastJump::SetLastJumpIntro(1);
}

Routine PopupLastJump::IEUpLevel() {
    const InputLock inputOff;
    const int step = level_;
    ColumnJumpAction& from = Column(step - 1);
    std::vector<AvatarJumpAction*> fallers = DropOuts({3, 4, 5}, from);
    co_await JumpAll(Column(step), true, 0);
    co_await Shot(from, from.Target(), std::move(fallers));
    co_await WaitSeconds(2.f);
    from.Disappear();
}

Routine PopupLastJump::IEWin() {
    const InputLock inputOff;
    ColumnJumpAction& from = Column(WrapperLastJump::kTop - 1);
    std::array<AvatarJumpAction*, kShownOpponents> shuffled = opponentsAvatar_;
    CosmeticRandom().Shuffle(shuffled);
    std::vector<AvatarJumpAction*> fallers(shuffled.begin(), shuffled.begin() + 3);
    // The three left behind stay; the player and five others reach the top.
    SoundManager::Play(SoundNames::kJumpIn);
    myAvatar_->Jump(Column(WrapperLastJump::kTop), Column(WrapperLastJump::kTop).GetScaleAvatar());
    co_await WaitSeconds(0.25f);
    for (int i = 3; i < kShownOpponents; ++i) {
        shuffled[i]->Jump(Column(WrapperLastJump::kTop), Column(WrapperLastJump::kTop).GetScaleAvatar());
        co_await WaitSeconds(i < 5 ? 0.15f : 0.1f);
    }
    co_await WaitSeconds(0.8f);
    co_await Shot(from, from.Target(), std::move(fallers));
    co_await WaitSeconds(2.f);
    from.Disappear();
    co_await WaitSeconds(2.f);
    SoundManager::Instance().StopMusic();
    musicStopped_ = true;
    SoundManager::Play(SoundKey::WinGame);
    co_await WaitSeconds(1.f);
    // The prize's popup closes the tower with it, so it does what the tower was to do on closing.
    PopupWinLastJump::Get().SetOnBack(std::exchange(onBack, {})).ShowPopup();
}

Routine PopupLastJump::IELose() {
    const InputLock inputOff;
    WrapperLastJump* event = Event();
    const int before = std::clamp(event ? event->LevelCacheBeforeLose : 0, 0, WrapperLastJump::kTop - 1);
    ColumnJumpAction& standing = Column(before);
    std::vector<AvatarJumpAction*> fallers = DropOuts({3, 1}, standing);
    fallers.insert(fallers.begin(), myAvatar_);
    co_await JumpAll(Column(before + 1), false, 0);
    // Settled as the ball flies: the climb starts over, or the day is over.
    if (WrapperLastJump* settling = Event()) settling->LoseState();
    co_await Shot(standing, standing.Target(), std::move(fallers));
    co_await WaitSeconds(2.f);
    standing.Disappear();
    co_await WaitSeconds(2.f);
    SoundManager::Instance().StopMusic();
    musicStopped_ = true;
    SoundManager::Play(SoundKey::LoseGame);
    co_await WaitSeconds(2.f);
    SoundManager::Instance().ResumeMusic();
    musicStopped_ = false;
    // Every popup goes; what this one was to do on closing is done all the same, so the popup queue goes on.
    Action next = std::exchange(onBack, {});
    ResetTower();
    PopupUIManager::Instance().HideAllPopup();
    if (next) next();
}

}  // namespace lanehop
