/*
 * Drives the consent service through a chain of callbacks: update the information, load a form,
 * show it if an answer is required, then ask for tracking. The start and ShowConsentSetting share
 * OnFormLoaded, and its reportErrors flag tells the two apart.
 */
#include "sdk/consent/cmp_manager.h"

#include "engine/io/prefs.h"
#include "platform/consent.h"

namespace lanehop {

void CMPManager::OnStarted() {
    IConsent& consent = IConsent::Current();
    // The reset comes before the request, so the status that is read later does not rest on the
    // forgotten answer.
    if (Prefs::GetInt(key_reset) == 0) {
        consent.Reset();
        Prefs::SetInt(key_reset, 1);
    }
    consent.RequestInfoUpdate(Bind(&CMPManager::OnInfoUpdated));
}

void CMPManager::OnInfoUpdated(std::optional<ConsentError> error) {
    if (error) {
        Log::Error("[CMPManager] The consent information could not be updated: {}", error->message);
        // A failed update must not hold up the tracking question, so the chain skips the form and
        // goes straight there.
        return AskTracking();
    }
    if (IConsent::Current().IsFormAvailable())
        IConsent::Current().LoadForm(Bind([this](std::optional<ConsentError> loaded) { OnFormLoaded(loaded, true); }));
}

void CMPManager::OnFormLoaded(std::optional<ConsentError> error, bool reportErrors) {
    if (error) {
        // From ShowConsentSetting a failed load ends here, with neither a log line nor a tracking
        // question.
        if (!reportErrors) return;
        Log::Error("[CMPManager] The consent form could not be loaded: {}", error->message);
        return AskTracking();
    }
    hasForm_ = true;
    if (IConsent::Current().Status() == ConsentStatus::Required) {
        // A form that is about to be shown no longer counts as kept; OnFormClosed loads the next
        // one and sets the flag again.
        hasForm_ = false;
        IConsent::Current().ShowForm(Bind(&CMPManager::OnFormClosed));
    } else if (reportErrors) {
        AskTracking();
    }
}

// Also reached from ShowConsentSetting when an answer was still required, so tracking is asked
// about after that form as well.
void CMPManager::OnFormClosed(std::optional<ConsentError> error) {
    if (error) Log::Error("[CMPManager] The consent form failed: {}", error->message);
    AskTracking();
    // A form is kept ready for a later showing.
    if (!error)
        IConsent::Current().LoadForm(Bind([this](std::optional<ConsentError> loaded) {
            if (!loaded) hasForm_ = true;
        }));
}

void CMPManager::ShowConsentSetting() {
    IConsent::Current().RequestInfoUpdate(Bind([this](std::optional<ConsentError> error) {
        if (error || !IConsent::Current().IsFormAvailable()) return;
        IConsent::Current().LoadForm(Bind([this](std::optional<ConsentError> loaded) { OnFormLoaded(loaded, false); }));
    }));
}

void CMPManager::AskTracking() {
    // The slot is read at the moment of asking, so an action assigned after the start still
    // counts.
    Guarded("asking for the tracking permission", [] { CallShowATT()(); });
}

Action& CMPManager::CallShowATT() {
    struct Slot {
        Action ask;
    };
    return Immortal<Slot>().ask;
}

}  // namespace lanehop
