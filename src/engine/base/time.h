// The one source of time. Game logic never asks the system clock, so a driver can run it on a virtual one.
#pragma once

#include <cstdint>

namespace lanehop {

/// Frame time, in seconds. Main thread only.
namespace Time {

/// Game time: follows the time scale, and a long frame counts as a short one so that nothing jumps.
float Delta();
double Now();
/// Real time: goes on while the game is paused.
float RealDelta();
double RealNow();
/// Frames begun since the start.
std::int64_t Frame();

float Scale();
void SetScale(float scale);

/// Begins a frame. Called by the frame loop.
void Advance(double realSeconds);

}  // namespace Time

/// The device's calendar clock. Safe to read from any thread.
namespace WallClock {

/// Since 1970-01-01 00:00 UTC.
std::int64_t NowMilliseconds();
std::int64_t NowSeconds();

/// From now on the clock stands at this moment and moves only with frames and Skip.
void UseVirtual(std::int64_t nowMilliseconds);
bool IsVirtual();
/// Moves the clock, real or virtual, as if the app had been away that long.
void Skip(double seconds);

}  // namespace WallClock

}  // namespace lanehop
