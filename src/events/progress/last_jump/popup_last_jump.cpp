#include "events/progress/last_jump/popup_last_jump.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
constexpr Vec2 kTowerAt{0, -20};
/// What the header and the buttons take of the screen's height.
constexpr float kChrome = 620;
constexpr Vec2 kCannonAt{-385, 330};
/// Where the ball leaves the muzzle: aimed as usual, and aimed low at the second step, which lies under it.
constexpr Vec2 kMuzzle{-308, 373};
constexpr Vec2 kMuzzleLow{-280, 337};
/// The cannon turns about its axle.
constexpr Vec2 kCannonSize{240, 200};
constexpr Vec2 kAxle{0.46f, 0.23f};
constexpr float kAim = 6, kAimLow = -14;
constexpr Vec2 kTagAt{300, 470};
constexpr Vec2 kChestAt{0, 625};
/// The raft in front of the base island, from which everybody jumps on.
constexpr Vec2 kRaftAt{360, -712};
constexpr Vec2 kRaftSize{300, 140};
/// For each column: the ball's flight time to it, its size there, and the bend of its path (up, right).
constexpr std::array<float, PopupLastJump::kColumns> kTimeGun = {1.1f, 0.95f, 1.f, 0.85f, 0.9f, 0.75f, 0.8f, 0.7f};
constexpr std::array<float, PopupLastJump::kColumns> kScaleBullet = {1.5f, 1.35f, 1.3f, 1.2f, 1.1f, 1.f, 0.95f, 0.85f};
constexpr std::array<Vec2, PopupLastJump::kColumns> kUpRightBullet = {
    {{700, 0}, {520, 0}, {560, -60}, {440, 0}, {460, -40}, {340, 0}, {380, -40}, {300, 0}}};
constexpr float kJumpBend = 450;
constexpr float kFallBend = 1000;
/// A fall ends in the sea that every screen shows: the tower's width less an avatar's. A fall that would pass it is
/// shortened, its spread kept: the longest goes to the edge.
constexpr float kSeaEdge = 540 - kAvatarSize * 0.75f;
constexpr float kLongestFall = 350;
/// Nor does a fall reach the buttons under the tower: it ends above them, and the avatar fades as it sinks.
constexpr float kSeaBottom = -745;
constexpr float kSinkDepth = 250, kSinkSeconds = 1.2f, kSinkFadeSeconds = 0.8f;

float TowerScale(float height) { return std::clamp((height - kChrome) / kTowerHeight, 0.5f, 1.f); }

WrapperLastJump* Event() { return GameDataCenter::Get<WrapperLastJump>(); }

/// Moves a node along a curve to `to`, drawn towards the midway point moved by `bend`: a bend straight up of h
/// lifts the middle of the path by h / 2.
Tween Bezier(ui::Node& node, Vec2 to, Vec2 bend, float seconds) {
    const Vec2 from = node.AnchoredPosition();
    const Vec2 control = (from + to) * 0.5f + bend;
    return Tween::Value(node, 0.f, 1.f, seconds, [&node, from, to, control](float t) {
        node.SetAnchoredPosition(from * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + to * (t * t));
    });
}

/// Spray thrown up where a column breaks.
ParticleEffect Spray(float reach) {
    return {.sprites = {Sprite("particles/puff"), Sprite("particles/dot")},
            .colors = {Rgb(0xFFFFFF), Rgb(0xDFF6FF), Rgb(0x9BD3EE)},
            .duration = 1.2f,
            .bursts = {{.count = 18}, {.count = 10, .time = 0.5f}},
            .rate = 14,
            .box = Vec3(reach, 10, 0),
            .direction = kUp,
            .spread = 40,
            .planar = true,
            .speed = {reach * 0.8f, reach * 2.2f},
            .life = {0.6f, 1.2f},
            .gravity = 500,
            .drag = 1.5f,
            .size = {18, 46},
            .sizeOverLife = {0.6f, 1, 0.8f, 0.4f}};
}

