/*
 * Spawns icons, coins and texts from pools, moves them with tweens, and gives them back when they
 * are done. Launch and the flight with an amount both end in HopAndFly, whose completion runs the
 * callback and then has Welcome sparkle and bounce the target. Coins and floating amounts are
 * routines instead, because their steps wait for one another. Targets are held as handles while
 * something is in the air, since they may be destroyed before it lands. Flying icons and amounts
 * go above the popups; coins and plain texts stay on this object's own node.
 */
#include "toolkit/collect/ui_collect_effect.h"

#include "engine/base/random.h"
#include "engine/ui/group.h"
#include "engine/ui/particles.h"
#include "toolkit/collect/collect_prefabs.h"
#include "toolkit/extensions/transform_extension.h"
#include "toolkit/kit/gauges.h"
#include "toolkit/popup/popup_ui_manager.h"

namespace lanehop::inline KivVesparToolkit {
namespace {

constexpr Vec2 kIconScatter{25, 25};
constexpr float kHopHeight = 30, kLongestHopSeconds = 0.4f;
constexpr float kTakeOffSeconds = 0.3f;
constexpr float kResizeAfterSeconds = 0.4f;  // into the flight
constexpr float kBigBounce = 0.3f, kSmallBounce = 0.1f, kBounceSeconds = 0.15f;

constexpr Vec2 kCoinScatter{50, 20};
constexpr float kCoinStartScale = 0.7f, kCoinAppearSeconds = 0.5f;
constexpr float kCoinTakeOffSeconds = 0.1f, kCoinFlightSeconds = 1.2f;
constexpr float kCoinSparkleScale = 20;

constexpr float kRiseHeight = 70, kRiseSeconds = 1.2f, kFloatFadeSeconds = 0.2f;
constexpr float kSparkleGapSeconds = 0.2f;

// Shifts x and y by up to `reach` either way and keeps z, so that icons launched from one point do
// not cover each other exactly.
Vec3 Scatter(Vec3 point, Vec2 reach) {
    point.x += CosmeticRandom().Range(-reach.x, reach.x);
    point.y += CosmeticRandom().Range(-reach.y, reach.y);
    return point;
}

template <class T>
T& SpawnAt(const Prefab& prefab, Node& parent, Vec3 position, float scale) {
    T& icon = Pool::Named(Pool::kIcon).Spawn<T>(prefab, parent).Scaled(scale);
    icon.GetNode().SetPosition(position);
    return icon;
}

Node& AbovePopups() { return PopupUIManager::Instance().StackPopupTrans(); }

kit::AmountView& SpawnAmount(Vec3 position, float scale, Sprite picture, std::string text) {
    auto& view = SpawnAt<kit::AmountView>(CollectPrefabs::kIconWithText, AbovePopups(), position, scale);
    view.icon->Shown(static_cast<bool>(picture)).SetSprite(picture);
    view.SetText(std::move(text));
    // RiseAndFade gives its view back with alpha 0, so a reused one would fly unseen without this.
    view.GetNode().GetOrAdd<ui::Group>().SetAlpha(1);
    return view;
}

void Bounce(Node& target, float amount) {
    constexpr int kVibrato = 3;
    // Icons can land 0.1 s apart while a bounce lasts 0.15 s. Finishing the running punch first
    // brings the target back to its resting scale; otherwise the next punch would start from a
    // swollen one.
    Tween::CompleteAll(target);
    Tween::PunchScale(target, Vec3(amount), kBounceSeconds, kVibrato, 0).Ease(Ease::InOutElastic);
}

// Both delayed tweens start together, and the label stays invisible until then. With a delay of
// 0.5 s it fades in until 0.7 s, rises until 1.7 s and is gone at 1.9 s.
Routine RiseAndFade(ui::Node& label, float delay) {
    auto& group = label.GetOrAdd<ui::Group>();
    group.SetAlpha(0);
    Tween::Fade(group, 1, kFloatFadeSeconds).Delay(delay);
    co_await Tween::LocalMoveY(label, kRiseHeight, kRiseSeconds).Relative().Delay(delay);
    co_await Tween::Fade(group, 0, kFloatFadeSeconds);
    Pool::Despawn(label);
}

}  // namespace

void UICollectEffect::DoCollect(Vec3 start, ui::Image& target, Action callback, float delay, float scaleIcon,
                                float tweenDuration, Ease easing, Sprite collectIcon) {
    Launch(start, target, std::move(callback), delay, scaleIcon, tweenDuration, easing, collectIcon);
}

void UICollectEffect::DoCollectFromToScale(Vec3 start, ui::Image& target, Action callback, float delay, float fromScale,
                                           float toScale, float tweenDuration, Ease easing, Sprite collectIcon) {
    ui::Node& icon = Launch(start, target, std::move(callback), delay, fromScale, tweenDuration, easing, collectIcon);
    // Timed to end with the flight. With no delay and the usual 0.7 s, the icon takes off at 0.3
    // s, starts to resize at 0.7 s, and both end at 1.0 s.
    Tween::Scale(icon, toScale, std::max(tweenDuration - kResizeAfterSeconds, 0.f))
        .Delay(delay + kTakeOffSeconds + kResizeAfterSeconds)
        .Ease(Ease::Linear);
}

void UICollectEffect::DoCollect(Node& start, ui::Image& target, Action callback) {
    // The node belongs to the caller, so it is not given back to a pool on arrival.
    Tween::Move(start, target.GetNode().Position(), kFlightSeconds)
        .Ease(Ease::InBack)
        .OnComplete(Bind([this, callback, target = Handle<Node>(target.GetNode())] {
            callback();
            Welcome(target, kBigBounce);
        }));
}

void UICollectEffect::DoCollect(const ui::Image& start, Node& target, std::string amount, Action callback, float delay,
                                float scaleIcon, float duration) {
    auto& icon = SpawnAmount(start.GetNode().Position(), scaleIcon, start.GetSprite(), std::move(amount));
    HopAndFly(icon, target, std::move(callback), delay, duration, kSmallBounce).Ease(Ease::InBack);
}

void UICollectEffect::DoCollectGold(Vec3 start, Node& target, float delay, Action callback) {
    StartRoutine(CoCollectGold(start, target, delay, std::move(callback)));
}

void UICollectEffect::DoFloatAmount(Vec3 start, const std::string& amount, Sprite sprite, float delay, float scale) {
    StartRoutine(RiseAndFade(SpawnAmount(start, scale, sprite, "+" + amount), delay));
}

void UICollectEffect::DoFloatText(Vec3 start, std::string amount) {
    auto& label = SpawnAt<ui::Text>(CollectPrefabs::kText, GetNode(), start, 1);
    label.SetText(std::move(amount));
    StartRoutine(RiseAndFade(label, 0));
}

void UICollectEffect::GetEffectAndPlay(const Prefab& effect, Node* parent, Vec3 localPosition, float scale) {
    if (const Handle<Node> target = parent) {
        // The limit goes by parent, whatever the effect: for arrivals at 0, 0.1 and 0.3 s, the
        // second shows no sparkles.
        if (std::ranges::count(justSparkled_, target) > 0) return;
        justSparkled_.push_back(target);
        // Each entry removes itself, so the list holds only parents that sparkled in about the
        // last 0.2 s.
        After(WaitSeconds(kSparkleGapSeconds), [this, target] { std::erase(justSparkled_, target); });
    }
    auto& particles = Pool::Named(Pool::kEffect).Spawn<ui::Particles>(effect, parent ? *parent : GetNode());
    // Clears what the last use left on the pooled node. It must come before the position is set,
    // or it would undo it.
    ResetTransform(particles);
    particles.GetNode().SetLocalPosition(localPosition);
    ParticleEmitter& emitter = particles.Emitter();
    // Set on each use, because the same pooled particles serve callers with different scales, such
    // as 15 and 20.
    emitter.scale = scale;
    particles.Play();
    // Waits until the last particle can have died: 0.1 + 0.6 = 0.7 s for the Sparkles prefabs. A
    // looping effect is not given back here.
    if (!emitter.effect.loop) Pool::Despawn(particles.GetNode(), emitter.effect.duration + emitter.effect.life.max);
}

void UICollectEffect::DoEffectCollect(Node& target, Vec3 localPosition, float scale) {
    GetEffectAndPlay(CollectPrefabs::kEffectCollect, &target, localPosition, scale);
}

void UICollectEffect::DoEffectButtonPlay(Node& target, Vec3 localPosition) {
    GetEffectAndPlay(CollectPrefabs::kEffectCollectPlayButton, &target, localPosition, kSparkleScale);
}

Node& UICollectEffect::SpawnIcon(const Prefab& prefab, Node& parent, Vec3 localPosition) {
    Node& icon = Pool::Named(Pool::kGeneral).Spawn(prefab, parent);
    icon.SetLocalPosition(localPosition);
    return icon;
}

ui::Node& UICollectEffect::Launch(Vec3 start, ui::Image& target, Action callback, float delay, float scale,
                                  float seconds, Ease easing, Sprite picture) {
    auto& icon = SpawnAt<ui::Image>(CollectPrefabs::kIcon, AbovePopups(), Scatter(start, kIconScatter), scale);
    icon.SetSprite(picture ? picture : target.GetSprite());
    // HopAndFly returns the flight, not the hop, so the caller's easing shapes the flight alone.
    HopAndFly(icon, target, std::move(callback), delay, seconds, kBigBounce).Ease(easing);
    return icon;
}

Tween UICollectEffect::HopAndFly(Node& icon, Node& target, Action callback, float delay, float seconds, float bounce) {
    // The hop starts at once, even when the flight is delayed. Its random length keeps a group of
    // icons from hopping in step.
    Tween::PunchPosition(icon, kUp * kHopHeight, CosmeticRandom().Range(0.f, kLongestHopSeconds))
        .Ease(Ease::InOutElastic);
    // The target's position is read now, at launch, so a target that moves in the meantime is not
    // followed.
    return Tween::Move(icon, target.Position(), seconds)
        .Delay(delay + kTakeOffSeconds)
        .OnComplete(Bind([this, callback, bounce, icon = Handle(icon), target = Handle(target)] {
            // The callback comes first and may itself destroy the target; Welcome tests the handle
            // only after that.
            Guarded("a collected icon's arrival", callback);
            Pool::Despawn(icon);
            Welcome(target, bounce);
        }));
}

void UICollectEffect::Welcome(Handle<Node> target, float bounce) {
    if (!target) return;
    DoEffectCollect(*target);
    Bounce(*target, bounce);
}

// The target comes as a handle and the rest by value, because the routine outlives the call that
// started it.
Routine UICollectEffect::CoCollectGold(Vec3 start, Handle<Node> target, float delay, Action callback) {
    ui::Node& coin = SpawnAt<ui::Image>(CollectPrefabs::kGold, GetNode(), Scatter({start.x, start.y, 0}, kCoinScatter),
                                        kCoinStartScale);
    coin.SetAsFirstSibling();
    // Neither tween is awaited: with no delay the coin takes off at 0.1 s while it is still
    // growing and fading in, until 0.5 s.
    Tween::Fade(coin.Get<ui::Group>(), 1, kCoinAppearSeconds).From(0.f);
    Tween::Scale(coin, 1.f, kCoinAppearSeconds);
    co_await WaitSeconds(delay + kCoinTakeOffSeconds);

    // The target can go during either wait, so it is tested before the flight and again after it.
    // If it has gone before take-off, the coin skips the flight, but is still given back and the
    // callback still runs.
    if (target) co_await Tween::Move(coin, target->Position(), kCoinFlightSeconds).Ease(Ease::InBack);
    if (target) {
        Bounce(*target, kSmallBounce);
        GetEffectAndPlay(CollectPrefabs::kEffectCollectGold, target.Get(), Vec3(0), kCoinSparkleScale);
    }
    Pool::Despawn(coin);
    callback();
}

}  // namespace lanehop::inline KivVesparToolkit
