// The first scene's start of the ads: the consent is asked for first, then attribution starts if the player allows
// it, then the mediation starts, whatever the answer.
#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace lanehop {

/// Happens once a run. A handler added after it is called at once, so that whoever is made late still hears it.
class LiveEvent {
public:
    void Add(Action handler);
    void Raise();
    bool Raised() const { return raised_; }

private:
    Signal<> handlers_;
    bool raised_ = false;
};

/// Lives for the whole run once its scene has made it. Main thread only.
class PopupConsent : public Component {
public:
    struct MediationStart {
        /// The networks may personalise.
        bool personalised = false;
        /// For the mediation core to call once it is up.
        Action onInitialized;
    };
    /// Starts the mediation core; false when the build's settings for it are missing. Empty while the build has no
    /// mediation.
    static Callback<bool(MediationStart)>& InitCore();
    /// Hears, after each consent answer, whether the networks may personalise.
    static Callback<void(bool)>& SetNetworkConsent();

    /// Raised when the mediation core is up.
    static LiveEvent& OnMediationInitialized();
    /// Starts the mediation; once a run.
    static void InitMediation();

    /// For the driver: whether the mediation was started, and what the networks were told last.
    static bool MediationStarted();
    static std::optional<bool> NetworkConsent();

private:
    void OnCreated() override;
    static void OnShowPopupATT();
    static void HandOnConsent(bool consent);
};

}  // namespace lanehop
