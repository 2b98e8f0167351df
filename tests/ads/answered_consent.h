// A consent form the player has answered, for the tests of what the ad networks are told.
#pragma once

#include "platform/consent.h"

namespace lanehop {

struct AnsweredConsent : IConsent {
    bool personalised = true;

    void RequestInfoUpdate(ConsentDone) override {}
    void Reset() override {}
    ConsentStatus Status() const override { return ConsentStatus::Obtained; }
    bool CanRequestAds() const override { return true; }
    bool IsFormAvailable() const override { return false; }
    PrivacyOptionsRequirement PrivacyOptions() const override { return PrivacyOptionsRequirement::Required; }
    ConsentAnswer Answer() const override { return personalised ? ConsentAnswer::Accepted : ConsentAnswer::Refused; }
    bool PersonalisedAllowed() const override { return personalised; }
    void LoadAndShowIfRequired(ConsentDone) override {}
    void LoadForm(ConsentDone) override {}
    void ShowForm(ConsentDone) override {}
    void ShowPrivacyOptionsForm(ConsentDone) override {}
};

}  // namespace lanehop
