// The consent form: whether the player must be asked before ads are personalised and installs attributed, the form
// that asks, and the answer it keeps between runs.
//
//     IConsent::Current().RequestInfoUpdate(Bind([](std::optional<ConsentError> error) { ... }));
//     IConsent::Current().LoadAndShowIfRequired(Bind([](std::optional<ConsentError> error) { ... }));
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "platform/service.h"

namespace lanehop {

/// As the consent service numbers them.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class PrivacyOptionsRequirement { Unknown = 0, NotRequired = 1, Required = 2 };
/// What the player chose, kept by the service.
enum class ConsentAnswer { None, Accepted, Refused };

struct ConsentError {
    int code = 0;
    std::string message;
};

using ConsentDone = Callback<void(std::optional<ConsentError>)>;

/// Every call and answer is on the main thread.
class IConsent : public Service<IConsent> {
public:
    /// The preference in which the answer is written for the ad networks: a list of the providers that may use the
    /// player's data.
    static constexpr const char* kAdditionalConsentKey = "IABTCF_AddtlConsent";
    /// The provider that the ad networks look for in that list.
    static constexpr const char* kAdsProvider = "2878";

    /// Asks the player through StandInDialog wherever the region is one of the settings' consentRegions.
    static std::unique_ptr<IConsent> MakeStandIn();
    /// What the stand-in shows in the form's place. `answer(true)` is "Accept", `answer(false)` "Refuse". While it
    /// is empty, showing the form fails.
    static Callback<void(Callback<void(bool accepted)> answer)>& StandInDialog();
    /// How the stand-in answers, set by a test or the driver.
    static struct ConsentScript& StandInScript();

    /// Learns whether this player must be asked. Answers on a later frame; the status is Unknown until then.
    virtual void RequestInfoUpdate(ConsentDone onUpdated) = 0;
    /// Forgets the answer, as if the player had never been asked.
    virtual void Reset() = 0;

    virtual ConsentStatus Status() const = 0;
    /// Ads may be asked for: the player need not be asked, or has answered.
    virtual bool CanRequestAds() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual PrivacyOptionsRequirement PrivacyOptions() const = 0;
    virtual ConsentAnswer Answer() const = 0;
    /// Personalised ads and attribution are allowed: the player did not have to be asked, or accepted.
    virtual bool PersonalisedAllowed() const = 0;

    /// Shows the form when the status is Required, and answers once it closes; otherwise answers at once.
    virtual void LoadAndShowIfRequired(ConsentDone onDone) = 0;
    /// Readies the form for ShowForm.
    virtual void LoadForm(ConsentDone onLoaded) = 0;
    /// Shows the loaded form, whatever the status, and answers once it closes.
    virtual void ShowForm(ConsentDone onClosed) = 0;
    /// Shows the form again, so that the player can change the answer.
    virtual void ShowPrivacyOptionsForm(ConsentDone onClosed) = 0;
};

/// What the stand-in is told to do, by a test or the driver.
struct ConsentScript {
    enum class Failure {
        None,
        Update,  // the information update answers with an error
        Form,    // loading or showing the form answers with an error
    };
    Failure failure = Failure::None;
    /// From the request to the information's answer, in real seconds; the answer comes a frame later at the least.
    float delaySeconds = 0.2f;
};

}  // namespace lanehop