/// The smoke and sparks of a shot.
ParticleEffect ShotSmoke() {
    return {.sprites = {Sprite("particles/puff"), Sprite("particles/sparkle")},
            .colors = {Rgb(0xE8E8E8), Rgb(0xFFFFFF), Rgb(0xFFB02E)},
            .duration = 0.5f,
            .bursts = {{.count = 14}},
            .direction = Vec3(0.8f, 0.6f, 0),
            .spread = 35,
            .planar = true,
            .speed = {120, 380},
            .life = {0.4f, 0.9f},
            .gravity = -60,
            .drag = 3,
            .size = {26, 64},
            .sizeOverLife = {0.5f, 1, 1.2f, 1.2f},
            .spin = {-90, 90}};
}

}  // namespace

// ---- An avatar ----

int OpponentAvatar() {
    // A fresh draw of the twelve at every call, the player's own among them.
    return CosmeticRandom().Range(0, 12);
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
    fade_ = &avatar_->Add<ui::Group>();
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
    fade_->SetAlpha(1);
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
    // On the shared host: a jump under way lands even while the tower is out of sight.
    jump_ = GlobalHost().StartRoutine(CoJump(column, targetScale));
}

Routine AvatarJumpAction::CoJump(ColumnJumpAction& column, float targetScale) {
    constexpr float kSquash = 0.9f, kSquashSeconds = 0.1f, kHold = 0.1f, kRelease = 0.1f, kFlight = 0.6f;
    const Handle<ColumnJumpAction> landing(column);
    const Vec2 end = column.Target() + bias_ * targetScale;
    Tween::ScaleY(*avatar_, kSquash, kSquashSeconds).Ease(Ease::OutQuad);
    co_await WaitSeconds(kHold + 0.2f);
    Tween::ScaleY(*avatar_, 1.f, kRelease).Ease(Ease::OutBack);
    Bezier(GetNode(), end, Vec2(0, kJumpBend), kFlight).Ease(Ease::InOutSine);
    Tween::Scale(GetNode(), targetScale, 0.8f).Ease(Ease::Linear);
    // The column gives under the feet just before they land.
    co_await WaitSeconds(kFlight - 0.1f);
    if (landing) landing->SoftPush();
    co_await WaitSeconds(0.1f);
    Tween::PunchScale(*avatar_, Vec3(0.08f), 0.5f, 1, 1);
}

void AvatarJumpAction::Die() {
    die_.Stop();
    jump_.Stop();
    die_ = GlobalHost().StartRoutine(CoDie());
}

Routine AvatarJumpAction::CoDie() {
    Rng& random = CosmeticRandom();
    float dx = 0, tilt = 0, drop = 0;
    // Range draws from its lower end up to, not including, its upper end.
    if (bias_.x > 0) {
        dx = static_cast<float>(random.Range(250, 350));
        tilt = -30;
        drop = static_cast<float>(random.Range(320, 400));
    } else if (bias_.x < 0) {
        dx = -static_cast<float>(random.Range(250, 350));
        tilt = 30;
        drop = static_cast<float>(random.Range(300, 400));
    } else {
        dx = -static_cast<float>(random.Range(-270, 270));
        tilt = -15;
        drop = static_cast<float>(random.Range(350, 400));
    }
    const Vec2 start = GetNode().AnchoredPosition();
    const float room = std::max(dx > 0 ? kSeaEdge - start.x : kSeaEdge + start.x, 0.f);
    if (room < kLongestFall) dx *= room / kLongestFall;
    Tween::RotateZ(*avatar_, tilt, 0.8f);
    const Vec2 landing{start.x + dx, std::max(start.y - drop, std::min(start.y, kSeaBottom))};
    Bezier(GetNode(), landing, Vec2(0, kFallBend), 1.6f).Ease(Ease::OutQuad);
    co_await WaitSeconds(1.2f);
    splash_->GetNode().SetActive(true);
    splash_->GetNode().SetLocalScale(0.2f);
    Tween::Scale(splash_->GetNode(), 1.f, 0.35f).Ease(Ease::OutBack);
    Tween::Fade(*splash_, 0.f, 0.6f).From(1.f).Delay(0.3f);
    co_await WaitSeconds(0.5f);
    Tween::Fade(*fade_, 0.f, kSinkFadeSeconds).Ease(Ease::InQuad);
    co_await Tween::AnchorMoveY(*avatar_, -kSinkDepth, kSinkSeconds).Ease(Ease::Linear);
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
    const Vec2 size = node.GetSize();
    // The water line of the pictures: where the foam rings them and the column breaks.
    const float foot = -size.y * (index_ == 0 ? 0.3f : 0.41f);
    light_ = &ui::AddImage(node, Sprite("last_jump/light")).Size(size.x * 1.5f, size.x * 0.7f).At(0, foot).GetNode();
    foam_ = &ui::AddImage(node, Sprite("last_jump/foam")).Size(size.x * 1.05f, size.x * 0.3f).At(0, foot).GetNode();
    body_ = &ui::AddNode(node, "Body").Size(size).Dock(ui::Bottom);
    ui::AddImage(*body_, Sprite(index_ == 0 ? "last_jump/island" : "last_jump/column" + std::to_string(index_)))
        .Stretch();
    fxDown_ = &ui::AddNode(node, "Collapse").Size(size.x, size.x * 0.7f).At(0, foot + size.x * 0.2f);
    ui::AddImage(*fxDown_, Sprite("last_jump/debris")).Stretch();
    spray_ = &ui::AddParticles(node, Spray(size.x * 0.5f));
    spray_->GetNode().SetAnchoredPosition(Vec2(0, foot));
    fxDown_->SetActive(false);
    light_->SetActive(false);
    foam_->SetActive(false);
}

