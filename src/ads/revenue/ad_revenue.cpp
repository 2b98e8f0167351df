/*
 * Passes paid impressions on to signal subscribers. Primary ones reach LogFirebase first, native
 * ones go to their signal alone. Both signals live in one Hub held by Immortal, so reporters and
 * subscribers meet the same objects.
 */
#include "ads/revenue/ad_revenue.h"

#include "ads/revenue/log_firebase.h"
#include "engine/base/immortal.h"

namespace lanehop::AdRevenue {
namespace {

struct Hub {
    Signal<const PaidImpression&> primary;
    Signal<const NativePaidImpression&> native;
};

}  // namespace

void ReportPrimaryPaid(const PaidImpression& impression) {
    LogFirebase::OnPaidImpression(impression.format, impression.revenue);
    OnPrimaryPaid().RaiseGuarded("a paid impression", impression);
}

void ReportNativePaid(const NativePaidImpression& impression) {
    OnNativePaid().RaiseGuarded("a paid native impression", impression);
}

Signal<const PaidImpression&>& OnPrimaryPaid() { return Immortal<Hub>().primary; }
Signal<const NativePaidImpression&>& OnNativePaid() { return Immortal<Hub>().native; }

}  // namespace lanehop::AdRevenue
