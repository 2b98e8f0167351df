/*
 * Keeps two separate clocks. Frame time changes only in Advance, so game code asking twice within
 * a frame gets the same answer. The calendar clock is an atomic offset added to the system clock,
 * or to zero once it is virtual, and Advance then moves it along with the frames.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace lanehop {
namespace {

constexpr double kLongestGameStep = 0.1;

struct {
    double delta = 0, now = 0, realDelta = 0, realNow = 0;
    float scale = 1;
    std::int64_t frame = 0;
} frameTime;

std::atomic<bool> wallIsVirtual = false;
std::atomic<std::int64_t> wallOffsetMicroseconds = 0;  // from the system clock, or from 1970 when virtual

}  // namespace

float Time::Delta() { return static_cast<float>(frameTime.delta); }
double Time::Now() { return frameTime.now; }
float Time::RealDelta() { return static_cast<float>(frameTime.realDelta); }
double Time::RealNow() { return frameTime.realNow; }
std::int64_t Time::Frame() { return frameTime.frame; }
float Time::Scale() { return frameTime.scale; }
void Time::SetScale(float scale) { frameTime.scale = std::max(scale, 0.f); }

void Time::Advance(double realSeconds) {
    ++frameTime.frame;
    frameTime.realDelta = realSeconds;
    frameTime.realNow += realSeconds;
    // The cap comes before the scale: a frame of 0.5 s at scale 2 gives a delta of 0.1 * 2 = 0.2,
    // while realDelta stays 0.5.
    frameTime.delta = std::min(realSeconds, kLongestGameStep) * frameTime.scale;
    frameTime.now += frameTime.delta;
    if (wallIsVirtual) WallClock::Skip(realSeconds);
}

std::int64_t WallClock::NowMilliseconds() {
    using namespace std::chrono;
    const auto system = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return ((wallIsVirtual ? 0 : system) + wallOffsetMicroseconds) / 1000;
}

std::int64_t WallClock::NowSeconds() { return NowMilliseconds() / 1000; }

void WallClock::UseVirtual(std::int64_t nowMilliseconds) {
    wallOffsetMicroseconds = nowMilliseconds * 1000;
    wallIsVirtual = true;
}

bool WallClock::IsVirtual() { return wallIsVirtual; }

// Microseconds keep short frames from losing time: 1/60 s adds 16667, where whole milliseconds
// would drift.
void WallClock::Skip(double seconds) { wallOffsetMicroseconds += std::llround(seconds * 1e6); }

}  // namespace lanehop