void ColumnJumpAction::OnEnabled() {
    under_.Stop();
    under_ = StartRoutine(CoUnder());
}

void ColumnJumpAction::OnDisabled() { StopUnder(); }

Routine ColumnJumpAction::CoUnder() {
    co_await WaitSeconds(0.5f);
    foam_->SetActive(true);
    light_->SetActive(true);
    Tween::Fade(*foam_->Get<ui::Image>(), 1.f, 0.4f).From(0.f);
    Tween::Scale(*foam_, Vec3(1.08f, 1.12f, 1.f), 1.3f)
        .From(1.f)
        .Ease(Ease::InOutSine)
        .Loops(Tween::kForever, Loop::Yoyo);
    Tween::Fade(*light_->Get<ui::Image>(), 0.35f, 1.7f)
        .From(0.9f)
        .Ease(Ease::InOutSine)
        .Loops(Tween::kForever, Loop::Yoyo);
}

void ColumnJumpAction::StopUnder() {
    under_.Stop();
    Tween::KillAll(*foam_);
    Tween::KillAll(*foam_->Get<ui::Image>());
    Tween::KillAll(*light_->Get<ui::Image>());
    foam_->SetActive(false);
    light_->SetActive(false);
}

Vec2 ColumnJumpAction::Target() const {
    // The middle of the top, where the feet stand.
    const float top = GetNode().GetSize().y * (index_ == 0 ? 0.02f : 0.27f);
    return home_ + Vec2(0, top + kAvatarSize * 0.4f * scale_);
}

float ColumnJumpAction::GetScaleBullet() const { return kScaleBullet[index_]; }
float ColumnJumpAction::GetTimeGun() const { return kTimeGun[index_]; }
Vec2 ColumnJumpAction::GetUpRightBullet() const { return kUpRightBullet[index_]; }

void ColumnJumpAction::Idle() {
    appear_.Stop();
    disappear_.Stop();
    push_.Kill();
    Tween::KillAll(*body_);
    body_->SetLocalScale(1.f);
    body_->SetLocalEuler(Vec3(0));
    fxDown_->SetActive(false);
    spray_->Emitter().Stop();
    // Switched on, it starts the effects under it; already on after a break, it starts them again.
    if (GetNode().IsActive() && !foam_->IsActive()) {
        under_.Stop();
        under_ = StartRoutine(CoUnder());
    }
    GetNode().SetActive(true);
}

void ColumnJumpAction::Appear() {
    if (index_ == 0) return;
    Idle();
    appear_ = StartRoutine(CoAppear());
}

Routine ColumnJumpAction::CoAppear() {
    // Out of the sea from its foot, overshooting a little, with spray about it; then at rest.
    body_->SetLocalScale(Vec3(0.7f, 0.f, 1.f));
    spray_->Play();
    Tween::Scale(*body_, Vec3(1.f), 1.3f).Ease(Ease::OutBack);
    co_await WaitSeconds(1.3f);
    spray_->Emitter().Stop();
    push_ = Tween::PunchScale(*body_, Vec3(0.05f, -0.05f, 0), 0.6f, 2, 1);
    co_await WaitSeconds(kAppearSeconds - 1.3f);
    push_.Kill();
    body_->SetLocalScale(1.f);
}

