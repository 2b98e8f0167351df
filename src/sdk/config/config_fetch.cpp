/*
 * Posts the player's properties and the stored test data to the A/B service and saves the answer.
 * VConfigInit schedules UpdateFromWeb as an action and yields until it has ended. UpdateFromWeb
 * works on a worker thread, keeps its state in the shared Fetch and has the update signal raised
 * on the main thread.
 */
#include "sdk/config/config_fetch.h"

#include "sdk/actions/main_thread_action.h"
#include "sdk/actions/requests.h"
#include "sdk/config/config_repo.h"
#include "sdk/config/vespar_config.h"
#include "sdk/facts/device_info_repo.h"
#include "sdk/facts/player_info_repo.h"
#include "sdk/host/v_singleton.h"

namespace lanehop {
namespace {

constexpr char kConfigPath[] = "/tolvgateway/abtestingservice/sdk-request/get-config";

struct Fetch : VSingleton<Fetch> {
    // Atomic, for the worker writes it while UpdateFromNet may read it on another thread.
    std::atomic<ExecState> state = ExecState::NotStarted;
    Signal<> onUpdate;
};

Json PlayerProperties() {
    using namespace VPlayerInfoRepo;
    const VDeviceFacts& device = VDeviceInfoRepo::Facts();
    // Read once, so that the maximum, the total and the currency come from the same reading.
    const InAppData purchases = InApp::InAppLtv();
    Json properties = Json::Object({
        {"platform", device.Platform},
        {"appversion", device.AppVersion},
        {"deviceId", VDeviceInfoRepo::DeviceId()},
        {"deviceName", device.DeviceName},
        {"deviceOs", device.DeviceOs},
        {"firstLogin", FirstLogInMillis()},
        {"installVersion", InstallVersion()},
        {"accountId", AccountID()},
        {"level", MaxPassedLevel()},
        {"adLtv", ToJsonValue(Ad::AdLtv())},
        {"interAdCount", Ad::AdCountOf(AdType::Interstitial)},
        {"rewardAdCount", Ad::AdCountOf(AdType::Reward)},
        {"inAppCount", InApp::InAppCount()},
        {"inAppMax", purchases.max},
        {"inAppTotal", purchases.total},
        {"inAppCurrency", purchases.isoCurrencyCode},
        {"retentionDay", VTime::DateSinceEpoch(VTime::CurrentTimeMillis()) - VTime::DateSinceEpoch(FirstLogInMillis())},
    });
    const Json selfDefined = SelfDefine::Properties();
    // Copied last, so a self-defined property named like a built-in one, such as "level", replaces
    // it.
    for (const auto& [name, value] : selfDefined.Members()) properties[name] = value;
    return properties;
}

Json ConfigRequest() {
    // One pointer serves the whole request. A Save in the meantime installs another Answer and
    // cannot mix its fields into this one.
    const auto stored = VConfigRepo::Current();
    return Json::Object({
        {"runningAbTesting", ToJsonValue(stored->response.runningAbTesting)},
        {"packageName", VDeviceInfoRepo::Facts().PackageName},
        {"abTestingConfigs", stored->response.TestingConfigs()},
        {"campaignMeta", ToJsonValue(stored->response.campaignMeta)},
        {"properties", PlayerProperties()},
    });
}

/// Many times a real answer, which carries the ad networks' documents as texts.
constexpr JsonLimits kAnswerLimits{.depth = 32, .bytes = 4 << 20, .members = 4'096, .items = 4'096, .text = 1 << 20};

/// On a worker thread. After a failure the stored answer stays in use.
void UpdateFromWeb() {
    Fetch& fetch = Fetch::Instance();
    fetch.state = ExecState::Processing;
    try {
        const std::string reply =
            PostJson(VDeviceInfoRepo::Facts().AbTestingHost + kConfigPath, ConfigRequest().Dump());
        // If parsing gives an empty optional, value() throws before Save is entered, so the stored
        // answer stays untouched and the state becomes Failed.
        VConfigRepo::Save(FromJson<std::optional<ConfigResponse>>(reply, kAnswerLimits).value());
        fetch.state = ExecState::Succeed;
        // The new values and the state are in place before this, so a listener sees both. The
        // action is only queued here: the worker does not wait, and VConfigInit may end before the
        // listeners have run.
        std::make_shared<MainThreadAction>([&fetch] { fetch.onUpdate.RaiseGuarded("remote configuration"); })->Invoke();
    } catch (const std::exception& failure) {
        Log::Info("No remote configuration this time: {}", failure.what());
        fetch.state = ExecState::Failed;
    }
}

}  // namespace

ExecState VesparConfig::UpdateFromNet() { return Fetch::Instance().state; }
Signal<>& VesparConfig::OnUpdateFromNet() { return Fetch::Instance().onUpdate; }

Steps VConfigInit() {
    // Without a service no thread is involved, so start-up takes the same frames in every run.
    if (VDeviceInfoRepo::Facts().AbTestingHost.empty()) {
        // Nothing will be fetched, so the state gets its final value here instead of staying
        // NotStarted.
        Fetch::Instance().state = ExecState::Failed;
        co_return;
    }
    const auto fetch = std::make_shared<UnitAction>(UpdateFromWeb);
    fetch->Schedule();
    // Yields at least once, even if the worker is already through. A failed request ends the loop
    // too: UpdateFromWeb catches the exception itself, so the action counts as done and only
    // Fetch's state tells of the failure.
    do {
        co_yield {};
    } while (!fetch->Ended());
}

}  // namespace lanehop
