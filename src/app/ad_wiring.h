// The mediation's place in the start-up: the consent chain starts it and tells it each answer, and the ad facade
// shows through it.
#pragma once

namespace lanehop {

/// Before the first scene.
void WireAds();
/// Once the first scene has loaded.
void StartAdRunner();

}  // namespace lanehop
