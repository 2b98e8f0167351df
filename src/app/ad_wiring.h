// The mediation's place in the start-up: the consent chain starts it and tells it each answer; the runner and the
// watcher of the remote ad-unit list are there from the first scene on, and the bidding network starts with the
// mediation.
#pragma once

namespace lanehop {

/// Before the first scene.
void WireAds();
/// Once the first scene has loaded.
void StartAdRunner();

}  // namespace lanehop
