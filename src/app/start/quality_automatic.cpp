/*
 * Measures the frame rate over short windows and, about once a second, raises or lowers the
 * drawing quality, which starts at its highest.
 */
#include "app/start/quality_automatic.h"

#include "engine/base/time.h"
#include "engine/render/screen.h"

namespace lanehop {
namespace {

constexpr float kWindowSeconds = 0.25f, kDecisionSeconds = 1;
constexpr float kSmoothFps = 55, kSlowFps = 30;
constexpr float kSmoothSecondsToRaise = 2;

}  // namespace

void QualityAutomatic::OnInstanceCreated() { Quality::SetLevel(Quality::kHighest); }

void QualityAutomatic::OnUpdate() {
    const float delta = Time::Delta();
    ++windowFrames_;
    // The first frame past a quarter of a second closes the window: 16 frames in 0.256 s give
    // 62.5. Both counters restart at 0.
    if ((windowSeconds_ += delta) > kWindowSeconds)
        fps_ = std::exchange(windowFrames_, 0) / std::exchange(windowSeconds_, 0);
    smoothSeconds_ = fps_ > kSmoothFps ? smoothSeconds_ + delta : 0;
    if ((sinceDecision_ += delta) > kDecisionSeconds) Decide();
}

void QualityAutomatic::Decide() {
    sinceDecision_ = 0;
    if (Quality::Level() == Quality::kLowest) return;
    if (smoothSeconds_ > kSmoothSecondsToRaise) {
        Quality::Raise();
        smoothSeconds_ = 0;
    }
    if (fps_ < kSlowFps) Quality::SetLevel(Quality::Level() - 2);
}

}  // namespace lanehop
