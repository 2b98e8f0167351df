/*
 * Runs the shop's gold offer if one is set, and otherwise shows a toast.
 */
#include "common_ui/feature_hooks.h"

#include "toolkit/notify/notifier_common.h"

namespace lanehop {

void GoldExtension::NotEnough() {
    if (const Action& offer = FeatureHooks::Instance().offerGold) return offer();
    NotifierCommon::Show("Not enough gold");
}

}  // namespace lanehop
