/*
 * Runs the lucky wheel popup, where the result of a spin is known before the wheel moves.
 * SpendSpin gives the index, DoSpin turns the wheel to it, and the wheel's own events then switch
 * the effects and float a copy of the prize. isSpinning_ is set from DoSpin until just before that
 * float, and meanwhile further spins and the back action are ignored. rewards_ runs in step with
 * the wheel's sectors, so one index serves the weight, the prize widget and the stop.
 */
#include "events/progress/lucky_wheel/popup_lucky_wheel.h"

#include <fmt/format.h>

#include "ads/ads_manager.h"
#include "common_ui/ads/popup_ads.h"
#include "engine/scene/pool.h"
#include "engine/tween/tween.h"
#include "toolkit/kit/sparks.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kWheelSize = 760;
constexpr float kPrizeScale = 0.7f;
constexpr float kClaimWaitSeconds = 0.5f;
/// Where the floating copy of a prize starts, above its place on the wheel.
constexpr Vec3 kFloatOffset{0, 50, 0};

WrapperLuckyWheel* Wheel() { return GameDataCenter::Get<WrapperLuckyWheel>(); }

/// Sparks that rise off the pointer: a few while the wheel waits, a stream while it turns.
ParticleEffect ArrowSparks(float rate, float speed) {
    // Speeds run from half the given value up to it: the waiting sparks, called with 60, move at
    // 30 to 60, and the turning ones, with 220, at 110 to 220.
    return {.sprites = {Sprite("particles/sparkle"), Sprite("particles/star")},
            .colors = {kit::kGold, kWhite},
            .loop = true,
            .rate = rate,
            .radius = 30,
            .spread = 60,
            .planar = true,
            .speed = {speed * 0.5f, speed},
            .life = {0.4f, 0.8f},
            .size = {18, 40},
            .sizeOverLife = {0.5f, 1, 0},
            .spin = {-180, 180}};
}

/// Glints that come and go around the rim while the wheel waits.
ParticleEffect RimGlints(float reach) {
    return {.sprites = {Sprite("particles/sparkle")},
            .colors = {kWhite, kit::kGold},
            .loop = true,
            .rate = 9,
            .box = {reach, reach, 0},
            .planar = true,
            .speed = {0, 10},
            .life = {0.6f, 1.2f},
            .size = {24, 48},
            .sizeOverLife = {0, 1, 0}};
}

// The node is switched on before the emitter plays, because the popup hides some effects by
// switching their node off.
void Start(ui::Particles& effect) {
    effect.GetNode().SetActive(true);
    effect.Emitter().Play();
}

/// Gold shows as a heap that grows with the amount.
int GoldHeapSize(int amount) {
    switch (amount) {
        case 80: return 2;
        case 400: return 4;
        case 1000: return 7;
        default: return 0;
    }
}

}  // namespace

void UIRewardLuckyWheel::InitializeRewardLuckyWheel(std::shared_ptr<IReward> reward) {
    if (!reward || reward->Name() != "Gold") {
        Set(std::move(reward));
        if (TextAmount) TextAmount->Align(ui::Center);
        return;
    }
    const int amount = reward->Amount();
    // Passed without a move, unlike above, because the reward's name is still needed for the heap
    // sprite. Set goes first, so that the sprite and the number below are put over what it fills
    // in.
    Set(reward);
    ImageReward->SetSprite(RewardExtensions::SpriteCommon(reward->Name(), GoldHeapSize(amount)));
    // The plain number keeps the place the widget gives it at its foot, not centred as the other prizes are.
    TextAmount->At({0, -kSize / 2 - 10}).Align(ui::Right).Tint(kWhite).SetText(fmt::format("{}", amount));
}

// ---- Layout ----

