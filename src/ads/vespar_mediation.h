// The mediation's front: its settings (a file the build ships), its remote floor, the names of its analytics events,
// and the two static faces that the game and the other ad code call. Every call before the core has started logs
// "initialize = false" and does nothing, answers false, or runs a show's failure action. Main thread only.
//
//     VesparMediationCore::InitCore(VesparMediationSettings::Load().value(), [] { ... });
//     if (VesparMediation::IsRewardedVideoReady()) VesparMediation::ShowRewardedVideo(onDone, onFail, onHidden, ...);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "platform/analytics_sink.h"
#include "sdk/config/vespar_config.h"

namespace lanehop {

class MaxService;
class MediationService;

enum class BannerPositionAds { TOP = 0, BOTTOM = 1 };
BOOST_DESCRIBE_ENUM(BannerPositionAds, TOP, BOTTOM)

/// The build's settings of the primary network, from assets/vespar_mediation_settings.json.
struct VesparMediationSettings {
    bool debugLog = false;
    std::string bannerIdMaxAndroid;
    std::string appOpenIdMaxAndroid;
    std::string appLovinSdkKey;
    BannerPositionAds bannerPositionMax = BannerPositionAds::BOTTOM;
    bool bannerMax = false;
    bool interstitialMax = false;
    bool rewardedMax = false;
    bool appOpenMax = false;

    /// The file's settings; nothing, logged, when it is missing or out of place.
    static std::optional<VesparMediationSettings> Load();
    /// The same from a text.
    static std::optional<VesparMediationSettings> Read(std::string_view text);
};
BOOST_DESCRIBE_STRUCT(VesparMediationSettings, (),
                      (debugLog, bannerIdMaxAndroid, appOpenIdMaxAndroid, appLovinSdkKey, bannerPositionMax, bannerMax,
                       interstitialMax, rewardedMax, appOpenMax))

/// The remote eCPM floor of the primary network's interstitials, in US dollars a thousand.
struct VesparMediationConfig : VesparConfig {
    float v_ecpm_show_inter = 0;
};
BOOST_DESCRIBE_STRUCT(VesparMediationConfig, (VesparConfig), (v_ecpm_show_inter))

namespace VesparMediationConstant {
inline constexpr const char* AD_INTER_LOAD_FAIL = "ad_inter_load_fail";
inline constexpr const char* AD_INTER_LOAD_SUCCESS = "ad_inter_load_success";
inline constexpr const char* AD_INTER_SHOW = "ad_inter_show";
inline constexpr const char* AD_INTER_CLICK = "ad_inter_click";
inline constexpr const char* AD_IMPRESSION = "ad_impression";
inline constexpr const char* ADS_REWARD_LOAD = "ads_reward_load";
inline constexpr const char* ADS_REWARD_CLICK = "ads_reward_click";
inline constexpr const char* ADS_REWARD_SHOW_SUCCESS = "ads_reward_show_success";
inline constexpr const char* ADS_REWARD_SHOW_FAIL = "ads_reward_show_fail";
inline constexpr const char* ADS_REWARD_COMPLETE = "ads_reward_complete";
inline constexpr const char* AF_INTERS_SHOW = "af_inters_show";
inline constexpr const char* AF_INTERS_DISPLAYED = "af_inters_displayed";
inline constexpr const char* AF_REWARDED_SHOW = "af_rewarded_show";
inline constexpr const char* AF_REWARDED_DISPLAYED = "af_rewarded_displayed";
}  // namespace VesparMediationConstant

/// The host of the mediation's timed work, on the node "VesparMediationEvents" that outlives the scenes; it relays
/// the engine's pause.
class VesparAppEvents : public Component {
public:
    static VesparAppEvents& Instance();
    static Signal<bool>& applicationPauseEvent();
    static Signal<>& applicationWakeEvent();
    static Signal<>& applicationDestroyEvent();
    static void RegisterEvent() { applicationWakeEvent()(); }

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

class VesparMediationCore {
public:
    /// Keeps the settings and starts the primary network; `success` once it is up.
    static void InitCore(const VesparMediationSettings& settings, std::function<void()> success);
    static void InitMax(const VesparMediationSettings& settings, std::function<void()> success);
    static void CreateEventsObject() { VesparAppEvents::Instance(); }
    static MaxService& MediationMax();
    static MediationService& GetMediation();
    static bool Initialized();

    static void DisableAppOpenAds();
    static void ShowBanner();
    static void HideBanner();
    static bool IsInterstitialReady();
    static bool IsRewardedVideoReady();
    static void ShowInterstitial(Action onInterstitialClosed, Action onFail, const std::string& where, int level);
    static void ShowRewardedVideo(Action onRewardedComplete, Action onFail, Action onHidden, const std::string& where,
                                  int level, bool showRewardInstead);
    static void MaxRegisterEvents();

    /// As a new process finds it: no service, not started.
    static void Reset();
};

class VesparMediation {
public:
    static MediationService& GetMediation() { return VesparMediationCore::GetMediation(); }
    static void DisableAppOpenAds() { VesparMediationCore::DisableAppOpenAds(); }
    static void ShowBanner() { VesparMediationCore::ShowBanner(); }
    static void HideBanner() { VesparMediationCore::HideBanner(); }
    static bool IsInterstitialReady() { return VesparMediationCore::IsInterstitialReady(); }
    static bool IsRewardedVideoReady() { return VesparMediationCore::IsRewardedVideoReady(); }
    static void ShowInterstitial(Action onInterstitialClosed, Action onFail, const std::string& where, int level);
    static void ShowRewardedVideo(Action onRewardedComplete, Action onFail, Action onHidden, const std::string& where,
                                  int level, bool showRewardInstead);

    /// Sent only once the phone's analytics service is ready; dropped before.
    static void LogFirebase(const std::string& name, std::vector<AnalyticsParameter> parameters = {});
    static void LogFirebase(const std::string& name, const std::string& parameterName, int value);
    static void LogFirebase(const std::string& name, const std::string& parameterName, const std::string& value);
    static void LogAppsFlyer(const std::string& name, std::map<std::string, std::string> values);
};

}  // namespace lanehop