void ColumnJumpAction::Disappear() {
    if (index_ == 0) return;
    disappear_.Stop();
    disappear_ = StartRoutine(CoDisappear());
}

Routine ColumnJumpAction::CoDisappear() {
    // The closing plays at twice its pace, and the column is gone once the spray has settled.
    constexpr float kPace = 2;
    StopUnder();
    fxDown_->SetActive(true);
    fxDown_->SetLocalScale(0.3f);
    Tween::Scale(*fxDown_, 1.f, 0.4f).Ease(Ease::OutBack);
    Tween::Fade(*fxDown_->GetInChildren<ui::Image>(), 0.f, 1.6f).From(1.f).Delay(0.8f);
    spray_->Play();
    co_await Tween::ShakeRotation(*body_, Vec3(0, 0, 5), 1.f / kPace, 14);
    Tween::Scale(*body_, Vec3(0.8f, 0.f, 1.f), 2.2f / kPace).Ease(Ease::InQuad);
    co_await WaitSeconds(kDisappearSeconds - 1.f / kPace);
    spray_->Emitter().Stop();
    fxDown_->SetActive(false);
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

    tower_ = &ui::AddNode(root, "Tower").Size(1080, 1500).At(kTowerAt);
    chest_ = &ui::AddNode(*tower_, "Chest").Size(220).At(kChestAt);
    kit::Halo(*chest_, 300);
    kit::Picture(*chest_, Sprite("last_jump/chest"), 190);
    for (int i = PopupLastJump::kColumns - 1; i >= 0; --i)
        columns_[i] = &ColumnJumpAction::AddTo(*tower_, i, kColumnAt[i], kColumnScale[i]);
    // Nearer than the island, so drawn over it.
    columnBase_ = &ui::AddNode(*tower_, "Column_Base").Size(kRaftSize).At(kRaftAt);
    ui::AddImage(*columnBase_, Sprite("last_jump/raft")).Stretch();
    ui::AddImage(*tower_, Sprite("last_jump/cannon_rock")).Size(kCannonSize).At(kCannonAt);
    cannon_ = &ui::AddNode(*tower_, "Cannon")
                   .Size(kCannonSize)
                   .Pivot(kAxle)
                   .At(kCannonAt + (kAxle - Vec2(0.5f)) * kCannonSize);
    ui::AddImage(*cannon_, Sprite("last_jump/cannon")).Stretch();
    tag_ = &ui::AddNode(*tower_, "Tag").Size(200, 150).At(kTagAt);
    ui::AddImage(*tag_, Sprite("last_jump/tag")).Stretch();
    tLevel_ = &kit::Label(*tag_, "0/7", 50).Size(150, 64).At(0, -18);
    // A point at the tower's centre, so that the drop-outs keep the tower's frame under whichever column holds them.
    gAvatarClone_ = &ui::AddNode(*tower_, "Drop-outs").Size(0);
    // Those behind first, so that the front row is drawn over them.
    for (int id = kShownOpponents - 1; id >= 0; --id)
        opponentsAvatar_[id] = &AvatarJumpAction::AddTo(*tower_, kAvatarSize * 0.85f);
    myAvatar_ = &AvatarJumpAction::AddTo(*tower_, kAvatarSize);
    kit::Picture(myAvatar_->GetNode(), Icon::Star, 40).At(0, kAvatarSize * 0.62f);
    fxShot_ = &ui::AddImage(*tower_, Sprite("last_jump/flash")).Size(130).At(kMuzzle).GetNode();
    fxShot_->SetActive(false);
    shotSmoke_ = &ui::AddParticles(*tower_, ShotSmoke());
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
    if (tower_) tower_->SetLocalScale(TowerScale(GetNode().Height()));
}