void PopupLuckyWheel::Build(ui::Node& root) {
    // Closing goes through OnClickBack, so the panel's own close is held back during a spin too.
    auto& panel = kit::Panel(root, "Lucky Wheel", {.onClose = Bind(&PopupLuckyWheel::OnClickBack), .spacing = 24});
    ui::Node& stage = ui::AddNode(panel, "Stage").Size(kit::kInnerWidth, kWheelSize + 40);
    wheelSpinningParticle = &kit::Halo(stage, kWheelSize * 1.12f);
    kit::Spin(*wheelSpinningParticle, 6);
    wheelSpinningParticle->SetActive(false);
    wheel_ = &ui::AddWidget<PrizeWheel>(stage, "Wheel", 8, kWheelSize).At(0, -10);
    wheel_->OnStartGame.Add(Bind(&PopupLuckyWheel::InitData));
    wheel_->OnStartSpin.Add(Bind(&PopupLuckyWheel::OnStartSpin));
    wheel_->OnSpinDone.Add(Bind(&PopupLuckyWheel::OnSpinDone));
    // Widgets are added in sector order, because InitData and IESpinDone find a sector's prize by
    // its index in rewards_.
    for (int i = 0; i < wheel_->Count(); ++i) {
        auto& prize = ui::AddWidget<UIRewardLuckyWheel>(wheel_->Content(i), "Prize");
        prize.Scaled(kPrizeScale);
        rewards_.push_back(&prize);
    }
    // Over the disc, so its glints catch the prizes.
    wheelIdleParticle = &ui::AddParticles(stage, RimGlints(kWheelSize * 0.8f));
    wheelDoneParticle = &ui::AddParticles(stage, kit::StarBurst(36, 420));
    const Vec2 pointer{0, kWheelSize / 2 - 30};
    arrowIdleParticle = &ui::AddParticles(stage, ArrowSparks(3, 60)).At(pointer);
    arrowSpinningParticle = &ui::AddParticles(stage, ArrowSparks(30, 220)).At(pointer);
    arrowSpinningParticle->GetNode().SetActive(false);

    winStreak = &kit::Body(panel, fmt::format(kWinStreakText, 0), 44);
    ui::Node& buttons = ui::AddNode(panel, "Spin").Size(kit::kInnerWidth, 170);
    buttonFree =
        &kit::Button(buttons, "FREE ", kit::Green, Bind(&PopupLuckyWheel::OnSpinFree)).Named("SpinFree").Pulsing();
    buttonAds = &kit::Button(buttons, "SPIN (0)", kit::Blue, Bind(&PopupLuckyWheel::OnSpinAds))
                     .Named("SpinAds")
                     .WithIcon(Icon::Video);
}

// ---- Showing ----

void PopupLuckyWheel::OnEnabled() {
    Popup::OnEnabled();
    isSpinning_ = false;
    Messenger::Subscribe<WrapperLuckyWheel>(Bind(&PopupLuckyWheel::OnWheel));
    RefreshButtons();
    if (const WrapperLuckyWheel* wheel = Wheel())
        winStreak->SetText(fmt::format(kWinStreakText, wheel->WinsTowardFreeSpin()));
}

void PopupLuckyWheel::OnDisabled() {
    Messenger::UnSubscribe<WrapperLuckyWheel>(Bind(&PopupLuckyWheel::OnWheel));
    // A popup hidden in mid-float still has prize copies out of the pool; they go back here, and
    // the emptied list keeps the next showing from touching them.
    for (const Handle<Node>& item : lsItemFloat) Pool::Despawn(item);
    lsItemFloat.clear();
    isSpinning_ = false;
    Popup::OnDisabled();
}

Routine PopupLuckyWheel::OnShowPopup() {
    // Each showing starts with the waiting effects; the turning ones and the burst wait for a spin.
    wheelSpinningParticle->SetActive(false);
    arrowSpinningParticle->GetNode().SetActive(false);
    wheelDoneParticle->GetNode().SetActive(false);
    Start(*wheelIdleParticle);
    Start(*arrowIdleParticle);
    co_return;
}

void PopupLuckyWheel::OnHidePopup() {}

void PopupLuckyWheel::OnClickBack() {
    if (isSpinning_) return;
    BasePopup::OnClickBack();
}

void PopupLuckyWheel::InitData() {
    const WrapperLuckyWheel* wheel = Wheel();
    if (!wheel) return;
    const auto& infos = wheel->RewardInfos();
    // Stops at the shorter of the two counts: a short table leaves the remaining sectors as they
    // are, and a long one does not run past the widgets.
    for (int i = 0; i < wheel_->Count() && i < static_cast<int>(infos.size()); ++i) {
        wheel_->SetProbability(i, static_cast<float>(infos[i].weight));
        rewards_[i]->InitializeRewardLuckyWheel(infos[i].reward);
    }
}

void PopupLuckyWheel::RefreshButtons() {
    const WrapperLuckyWheel* wheel = Wheel();
    const int free = wheel ? wheel->Free() : 0;
    const int ads = wheel ? wheel->Ads() : 0;
    // One button shows at a time, and free spins come first: with 2 free and 1 ad spin only FREE
    // (2) is seen. With none of either, a grey SPIN (0) remains, and a tap on it brings the
    // kNoAdsLeft notice. A missing wheel counts as none of either.
    buttonFree->GetNode().SetActive(free > 0);
    buttonAds->GetNode().SetActive(free <= 0);
    // The way to earn a free spin is news only while there is none to take.
    winStreak->GetNode().SetActive(free <= 0);
    buttonFree->SetText(free == 1 ? "FREE " : fmt::format("FREE ({})", free));
    buttonAds->SetText(fmt::format("SPIN ({})", ads));
    buttonAds->SetTone(ads > 0 ? kit::Blue : kit::Grey);
}

