/*
 * Keeps the first account id and consent data it is given, then reports after a short wait whether
 * that id was usable.
 */
#include "platform/audience_sdk.h"

#include "platform/ad_market.h"

namespace lanehop {

void AudienceRecorder::Init(std::string id, AudienceDictionary consentData) {
    // Later calls change nothing, even after a start that failed for an empty id.
    if (std::exchange(started_, true)) return;
    accountId = std::move(id);
    consent = std::move(consentData);
    const bool success = !accountId.empty();
    After(WaitRealSeconds(AdMarket::kAnswerSeconds), [this, success] {
        OnInitializationCompleted.Raise(success ? "Success" : "InvalidAccountId",
                                        success ? "" : "the account id is empty");
    });
}

std::unique_ptr<IAudienceSdk> IAudienceSdk::MakeStandIn() { return std::make_unique<AudienceRecorder>(); }

}  // namespace lanehop
