// The SDK as the application sees it: analytics, remote configuration and the facts both rest on.
//
// Every analytics call is safe without Start, as in unit tests: records then wait in memory, and no thread, request
// or file is made.
#pragma once

namespace lanehop::Vespar {

/// Call once at launch, before the first scene is loaded and after the data folder and the settings are final.
/// The background services begin on the next frame. From here on the SDK follows the application's pauses and its
/// quit by itself.
void Start();

/// Ends the background work and forgets all that is in memory, handlers included, as a new process would find it.
/// For tests of a restart; call it after Application::ShutDown.
void Reset();

}  // namespace lanehop::Vespar