// ---- Spinning ----

void PopupLuckyWheel::OnSpinFree() {
    SoundManager::Play(SoundKey::TapButton);
    WrapperLuckyWheel* wheel = Wheel();
    if (isSpinning_ || !wheel) return;
    if (const auto index = wheel->SpendSpin(WrapperLuckyWheel::SpinKind::Free)) DoSpin(*index);
}

void PopupLuckyWheel::OnSpinAds() {
    SoundManager::Play(SoundKey::TapButton);
    const WrapperLuckyWheel* wheel = Wheel();
    if (isSpinning_ || !wheel) return;
    if (wheel->Ads() <= 0) return NotifierCommon::Show(kNoAdsLeft);
    // Nothing is spent at the tap: the spin is taken in CallBackAds, so opening the ad popup alone
    // costs no spin.
    PopupAds::ShowAndOpenAds(Bind(&PopupLuckyWheel::CallBackAds), {},
                             AdsManager::Placement(AdsManager::AdsWhere::LuckyWheel));
}

void PopupLuckyWheel::CallBackAds() {
    // The wheel and the flag are checked afresh, since either may have changed while the ad popup
    // was up.
    WrapperLuckyWheel* wheel = Wheel();
    if (isSpinning_ || !wheel) return;
    if (const auto index = wheel->SpendSpin(WrapperLuckyWheel::SpinKind::Ads)) DoSpin(*index);
}

void PopupLuckyWheel::DoSpin(int index) {
    // Set before the wheel moves, so that no tap can spend a second spin during the turn. The
    // buttons are refreshed after the spend, so they show what is left while the wheel still
    // turns.
    isSpinning_ = true;
    SoundManager::Play(SoundKey::Pack_Scroll);
    wheel_->SpinTo(index);
    RefreshButtons();
}

void PopupLuckyWheel::OnStartSpin() {
    wheelIdleParticle->Emitter().Stop();
    arrowIdleParticle->Emitter().Stop();
    wheelDoneParticle->Emitter().Stop();
    wheelSpinningParticle->SetActive(true);
    Start(*arrowSpinningParticle);
}

void PopupLuckyWheel::OnSpinDone(int indexReward) { StartRoutine(IESpinDone(indexReward)); }

Routine PopupLuckyWheel::IESpinDone(int indexReward) {
    // The prize was granted when the spin was spent: this only shows it.
    SoundManager::Play(SoundKey::CoinHome);
    co_await WaitSeconds(kClaimWaitSeconds);
    wheelSpinningParticle->SetActive(false);
    arrowSpinningParticle->Emitter().Stop();
    Start(*wheelDoneParticle);
    // Released before the float, not after it, so the player can spin again or close the popup
    // while the prize still rises. Several copies can therefore be in the air at once, and
    // lsItemFloat holds them all.
    isSpinning_ = false;
    RefreshButtons();
    if (indexReward >= 0 && indexReward < static_cast<int>(rewards_.size()))
        co_await DoFloatOneReward(*rewards_[indexReward]);
}

Routine PopupLuckyWheel::DoFloatOneReward(const UIRewardLuckyWheel& reward) {
    if (!reward.RewardData) co_return;
    RewardExtensions::ApplyBenefit(*reward.RewardData);
    // The prize on the wheel stays in place and a pooled copy floats instead. It is listed at
    // once, so that OnDisabled can return it if the popup closes first.
    auto& copy = Pool::Named(Pool::kIcon).Spawn<UIRewardLuckyWheel>(UIRewardLuckyWheel::Template(), GetNode());
    const Handle<Node> node(copy.GetNode());
    lsItemFloat.push_back(node);
    copy.InitializeRewardLuckyWheel(reward.RewardData);
    copy.ImageReward->Size(reward.ImageReward->GetNode().GetSize());
    RewardExtensions::SetPositionFloat(copy.GetNode(), reward.GetNode(), kFloatOffset);
    co_await RewardExtensions::DoFloat(copy.GetNode(), *copy.canvasGroup);
    // Taken off the list before it returns to the pool, so that OnDisabled cannot despawn the same
    // copy again.
    std::erase(lsItemFloat, node);
    Pool::Despawn(node);
}

}  // namespace lanehop