float PopupLastJump::BaseTop(float height) {
    return kTowerAt.y + (kColumnAt[0].y + kBaseSize.y / 2) * TowerScale(height);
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
        PlaceAll(BaseStart(), 1.f);
        sequence_ = GlobalHost().StartRoutine(IEPrepare());
    }
    SetUI();
    if (!shownOnce_) {
        shownOnce_ = true;
        FirstShowing();
    } else if (from_ == From::WinLose && level_ >= WrapperLastJump::kTop) {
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
    const bool fresh =
        level_ == 0 && userLess_ == WrapperLastJump::kOpponents + 1 && WrapperLastJump::GetLastJumpIntro() == 0;
    if (fresh && from_ == From::Start) {
        PlaceAll(BaseStart(), 1.f);
        HideColumns(1, kColumns - 1);
        PopupIntroLastJump::Show();
        return;
    }
    // From the bubble the top is only shown: its prize is paid on the way home from the next level.
    switch (from_) {
        case From::Bubble:
            level_ = std::max(level_, 0);
            if (level_ == 0) {
                PlaceAll(BaseStart(), 1.f);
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

Vec2 PopupLastJump::BaseStart() const { return columnBase_->AnchoredPosition() + Vec2(0, kRaftSize.y * 0.12f); }

void PopupLastJump::HideColumns(int from, int to) {
    for (int i = std::max(from, 1); i <= std::min(to, kColumns - 1); ++i) Column(i).GetNode().SetActive(false);
}

void PopupLastJump::ResetTower() {
    gAvatarClone_->SetParent(*tower_, Keep::LocalPose);
    gAvatarClone_->SetAnchoredPosition(Vec2(0));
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
    // The cannon settles; the tag sways on its string and bobs, each move begun before the last has ended.
    Tween::PunchRotation(*cannon_, Vec3(0, 0, 4), 0.8f, 2, 1);
    tag_->SetAnchoredPosition(kTagAt);
    tag_->SetLocalEuler(Vec3(0));
    Tween::RotateZ(*tag_, 4.f, 1.4f).From(Vec3(0, 0, -4)).Ease(Ease::InOutSine).Loops(Tween::kForever, Loop::Yoyo);
    for (bool up = true;; up = !up) {
        Tween::AnchorMoveY(*tag_, kTagAt.y + (up ? 20.f : -20.f), up ? 4.5f : 5.f).Ease(Ease::OutBack);
        co_await WaitSeconds(0.5f);
    }
}

Routine PopupLastJump::ChestAnim() {
    // A hop of 1.2 s, then still for 5 s.
    while (true) {
        Tween::PunchScale(*chest_, Vec3(0.08f, 0.12f, 0), 1.2f, 3, 1);
        Tween::PunchPosition(*chest_, Vec3(0, 14, 0), 1.2f, 2, 1);
        co_await WaitSeconds(1.2f);
        co_await WaitSeconds(5.f);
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
        co_await WaitSeconds(jumped < 3 ? 0.15f : 0.1f);
    }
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

void PopupLastJump::DropOutsUnder(ColumnJumpAction& column) {
    gAvatarClone_->SetParent(column.GetNode(), Keep::LocalPose);
    gAvatarClone_->SetAnchoredPosition(-column.GetNode().AnchoredPosition());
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
    // "Cannon2" aims low, at the second step below it, from a muzzle of its own.
    const bool low = column.Index() == 2;
    const Vec2 muzzle = low ? kMuzzleLow : kMuzzle;
    cannon_->SetLocalEuler(Vec3(0));
    co_await Tween::RotateZ(*cannon_, low ? kAimLow : kAim, 0.6f).Ease(Ease::InOutSine);
    co_await WaitSeconds(0.5f);
    // Fired.
    Tween::PunchPosition(*cannon_, Vec3(-18, 8, 0), 0.4f, 4, 1);
    Tween::RotateZ(*cannon_, 0.f, 0.5f).Delay(0.4f);
    fxShot_->SetAnchoredPosition(muzzle);
    fxShot_->SetActive(true);
    fxShot_->SetLocalScale(0.3f);
    Tween::Scale(*fxShot_, 1.2f, 0.15f).Ease(Ease::OutBack);
    Tween::Fade(*fxShot_->Get<ui::Image>(), 0.f, 0.3f).From(1.f).Delay(0.12f);
    GetNode().After(WaitSeconds(0.45f), [flash = Handle<Node>(*fxShot_)] {
        if (flash) flash->SetActive(false);
    });
    shotSmoke_->GetNode().SetAnchoredPosition(muzzle);
    shotSmoke_->Play();
    SoundManager::Play(SoundNames::kCannonFire);
    StartRoutine(BallFlight(column, target, std::move(fallers)));
    const float flight = column.GetTimeGun();
    GetNode().After(WaitSeconds(std::max(flight - 0.5f, 0.f)), [] { SoundManager::Play(SoundNames::kWaterBreak); });
}

Routine PopupLastJump::BallFlight(ColumnJumpAction& column, Vec2 target, std::vector<AvatarJumpAction*> fallers) {
    const Handle<ColumnJumpAction> hit(column);
    const float flight = column.GetTimeGun();
    const Vec2 bend = column.GetUpRightBullet();
    bullet_->SetActive(true);
    bullet_->SetAnchoredPosition(column.Index() == 2 ? kMuzzleLow : kMuzzle);
    bullet_->SetLocalScale(1.f);
    Tween::Scale(*bullet_, column.GetScaleBullet(), flight);
    co_await Bezier(*bullet_, target, Vec2(bend.y, bend.x), flight).Ease(Ease::InSine);
    if (hit) hit->SoftPush();
    impact_->SetAnchoredPosition(bullet_->AnchoredPosition());
    impact_->SetActive(true);
    impact_->SetLocalScale(0.3f);
    Tween::Scale(*impact_, 1.f, 0.3f).Ease(Ease::OutBack);
    GetNode().After(WaitSeconds(0.6f), [impact = Handle<Node>(*impact_)] {
        if (impact) impact->SetActive(false);
    });
    StartRoutine(Fall(std::move(fallers)));
    bullet_->SetActive(false);
    bullet_->SetLocalScale(1.f);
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
    DropOutsUnder(from);
    co_await JumpAll(Column(step), true, 0);
    co_await Shot(from, from.Target(), std::move(fallers));
    co_await WaitSeconds(2.f);
    from.Disappear();
}

Routine PopupLastJump::IEWin() {
    std::optional<InputLock> inputOff(std::in_place);
    ColumnJumpAction& from = Column(WrapperLastJump::kTop - 1);
    ColumnJumpAction& top = Column(WrapperLastJump::kTop);
    DropOutsUnder(from);
    std::array<AvatarJumpAction*, kShownOpponents> shuffled = opponentsAvatar_;
    CosmeticRandom().Shuffle(shuffled);
    std::vector<AvatarJumpAction*> fallers(shuffled.begin(), shuffled.begin() + 3);
    // The three left behind stay; the player and five others reach the top.
    SoundManager::Play(SoundNames::kJumpIn);
    myAvatar_->Jump(top, top.GetScaleAvatar());
    co_await WaitSeconds(0.25f);
    for (int i = 3; i < kShownOpponents; ++i) {
        shuffled[i]->Jump(top, top.GetScaleAvatar());
        co_await WaitSeconds(i < 5 ? 0.15f : 0.1f);
    }
    co_await Shot(from, from.Target(), std::move(fallers));
    co_await WaitSeconds(2.f);
    from.Disappear();
    co_await WaitSeconds(2.f);
    SoundManager::Instance().StopMusic();
    musicStopped_ = true;
    SoundManager::Play(SoundKey::WinGame);
    inputOff.reset();
    co_await WaitSeconds(1.f);
    // The prize's popup closes the tower with it, so it does what the tower was to do on closing.
    PopupWinLastJump::Get().SetOnBack(std::exchange(onBack, {})).ShowPopup();
}

Routine PopupLastJump::IELose() {
    std::optional<InputLock> inputOff(std::in_place);
    WrapperLastJump* event = Event();
    const int before = std::clamp(event ? event->LevelCacheBeforeLose : 0, 0, WrapperLastJump::kTop - 1);
    ColumnJumpAction& standing = Column(before);
    std::vector<AvatarJumpAction*> fallers = DropOuts({3, 1}, standing);
    // With the column they stand on, which is shot: the one before it is already hidden from the second step on.
    DropOutsUnder(standing);
    fallers.insert(fallers.begin(), myAvatar_);
    co_await JumpAll(Column(before + 1), false, 0);
    // Settled as the cannon aims: the climb starts over, or the day is over.
    if (WrapperLastJump* settling = Event()) settling->LoseState();
    co_await Shot(standing, standing.Target(), std::move(fallers));
    co_await WaitSeconds(2.f);
    standing.Disappear();
    co_await WaitSeconds(2.f);
    SoundManager::Instance().StopMusic();
    musicStopped_ = true;
    SoundManager::Play(SoundKey::LoseGame);
    inputOff.reset();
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
