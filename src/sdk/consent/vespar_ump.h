// The consent step of the start-up: on the first launch it waits a little for the remote configuration, then asks the
// consent service whether the player must be asked, shows its form if so, and calls back once the answer stands.
//
//     VesparUMP::ShowConsentForm(Bind(&Ads::SetConsent), {}, Bind(&Startup::AfterConsent));
#pragma once

#include <boost/describe.hpp>

#include "engine/base/callback.h"
#include "sdk/config/vespar_config.h"

namespace lanehop {

/// How the consent is asked for, from the remote configuration.
enum class ConfigResult {
    None = 0,                 // nobody is asked; an answer given earlier still counts
    MediationWithoutCmp = 1,  // asked where the consent service says so
    MediationWithCmp = 2,     // the same
};

struct VesparUMPConfig : VesparConfig {
    int v_ump_consent = static_cast<int>(ConfigResult::MediationWithoutCmp);
    /// Forgets the stored answer once on each device while it is true.
    bool v_reset_cmp = false;
};
BOOST_DESCRIBE_STRUCT(VesparUMPConfig, (VesparConfig), (v_ump_consent, v_reset_cmp))

/// Main thread only.
namespace VesparUMP {

inline constexpr const char* RESET_CMP = "v_reset_cmp";
inline constexpr const char* IS_FIRST_OPEN = "v_is_first_open";
/// Of real time, on the first launch only.
inline constexpr float kFirstOpenWaitSeconds = 5;

/// Starts the sequence and returns; the callbacks come later, on the main thread, and each may be empty.
/// `onSetNetworkConsent` hears whether the networks may personalise; `onAdsAllowed` that ads may be requested;
/// `onShowPopupATT`, the rest of the start-up, comes exactly once, whatever happened.
void ShowConsentForm(Callback<void(bool)> onSetNetworkConsent, Action onAdsAllowed, Action onShowPopupATT);

/// The player may change the answer: the consent service says that the options must be offered.
bool RequirePrivacyOptionsForm();
/// Shows the form again.
void ShowPrivacyOptionsForm();
/// Tells the networks, through the callback given to ShowConsentForm, whether they may personalise.
void CallNetworkSetConsentEvent();

/// Called before anything else, for the network whose ad events are to be raised on the main thread.
Action& RaiseAdEventsOnMainThread();

}  // namespace VesparUMP

}  // namespace lanehop
