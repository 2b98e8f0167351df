// The primary mediation network: one entry for its calls and one set of process-wide events per ad format. Every
// event arrives on the engine's main thread. Revenue is US dollars for one impression.
//
//     IMediationSdk& sdk = IMediationSdk::Current();
//     sdk.Interstitial.loaded.Add([](const std::string& unit, const MediationAdInfo& info) { ... });
//     sdk.SetInterstitialExtraParameter(unit, IMediationSdk::kFloorKey, "18.45");  // eCPM floor, dollars
//     sdk.LoadInterstitial(unit);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk_event.h"
#include "platform/service.h"

namespace lanehop {

struct MediationAdInfo {
    std::string adUnitId;
    std::string adFormat;  // "INTER", "REWARDED", "BANNER", "MREC", "APPOPEN"
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars for this impression
    std::string revenuePrecision;
};

struct MediationErrorInfo {
    int code = 0;
    std::string message;
    std::string ToString() const { return "code " + std::to_string(code) + ": " + message; }
};

struct MediationReward {
    std::string label;
    int amount = 0;
};

/// The events of one format. Every subscriber hears every ad unit of it.
struct MediationFormatEvents {
    SdkEvent<std::string, MediationAdInfo> loaded;
    SdkEvent<std::string, MediationErrorInfo> loadFailed;
    SdkEvent<std::string, MediationAdInfo> displayed;
    SdkEvent<std::string, MediationErrorInfo, MediationAdInfo> displayFailed;
    SdkEvent<std::string, MediationAdInfo> clicked;
    SdkEvent<std::string, MediationAdInfo> hidden;
    SdkEvent<std::string, MediationAdInfo> revenuePaid;
    SdkEvent<std::string, MediationReward, MediationAdInfo> rewardReceived;     // rewarded only
    SdkEvent<std::string, MediationAdInfo, MediationAdInfo> expiredAdReloaded;  // interstitial and rewarded
    SdkEvent<std::string, MediationAdInfo> expanded, collapsed;                 // banner and MREC
};

enum class MediationBannerPosition { TopCenter, BottomCenter };

class IMediationSdk : public Service<IMediationSdk> {
public:
    /// The per-unit extra parameter that carries a load's floor: eCPM in US dollars, as decimal text.
    static constexpr const char* kFloorKey = "jC7Fp";

    /// Fills its loads from AdMarket and shows the market's test ads.
    static std::unique_ptr<IMediationSdk> MakeStandIn();

    // Start: the setters come before InitializeSdk.
    virtual void SetSdkKey(std::string key) = 0;
    virtual void SetUserId(std::string id) = 0;
    /// Whether the player allows personalised ads; every later request carries it.
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetExtraParameter(std::string key, std::string value) = 0;
    /// OnSdkInitializedEvent follows once, on a later frame.
    virtual void InitializeSdk(std::vector<std::string> adUnitIds) = 0;
    virtual bool IsInitialized() const = 0;
    SdkEvent<> OnSdkInitializedEvent;

    // Interstitial and rewarded, by ad unit. A show of a unit that is not ready reports a display failure.
    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit, std::string placement, std::string customData) = 0;
    virtual void SetInterstitialExtraParameter(const std::string& unit, std::string key, std::string value) = 0;
    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    virtual void ShowRewardedAd(const std::string& unit, std::string placement, std::string customData) = 0;
    virtual void SetRewardedAdExtraParameter(const std::string& unit, std::string key, std::string value) = 0;

    // Banner and MREC views. A created view loads at once; a shown one pays while it is on screen.
    virtual void CreateBanner(const std::string& unit, MediationBannerPosition position) = 0;
    virtual void SetBannerWidth(const std::string& unit, float dp) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;
    virtual void CreateMRec(const std::string& unit, MediationBannerPosition position) = 0;
    virtual void SetMRecExtraParameter(const std::string& unit, std::string key, std::string value) = 0;
    virtual void LoadMRec(const std::string& unit) = 0;
    virtual void ShowMRec(const std::string& unit) = 0;
    virtual void HideMRec(const std::string& unit) = 0;

    // App-open.
    virtual void LoadAppOpenAd(const std::string& unit) = 0;
    virtual bool IsAppOpenAdReady(const std::string& unit) const = 0;
    virtual void ShowAppOpenAd(const std::string& unit, std::string placement, std::string customData) = 0;

    // Utilities.
    virtual float ScreenDensity() const = 0;
    virtual bool IsTablet() const = 0;
    /// Pixels of the screen's edge kept clear of the game at the bottom.
    virtual int SafeAreaBottomInset() const = 0;

    MediationFormatEvents Interstitial, Rewarded, Banner, MRec, AppOpen;
};

}  // namespace lanehop
