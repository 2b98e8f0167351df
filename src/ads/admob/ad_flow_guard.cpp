/*
 * Tracks how many ad flows are open, when the first of them began and when the last ended, to
 * decide whether an app-open ad must hold back.
 */
#include "ads/admob/ad_flow_guard.h"

#include "engine/base/time.h"

namespace lanehop::Vespar::Admob {

void AdFlowGuard::BeginAdFlow() {
    // Nested flows share the start of the outermost, so the limit runs from there.
    if (adFlowDepth_ == 0) adFlowDepthSinceRealtime_ = Time::RealNow();
    ++adFlowDepth_;
}

void AdFlowGuard::EndAdFlow() {
    if (adFlowDepth_ > 0) --adFlowDepth_;
    if (adFlowDepth_ == 0) lastAdEndRealtime_ = Time::RealNow();
}

bool AdFlowGuard::ShouldSuppressAppOpen(float guardSeconds) {
    const double now = Time::RealNow();
    if (adFlowDepth_ > 0 && now - adFlowDepthSinceRealtime_ < MAX_AD_FLOW_SECONDS) return true;
    return now - lastAdEndRealtime_ < guardSeconds;
}

void AdFlowGuard::Reset() {
    adFlowDepth_ = 0;
    adFlowDepthSinceRealtime_ = 0;
    lastAdEndRealtime_ = -999;
}

}  // namespace lanehop::Vespar::Admob
