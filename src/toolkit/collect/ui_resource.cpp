/*
 * Keeps a counter's real value apart from the number on show. The value methods change
 * currentAmount at once and set delta; the Do methods then bring the text up to date, starting
 * their counts from cacheAmount. For a collected reward, UICollectEffect flies the icons and the
 * first arrival starts the count. Counts may overlap, and countsBegun_ lets only the latest write
 * the text.
 */
#include "toolkit/collect/ui_resource.h"

#include "engine/ui/group.h"
#include "toolkit/collect/ui_collect_effect.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop::inline KivVesparToolkit {
namespace {

constexpr int kMostIcons = 10;
constexpr float kIconGapSeconds = 0.1f;
constexpr float kCountSeconds = 0.3f, kCountSecondsPerIcon = 0.06f;
constexpr float kLingerSeconds = 0.5f;
constexpr float kSwellScale = 1.2f, kSwellSeconds = 0.3f;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

UIResource& UIResource::MoreValue(int more) {
    // A loss sends icons too: -4 gives 4, and -25 gives 10.
    delta = std::min(std::abs(more), kMostIcons);
    currentAmount += more;
    return *this;
}

UIResource& UIResource::ReplaceValue(int newValue) {
    // A lower value makes delta negative. From 100 to 60 it is -40, which DoCollectAnim turns into
    // one icon and a count of 0 s.
    delta = std::min(newValue - currentAmount, kMostIcons);
    currentAmount = newValue;
    return *this;
}

UIResource& UIResource::MultiValue(float coEff) {
    const auto amount = static_cast<float>(currentAmount);
    // Both casts drop the fraction: 15 times 1.5 gives a delta of 7 and an amount of 22.
    delta = static_cast<int>(std::min<float>(amount * coEff - amount, kMostIcons));
    currentAmount = static_cast<int>(amount * coEff);
    return *this;
}

void UIResource::DoImmediately() {
    // Silences a count still running, whose next step would otherwise overwrite this text.
    ++countsBegun_;
    textResource->SetText(FormatNumber(currentAmount));
    cacheAmount = currentAmount;
}

void UIResource::DoAnim(float timeDuration, Action callback) {
    Tween::Sequence(this)
        .Append(Count(cacheAmount, currentAmount, timeDuration))
        .Call(Bind([this] { cacheAmount = currentAmount; }))
        .Interval(kLingerSeconds)
        .Call(std::move(callback));
}

void UIResource::DoAnimForceValue(int forceValue, Action callback) {
    const Tween swell = Tween::Scale(textResource->GetNode(), kSwellScale, kSwellSeconds);
    // cacheAmount takes the new number at once, so a count begun during this one starts from where
    // this one will end.
    Tween::Sequence(this)
        .Append(swell)
        .Join(Count(std::exchange(cacheAmount, forceValue), forceValue, durationDOText))
        .Call(std::move(callback))
        .Append(Tween::Scale(textResource->GetNode(), 1.f, kSwellSeconds));
}

void UIResource::DoCollectAnim(Node& reward, Action callback) {
    UICollectEffect::Instance().DoCollect(reward, *iconResource, Bind([this, callback, amount = currentAmount] {
                                              callback();
                                              DoAnimForceValue(amount);
                                          }));
}

void UIResource::DoCollectAnim(Vec3 start, float scaleIcon, Action callback) {
    // 4 icons count for 0.54 s and 10 for 0.9 s, which is also the time between the first and the
    // last of 10 take-offs.
    durationDOText = std::max(static_cast<float>(delta) * kCountSecondsPerIcon + kCountSeconds, 0.f);
    // The amount is fixed at launch, so a change made while the icons fly waits for its own
    // animation.
    Action onArrival = Bind([this, callback, amount = currentAmount] {
        DoAnimForceValue(amount, callback);
        PlaySFX();
    });
    for (int i = 0; i < std::max(delta, 1); ++i) {
        const float delay = static_cast<float>(i) * kIconGapSeconds;
        UICollectEffect::Instance().DoCollect(start, *iconResource, onArrival, delay, scaleIcon);
        // Only the first icon carries the count and the callback; the later ones just play the
        // sound.
        onArrival = Bind(&UIResource::PlaySFX);
    }
}

void UIResource::PlaySFX() {
    if (!keySFX.empty()) SoundManager::Play(keySFX);
}

void UIResource::DoFade(float endValue, float delay) {
    auto* canvasGroup = GetNode().Get<ui::Group>();
    if (!canvasGroup) return;
    // Ends a fade still under way, so that two do not drive the same alpha.
    Tween::CompleteAll(canvasGroup);
    Tween::Fade(canvasGroup, endValue, kFadeSeconds).Delay(delay);
}

Tween UIResource::Count(int from, int to, float seconds) {
    // A slow count must not write its stale number over a later one.
    return Tween::Value(this, from, to, seconds, [this, count = ++countsBegun_](int shown) {
        // An outdated count only stops writing. Its tween runs on to the end, so the callbacks
        // queued behind it in a sequence still come.
        if (count == countsBegun_) textResource->SetText(FormatNumber(shown));
    });
}

}  // namespace lanehop::inline KivVesparToolkit
