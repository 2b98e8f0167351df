/*
 * Plays the consent service on the device. The player's answer is stored as a number in the
 * preferences; the status, the permissions and the form's availability are worked out afresh from
 * it, the region and whether an information update has succeeded. RequestInfoUpdate therefore
 * comes first, and LoadForm before each ShowForm. Whichever way the form is opened, Ask shows it,
 * one at a time, and stores the answer before the caller hears of the close.
 */
#include "platform/consent.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/io/prefs.h"
#include "engine/io/settings.h"
#include "platform/device.h"

namespace lanehop {
namespace {

/// Where the stand-in keeps the answer, as the service would in its own storage.
constexpr const char* kAnswerKey = "consent_stand_in_answer";
/// The lists written for the networks: the version, then the providers allowed.
constexpr const char* kAcceptedList = "1~2878";
constexpr const char* kRefusedList = "1~";

// Unscoped, so that the values convert to the int code of ConsentError without a cast.
enum ErrorCode { kInternal = 1, kNoForm = 2, kBusy = 3, kScripted = 4 };

class DesktopConsent : public IConsent, public Object {
    void RequestInfoUpdate(ConsentDone onUpdated) override {
        // The failure and the delay are read at the request, so a later change of script does not
        // affect an update under way.
        const bool fails = StandInScript().failure == ConsentScript::Failure::Update;
        const float delay = std::max(StandInScript().delaySeconds, 0.f);
        StartRoutine([this, delay, fails, onUpdated = std::move(onUpdated)]() -> Routine {
            co_await NextFrame();
            co_await WaitRealSeconds(delay);
            if (fails) {
                Log::Info("[Consent] The information update failed");
                onUpdated(ConsentError{kScripted, "the consent information could not be updated"});
                co_return;
            }
            // Set before the callback, which can then read the new status at once. A failed update
            // leaves the flag alone, so an earlier success still counts.
            updated_ = true;
            onUpdated(std::nullopt);
        });
    }

    void Reset() override {
        Prefs::DeleteKey(kAnswerKey);
        Prefs::DeleteKey(kAdditionalConsentKey);
        // With the flags cleared, the status is Unknown until another update succeeds.
        updated_ = loaded_ = false;
    }

    ConsentStatus Status() const override {
        if (!updated_) return ConsentStatus::Unknown;
        // The stored answer is tested before the region, so a player who has answered stays
        // Obtained even where no question is needed.
        if (Answer() != ConsentAnswer::None) return ConsentStatus::Obtained;
        return RegionListed() ? ConsentStatus::Required : ConsentStatus::NotRequired;
    }
    bool CanRequestAds() const override {
        // Obtained covers a refusal too: such a player may still be sent ads, and
        // PersonalisedAllowed tells the two answers apart.
        return Status() == ConsentStatus::NotRequired || Status() == ConsentStatus::Obtained;
    }
    bool IsFormAvailable() const override { return updated_ && RegionListed(); }
    PrivacyOptionsRequirement PrivacyOptions() const override {
        if (!updated_) return PrivacyOptionsRequirement::Unknown;
        return RegionListed() ? PrivacyOptionsRequirement::Required : PrivacyOptionsRequirement::NotRequired;
    }
    ConsentAnswer Answer() const override {
        const int stored = Prefs::GetInt(kAnswerKey);
        // Must match the numbers that Store writes; any other value counts as not asked.
        return stored == 1 ? ConsentAnswer::Accepted : stored == 2 ? ConsentAnswer::Refused : ConsentAnswer::None;
    }
    bool PersonalisedAllowed() const override {
        const ConsentAnswer answer = Answer();
        // The region decides only while there is no answer: a refusal holds in an unlisted region
        // as well. Unlike Status, this does not wait for an information update.
        return answer == ConsentAnswer::Accepted || (answer == ConsentAnswer::None && !RegionListed());
    }

    void LoadAndShowIfRequired(ConsentDone onDone) override {
        // Comes before the status test, so a scripted form failure is reported even to a player
        // who need not be asked.
        if (FormFails(onDone)) return;
        if (Status() != ConsentStatus::Required) return onDone(std::nullopt);
        Ask(std::move(onDone));
    }

    void LoadForm(ConsentDone onLoaded) override {
        if (FormFails(onLoaded)) return;
        if (!IsFormAvailable()) return Later(std::move(onLoaded), ConsentError{kNoForm, "no form for this player"});
        loaded_ = true;
        Later(std::move(onLoaded), std::nullopt);
    }

    void ShowForm(ConsentDone onClosed) override {
        // Showing uses up the load, so a second ShowForm needs another LoadForm.
        if (!std::exchange(loaded_, false)) return onClosed(ConsentError{kNoForm, "the form is not loaded"});
        Ask(std::move(onClosed));
    }

    void ShowPrivacyOptionsForm(ConsentDone onClosed) override {
        if (FormFails(onClosed)) return;
        if (PrivacyOptions() != PrivacyOptionsRequirement::Required)
            return onClosed(ConsentError{kNoForm, "privacy options are not required here"});
        Ask(std::move(onClosed));
    }

    static bool RegionListed() {
        const std::optional<std::string> region = Device::Region();
        // An unknown region counts as unlisted, so that player is not asked.
        return region && std::ranges::count(Settings().consentRegions, *region) > 0;
    }

    /// Answers with the scripted error, on a later frame; true if it did.
    bool FormFails(ConsentDone& onDone) {
        // onDone is moved from only when the result is true; on false the caller still owns it and
        // goes on to use it.
        if (StandInScript().failure != ConsentScript::Failure::Form) return false;
        Later(std::move(onDone), ConsentError{kScripted, "the form could not be loaded"});
        return true;
    }

    void Later(ConsentDone onDone, std::optional<ConsentError> error) {
        After(NextFrame(), [onDone = std::move(onDone), error] { onDone(error); });
    }

    void Ask(ConsentDone onClosed) {
        if (asking_) return onClosed(ConsentError{kBusy, "the form is showing already"});
        if (!StandInDialog()) return onClosed(ConsentError{kInternal, "there is no form to show"});
        // Set before the dialog is called, as the dialog may answer at once; set afterwards, the
        // flag would then stay true and block later forms.
        asking_ = true;
        StandInDialog()(Bind([this, onClosed = std::move(onClosed)](bool accepted) {
            // The flag is cleared and the answer stored before onClosed runs, so the callback
            // reads the new answer and may open the form again.
            asking_ = false;
            Store(accepted);
            onClosed(std::nullopt);
        }));
    }

    static void Store(bool accepted) {
        Log::Info("[Consent] The player {} personalised ads", accepted ? "accepted" : "refused");
        // Two records of one choice: the number is what Answer reads back, the list is what the ad
        // networks read. They have to be written together to agree.
        Prefs::SetInt(kAnswerKey, accepted ? 1 : 2);
        Prefs::SetString(kAdditionalConsentKey, accepted ? kAcceptedList : kRefusedList);
    }

    bool updated_ = false;
    bool loaded_ = false;
    bool asking_ = false;
};

}  // namespace

std::unique_ptr<IConsent> IConsent::MakeStandIn() { return std::make_unique<DesktopConsent>(); }

Callback<void(Callback<void(bool)>)>& IConsent::StandInDialog() {
    struct Slot {
        Callback<void(Callback<void(bool)>)> dialog;
    };
    return Immortal<Slot>().dialog;
}

ConsentScript& IConsent::StandInScript() { return Immortal<ConsentScript>(); }

}  // namespace lanehop
