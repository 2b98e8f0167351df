// A second way to ask for consent, on its own: when made it forgets the stored answer once on the device, then asks
// whenever the consent service says it must, and keeps a form ready for ShowConsentSetting. The start-up does not
// use it.
#pragma once

#include "platform/consent.h"
#include "toolkit/context/singleton.h"

namespace lanehop {

class CMPManager : public PersistentSingleton<CMPManager> {
public:
    /// Set once the one-time reset has been done.
    static constexpr const char* key_reset = "reset_consent";

    /// Asks again, and shows the form only if the answer is still required. Errors are ignored.
    void ShowConsentSetting();

    /// Asks for the tracking permission once the consent is settled. Empty on a phone that asks none.
    static Action& CallShowATT();

    /// Whether a form is loaded and kept for a later showing.
    bool HasForm() const { return hasForm_; }

private:
    void OnStarted() override;
    void OnInfoUpdated(std::optional<ConsentError> error);
    void OnFormLoaded(std::optional<ConsentError> error, bool reportErrors);
    void OnFormClosed(std::optional<ConsentError> error);
    static void AskTracking();

    bool hasForm_ = false;
};

}  // namespace lanehop
