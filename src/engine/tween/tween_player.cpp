#include "engine/tween/tween_player.h"

#include "engine/base/immortal.h"
#include "engine/base/time.h"

namespace lanehop {
namespace {

/// After a stall, real-time tweens go on from where they were, as those on game time do.
constexpr float kLongestRealStep = 0.1f;

struct Running {
    std::vector<std::shared_ptr<detail::Timeline>> timelines;
};

auto& Timelines() { return Immortal<Running>().timelines; }

}  // namespace

Tween TweenPlayer::Start(std::optional<Tween::Target> subject, std::unique_ptr<detail::Motion> motion, float seconds) {
    return Tween(Timelines().emplace_back(std::make_shared<detail::Timeline>(subject, std::move(motion), seconds)));
}

std::vector<Tween> TweenPlayer::Select(const std::function<bool(const detail::Timeline&)>& test) {
    std::vector<Tween> selected;
    for (const auto& timeline : Timelines())
        if (!timeline->isMember && timeline->IsActive() && test(*timeline)) selected.push_back(Tween(timeline));
    return selected;
}

void TweenPlayer::Step() {
    auto& timelines = Timelines();
    const float realDelta = std::min(Time::RealDelta(), kLongestRealStep);
    // Tweens made during the pass are appended, and take their first step in the next one.
    for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
        detail::Timeline& timeline = *timelines[i];
        if (timeline.isMember || timeline.paused) continue;
        const float delta = (timeline.unscaled ? realDelta : Time::Delta()) * timeline.timeScale;
        if (delta > 0) timeline.Advance(delta);
    }

    // Captures are let go last, because their destructors may make tweens.
    std::vector<std::shared_ptr<detail::Timeline>> ended;
    std::erase_if(timelines, [&](const auto& timeline) {
        if (timeline->isMember) return true;
        if (!timeline->IsActive()) ended.push_back(timeline);
        return !timeline->IsActive();
    });
    for (const auto& timeline : ended) timeline->Release();
}

void TweenPlayer::KillAll() {
    for (const auto& timeline : std::exchange(Timelines(), {})) timeline->Release();
}

}  // namespace lanehop
