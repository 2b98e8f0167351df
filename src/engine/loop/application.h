// The frame loop, and the moments at which the system pauses or ends the game. Needs no window.
#pragma once

#include "engine/base/signal.h"

namespace lanehop::Application {

/// One frame of logic: input, starts, updates, routines, tweens, late updates, end-of-frame routines, destruction,
/// scene changes, and last the frame's saves as one transaction. Drawing is a separate step.
void RunFrame(double realSeconds);

/// Told by the window or the driver. Each raises its signal when the state changes. A pause whose frames go on is
/// one that the phone raises for a screen of its own over the game, as a full-screen ad: the loop keeps running and
/// drawing under it.
void SetPaused(bool paused, bool framesGoOn = false);
void SetFocused(bool focused);
bool IsPaused();
/// False only in a pause whose frames stop.
bool RunsFrames();
bool HasFocus();

/// Asks the loop to end after this frame. Safe in a signal handler.
void Quit();
bool IsQuitting();
/// Raises OnQuit, flushes the saves and destroys every scene, routine and tween; then no quit is asked for any more.
void ShutDown();

/// Frames a second that the window aims for.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// A handler that throws is logged, and the later ones still run.
Signal<bool>& OnPause();
Signal<bool>& OnFocus();
Signal<>& OnQuit();
/// Raised after the handlers of a pause, a loss of focus or a quit: whoever is holding back a save writes it now.
Signal<>& OnFlushSaves();
/// Raises OnFlushSaves and commits the store at once. Whether the commit succeeded.
bool FlushSaves();

}  // namespace lanehop::Application
