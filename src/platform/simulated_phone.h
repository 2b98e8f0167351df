// A phone for tests and the driver: the same on every machine, and it only notes what a real one would do.
#pragma once

#include <atomic>
#include <vector>

#include "platform/ad_market.h"
#include "platform/advertising_id.h"
#include "platform/analytics_sink.h"
#include "platform/attribution.h"
#include "platform/audience_sdk.h"
#include "platform/bidding_ads_sdk.h"
#include "platform/browser.h"
#include "platform/consent.h"
#include "platform/device.h"
#include "platform/direct_ads_sdk.h"
#include "platform/haptics.h"
#include "platform/mediation_sdk.h"
#include "platform/native_ad_module.h"
#include "platform/network.h"
#include "platform/notifications.h"
#include "platform/store.h"

namespace lanehop {

/// Making one puts its services in place of those before.
struct SimulatedPhone {
    struct Hardware : IDevice {
        DeviceFacts facts{
            .name = "Test Phone",
            .type = "Handheld",
            .model = "Simulated Phone",
            .operatingSystem = "Simulated OS 1",
            .processor = "Simulated CPU",
            .graphicsDevice = "Simulated GPU",
            .graphicsApi = "OpenGLES3",
            .screenWidth = 1080,
            .screenHeight = 2340,
            .screenDpi = 420,
            .memoryMegabytes = 4096,
        };
        std::optional<std::string> region = "US";

        DeviceFacts Facts() const override { return facts; }
        std::optional<std::string> Region() const override { return region; }
    };
    struct Connection : INetwork {
        std::atomic<bool> reachable = true;

        bool IsReachable() const override { return reachable; }
    };
    struct Motor : IHaptics {
        std::vector<HapticPreset> played;

        void Vibrate(HapticPreset preset) override { played.push_back(preset); }
    };
    struct History : IBrowser {
        std::vector<std::string> opened;

        bool Open(const std::string& url) override {
            opened.push_back(url);
            return true;
        }
    };

    struct AdvertisingId : IAdvertisingId {
        /// Nothing: the phone withholds it.
        std::optional<std::string> id = "5e1ec7ed-1a4e-4b0b-8000-00000000cafe";

        std::optional<std::string> Read() override { return id; }
    };

    Hardware& device = IDevice::Use<Hardware>();
    AdvertisingId& advertisingId = IAdvertisingId::Use<AdvertisingId>();
    Connection& network = INetwork::Use<Connection>();
    Motor& haptics = IHaptics::Use<Motor>();
    History& browser = IBrowser::Use<History>();
    NotificationTray& notifications = INotifications::Use<NotificationTray>();
    /// The desktop stand-in, with its purchases kept in the data folder.
    IStore& store = IStore::UseStandIn();
    StoreScript& storeScript = IStore::StandInScript() = {};
    /// The ad networks' stand-ins, on one fresh market read from ad_market.json.
    AdMarket& ads = AdMarket::Reset();
    IMediationSdk& mediation = IMediationSdk::UseStandIn();
    IBiddingAdsSdk& bidding = IBiddingAdsSdk::UseStandIn();
    IDirectAdsSdk& direct = IDirectAdsSdk::UseStandIn();
    IAudienceSdk& audience = IAudienceSdk::UseStandIn();
    INativeAdModule& nativeAds = INativeAdModule::UseStandIn();
    /// The desktop stand-ins, which ask through their dialogs and keep their answers in the preference store.
    IConsent& consent = IConsent::UseStandIn();
    ConsentScript& consentScript = IConsent::StandInScript() = {};
    AttributionRecorder& attribution = IAttribution::Use<AttributionRecorder>();
    AttributionScript& attributionScript = IAttribution::StandInScript() = {};
    AnalyticsRecorder& analytics = IAnalyticsSink::Use<AnalyticsRecorder>();
};

}  // namespace lanehop
