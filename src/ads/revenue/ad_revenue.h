// What the ad networks report of each paid impression, for whoever turns revenue into conversion events. The
// mediation calls these from its revenue callbacks, on the main thread.
#pragma once

#include <string>

#include "engine/base/signal.h"

namespace lanehop {

/// Revenue in US dollars; `format` is the primary network's own name of it: "BANNER", "MREC", "INTER", "REWARDED",
/// "APPOPEN".
struct PaidImpression {
    std::string format;
    double revenue = 0;
};

/// The kinds of the in-house full-screen module.
enum class NativeAdKind { Interstitial = 0, Rewarded = 1, Collapsible = 2, Aoa = 3, AdBreak = 4 };

struct NativePaidImpression {
    NativeAdKind kind = NativeAdKind::Interstitial;
    std::string adSource, adUnitId;
    double valueMicros = 0;
    std::string currencyCode;
};

namespace AdRevenue {

/// The primary network's revenue callback: the game's trackers count it, then OnPrimaryPaid is raised.
void ReportPrimaryPaid(const PaidImpression& impression);
void ReportNativePaid(const NativePaidImpression& impression);

Signal<const PaidImpression&>& OnPrimaryPaid();
Signal<const NativePaidImpression&>& OnNativePaid();

}  // namespace AdRevenue

}  // namespace lanehop
