// The third start-up step: the phone's analytics service looks for its dependencies, and once it has them it collects
// under the device's id. Until then the game sends it nothing.
#pragma once

#include "sdk/sequences/steps.h"

namespace lanehop::VesparAnalyticsSink {

/// Asks for the check and waits a frame. The answer may come on any thread; it is acted on on the main thread.
Steps Init();
/// The service has its dependencies: events may be sent. Main thread only.
bool IsInitialize();
/// Collects under the device's id. Main thread only.
void SetUserId();

}  // namespace lanehop::VesparAnalyticsSink
