/*
 * Keeps the mediation's shared state in one process-wide record and forwards the game's calls to
 * the primary network's service. InitCore stores the settings, makes the host on the persistent
 * node, and then passes the settings and the success callback through InitMax to MaxService.
 * Banner, readiness and show calls first check the initialized flag that InitCore sets, while
 * DisableAppOpenAds and GetMediation reach the service without that check. Reset returns the
 * record to its first state so that InitCore can run again. The facade adds logging to the shows
 * and sends events to analytics and attribution.
 */
#include "ads/vespar_mediation.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "ads/max_service.h"
#include "ads/mediation_log.h"
#include "engine/base/immortal.h"
#include "engine/io/files.h"
#include "engine/io/record.h"
#include "engine/loop/application.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "platform/attribution.h"
#include "sdk/startup/analytics_sink_step.h"

namespace lanehop {
namespace {

constexpr const char* kSettingsFile = "vespar_mediation_settings.json";
constexpr const char* kEventsNode = "VesparMediationEvents";
/// The primary network's keys are letters, digits, '-' and '_'.
constexpr std::size_t kMostKeyCharacters = 200;

// `initialized` tells only that InitCore has been called, not that the network is up. `events` is
// a handle to a component that its node holds, whereas `mediationMax` is owned here.
struct Core {
    bool initialized = false;
    std::optional<VesparMediationSettings> settings;
    std::unique_ptr<MaxService> mediationMax;
    Handle<VesparAppEvents> events;
    bool pauseHandlerAdded = false;
};
// A function-local static is built on first use, so callers do not depend on the order in which
// other files' statics are built.
Core& TheCore() {
    static Core core;
    return core;
}

bool CheckInitialized() {
    if (TheCore().initialized) return true;
    MediationLog::Error("initialize = false");
    return false;
}

// An empty id passes, because all_of holds for no characters, so a format without an id does not
// spoil the settings. "ab-1_x" passes and "ab 1" fails on the space. The cast matters: isalnum has
// undefined behaviour for a negative char.
bool IsUnitId(const std::string& id) {
    return id.size() <= kMostKeyCharacters && std::ranges::all_of(id, [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
           });
}

}  // namespace

// All or nothing: a parse error, one bad id or a bad banner position refuses the whole document,
// and every such exception ends in the same catch as a logged nullopt.
std::optional<VesparMediationSettings> VesparMediationSettings::Read(std::string_view text) {
    try {
        auto settings = FromJson<VesparMediationSettings>(text);
        for (const std::string* id :
             {&settings.bannerIdMaxAndroid, &settings.appOpenIdMaxAndroid, &settings.appLovinSdkKey})
            if (!IsUnitId(*id)) throw std::runtime_error("an id or key holds characters out of place: " + *id);
        if (settings.bannerPositionMax != BannerPositionAds::TOP &&
            settings.bannerPositionMax != BannerPositionAds::BOTTOM)
            throw std::runtime_error("the banner position is neither top nor bottom");
        return settings;
    } catch (const std::exception& failure) {
        MediationLog::Error(std::string("The mediation settings are refused: ") + failure.what());
        return std::nullopt;
    }
}

std::optional<VesparMediationSettings> VesparMediationSettings::Load() {
    try {
        // Read handles its own exceptions, so the catch below serves a failure to fetch the file,
        // and a bad document is logged once, as refused.
        return Read(Files::ReadAsset(kSettingsFile));
    } catch (const std::exception& failure) {
        MediationLog::Error(std::string("The mediation settings cannot be read: ") + failure.what());
        return std::nullopt;
    }
}

// ---- Host ----

VesparAppEvents& VesparAppEvents::Instance() {
    Core& core = TheCore();
    // The handle is empty at first and after Reset, but the node may still exist by then. Finding
    // it by name before adding one, and GetOrAdd after that, keep a second host from appearing.
    if (!core.events) {
        Node* node = Scenes::PersistentRoot().Find(kEventsNode);
        if (!node) node = &Scenes::PersistentRoot().AddChild(kEventsNode);
        core.events = node->GetOrAdd<VesparAppEvents>();
    }
    // Runs on each call, so asking for the host also turns it back on if something disabled it.
    core.events->SetEnabled(true);
    return *core.events;
}

Signal<bool>& VesparAppEvents::applicationPauseEvent() { return Immortal<Signal<bool>>(); }
Signal<>& VesparAppEvents::applicationWakeEvent() {
    // Immortal is told apart by type alone, so asking for a bare Signal<> here and in the destroy
    // event would give both the same object. The local struct gives each its own.
    struct Wake {
        Signal<> signal;
    };
    return Immortal<Wake>().signal;
}
Signal<>& VesparAppEvents::applicationDestroyEvent() {
    struct Destroy {
        Signal<> signal;
    };
    return Immortal<Destroy>().signal;
}

void VesparAppEvents::OnCreated() {
    // The relay is hooked up only when the host is created, so listeners of applicationPauseEvent
    // hear nothing until Instance has been called once.
    Application::OnPause().Add(Bind([](bool paused) { applicationPauseEvent().RaiseGuarded("a pause", paused); }));
}

void VesparAppEvents::OnDestroyed() { applicationDestroyEvent().RaiseGuarded("the mediation's host"); }

// ---- Core ----

void VesparMediationCore::InitCore(const VesparMediationSettings& settings, std::function<void()> success) {
    // The flag goes up before the network has started, so calls made while it is still starting
    // pass CheckInitialized and reach the service. The host is made before InitMax, so it is there
    // by the time the service begins.
    TheCore().initialized = true;
    TheCore().settings = settings;
    CreateEventsObject();
    InitMax(settings, std::move(success));
}

void VesparMediationCore::InitMax(const VesparMediationSettings& settings, std::function<void()> success) {
    if (settings.appOpenMax) MaxRegisterEvents();
    MediationMax().Init(settings, std::move(success));
}

// std::exchange sets the flag and returns its old value, so a second InitCore adds no second
// handler. Reset clears the flag together with the signal's listeners; clearing just one would
// leave either no handler or two.
void VesparMediationCore::MaxRegisterEvents() {
    // Nothing to do on a pause yet; the handler marks that the app-open ads listen.
    if (std::exchange(TheCore().pauseHandlerAdded, true)) return;
    VesparAppEvents::applicationPauseEvent().Add([](bool) {});
}

// Makes the service on first use, even before InitCore. The reference is good only until Reset, so
// ask again rather than keep it.
MaxService& VesparMediationCore::MediationMax() {
    auto& service = TheCore().mediationMax;
    if (!service) service = std::make_unique<MaxService>();
    return *service;
}

MediationService& VesparMediationCore::GetMediation() { return MediationMax(); }
bool VesparMediationCore::Initialized() { return TheCore().initialized; }

void VesparMediationCore::DisableAppOpenAds() { MediationMax().DisableAppOpenAds(); }

void VesparMediationCore::ShowBanner() {
    if (CheckInitialized()) MediationMax().ShowBanner();
}

void VesparMediationCore::HideBanner() {
    if (CheckInitialized()) MediationMax().HideBanner();
}

// The check comes first in the &&, so a query before the start answers false without creating the
// service.
bool VesparMediationCore::IsInterstitialReady() { return CheckInitialized() && MediationMax().IsInterstitialReady(); }

bool VesparMediationCore::IsRewardedVideoReady() { return CheckInitialized() && MediationMax().IsRewardedVideoReady(); }

void VesparMediationCore::ShowInterstitial(Action onClosed, Action onFail, const std::string& where, int level) {
    // onFail runs before this call returns, and onClosed is dropped; a caller must have its own
    // state in order before asking for a show.
    if (!CheckInitialized()) return onFail();
    MediationMax().ShowInterstitial(std::move(onClosed), std::move(onFail), where, level);
}

void VesparMediationCore::ShowRewardedVideo(Action onComplete, Action onFail, Action onHidden, const std::string& where,
                                            int level, bool showRewardInstead) {
    // As for interstitials, onFail runs at once; neither onComplete nor onHidden follows.
    if (!CheckInitialized()) return onFail();
    MediationMax().ShowRewardedVideo(std::move(onComplete), std::move(onFail), std::move(onHidden), where, level,
                                     showRewardInstead);
}

void VesparMediationCore::Reset() {
    // Destroys the service, so references taken from MediationMax or GetMediation dangle from here
    // on.
    TheCore().mediationMax.reset();
    TheCore().initialized = false;
    TheCore().settings.reset();
    // Lets go of the handle only; the node and its component stay, and the next Instance call
    // finds them again.
    TheCore().events = nullptr;
    TheCore().pauseHandlerAdded = false;
    VesparAppEvents::applicationPauseEvent().Clear();
    // These two are statics of MaxService and outlive the instance destroyed above, so they are
    // reset by hand.
    MaxService::IsInitialized().reset();
    MaxService::isBannerShowing = false;
}

// ---- Facade ----

void VesparMediation::ShowInterstitial(Action onClosed, Action onFail, const std::string& where, int level) {
    MediationLog::Error(fmt::format("================ Level Show Inter : {}==========================", level));
    VesparMediationCore::ShowInterstitial(std::move(onClosed), std::move(onFail), where, level);
}

void VesparMediation::ShowRewardedVideo(Action onComplete, Action onFail, Action onHidden, const std::string& where,
                                        int level, bool showRewardInstead) {
    MediationLog::Error(
        fmt::format("================ Level Show Rewarded Video : {}==========================", level));
    VesparMediationCore::ShowRewardedVideo(std::move(onComplete), std::move(onFail), std::move(onHidden), where, level,
                                           showRewardInstead);
}

void VesparMediation::LogFirebase(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    if (!VesparAnalyticsSink::IsInitialize()) return;
    Guarded("[VesparMediation] an analytics event",
            [&] { IAnalyticsSink::Current().LogEvent(name, std::move(parameters)); });
}

void VesparMediation::LogFirebase(const std::string& name, const std::string& parameterName, int value) {
    // A double holds every 32-bit int exactly, so 7 goes out as 7.0 with nothing lost.
    LogFirebase(name, {{parameterName, static_cast<double>(value)}});
}

void VesparMediation::LogFirebase(const std::string& name, const std::string& parameterName, const std::string& value) {
    LogFirebase(name, {{parameterName, value}});
}

// Unlike LogFirebase, this does not look at the analytics sink's state, so an event goes to
// attribution even before that sink is ready.
void VesparMediation::LogAppsFlyer(const std::string& name, std::map<std::string, std::string> values) {
    IAttribution::Current().SendEvent({name, std::move(values)});
}

}  // namespace lanehop
