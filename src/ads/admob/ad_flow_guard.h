// The count of full-screen ad flows open at this moment, which every full-screen show brackets, so that an app-open ad
// never lands on top of another ad or just after one. Main thread only; on the engine's real time.
//
//     AdFlowGuard::BeginAdFlow();                       // before the show
//     ... AdFlowGuard::EndAdFlow();                     // once, when it has finished either way
//     if (AdFlowGuard::ShouldSuppressAppOpen(2)) return; // before an app-open ad
#pragma once

namespace lanehop::Vespar::Admob {

class AdFlowGuard {
public:
    /// A flow that never ends stops holding back app-open ads after this long.
    static constexpr float MAX_AD_FLOW_SECONDS = 600.0f;

    static void BeginAdFlow();
    /// An end with no flow open only notes the time.
    static void EndAdFlow();
    /// While a flow is open (for up to 600 s), and for `guardSeconds` after the last one ended.
    static bool ShouldSuppressAppOpen(float guardSeconds);

    /// As a new process finds it.
    static void Reset();

private:
    static inline int adFlowDepth_ = 0;
    static inline double adFlowDepthSinceRealtime_ = 0;
    static inline double lastAdEndRealtime_ = -999;  // no holding back at start-up
};

}  // namespace lanehop::Vespar::Admob
