/*
 * Runs the callbacks of the hook table so that an unset or throwing entry cannot break the ad code
 * around it. Entries that give a value go through one helper, which answers a fallback; entries
 * that only take notice go through another, which drops the call. The calls run at once on the
 * caller's thread.
 */
#include "ads/admob/admob_hooks.h"

#include "ads/mediation_log.h"

namespace lanehop::Vespar::Admob {
namespace {

/// The hook's answer, or `fallback` when it is unset or throws; a throw is logged.
template <class Result, class Hook, class... Args>
Result Ask(const Hook& hook, Result fallback, const Args&... args) {
    if (!hook) return fallback;
    try {
        // The conversion lets a provider of a plain string fill an optional: an empty string from
        // uaChannelProvider is still a value, and nullopt is left for an unset or failing hook.
        return Result(hook(args...));
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
    } catch (...) {
        MediationLog::Error("a hook threw something that is no exception");
    }
    return fallback;
}

// A throw ends here, so the caller carries on with its next step.
template <class Hook, class... Args>
void Tell(const Hook& hook, const Args&... args) {
    if (!hook) return;
    try {
        hook(args...);
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
    } catch (...) {
        MediationLog::Error("a hook threw something that is no exception");
    }
}

}  // namespace

std::optional<AdmobRemoteSettings> AdmobMediationHooks::ReadRemoteSettings() {
    return Ask(remoteConfigProvider, std::optional<AdmobRemoteSettings>());
}

double AdmobMediationHooks::ExternalBestRevenue(AdmobAdFormat format) {
    // A failed provider reads as "not known" (0), which differs from "no ad ready" (-1).
    return Ask(externalBestRevenueProvider, UnknownRevenue, format);
}

void AdmobMediationHooks::Impression(const AdmobImpressionInfo& info) { Tell(onImpression, info); }

void AdmobMediationHooks::Track(const std::string& eventName) {
    if (!eventName.empty()) Tell(onTrackEvent, eventName);
}

void AdmobMediationHooks::MetaMediationImpression(const AdmobMetaMediationImpressionInfo& info) {
    Tell(onMetaMediationImpression, info);
}

int AdmobMediationHooks::Level() { return Ask(levelProvider, 0); }

std::optional<std::string> AdmobMediationHooks::UaChannel() {
    return Ask(uaChannelProvider, std::optional<std::string>());
}

std::optional<int> AdmobMediationHooks::DaysSinceInstall() {
    return Ask(daysSinceInstallProvider, std::optional<int>());
}

void AdmobMediationHooks::BeginAdFlow() { Tell(onAdFlowBegin); }
void AdmobMediationHooks::EndAdFlow() { Tell(onAdFlowEnd); }

// An entry added to the table needs its line here too, or it outlives the reset.
void AdmobMediationHooks::Clear() {
    remoteConfigProvider = {};
    externalBestRevenueProvider = {};
    onImpression = {};
    onTrackEvent = {};
    onMetaMediationImpression = {};
    levelProvider = {};
    uaChannelProvider = {};
    daysSinceInstallProvider = {};
    onAdFlowBegin = {};
    onAdFlowEnd = {};
}

}  // namespace lanehop::Vespar::Admob
