// The third start-up step: the phone's analytics service looks for its dependencies, and once it has them it collects
// under the device's id. Until then the game sends it nothing.
#pragma once

#include <string>

#include "sdk/sequences/steps.h"

namespace lanehop::VesparAnalyticsSink {

/// The service's messaging token as kept from an earlier run; nothing in the game fetches one, so it stays empty.
inline constexpr const char* kTokenKey = "vespar_analytics_firebase_token";

/// Asks for the check and waits a frame. The answer may come on any thread; it is acted on on the main thread.
Steps Init();
/// The service has its dependencies: events may be sent. Main thread only.
bool IsInitialize();
/// Collects under the device's id. Main thread only.
void SetUserId();
/// Read from the SDK's pool at the step. Main thread only.
const std::string& FirebaseToken();

}  // namespace lanehop::VesparAnalyticsSink
