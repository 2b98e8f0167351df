/*
 * Connects the AdMob mediation hooks to remote configuration, the primary network's prices and the
 * player's attribution data. Install fills the hook slots once and subscribes to the events that
 * refresh settings, announce loaded ads and flush logs; after that the code runs when those hooks
 * and events fire. A paid impression goes out as an analytics event, an attribution revenue record
 * and an ad log. Ad logs made before the SDK has finished initialising wait in pendingAdLogs_, a
 * bounded queue that belongs to the main thread. Channel and install time are kept in Prefs, so
 * they outlive the session that learned them.
 */
#include "ads/admob/admob_vespar_bridge.h"

#include <cctype>
#include <chrono>
#include <cstdio>

#include "ads/admob/ad_flow_guard.h"
#include "ads/admob/admob_floor_config.h"
#include "ads/admob/admob_mediation.h"
#include "ads/mediation_log.h"
#include "ads/multi_call_max.h"
#include "ads/native/qvx_ad_manager.h"
#include "engine/base/time.h"
#include "engine/io/prefs.h"
#include "platform/analytics_sink.h"
#include "platform/attribution.h"
#include "sdk/config/vespar_config.h"
#include "sdk/facts/attribution_facts.h"
#include "sdk/host/vespar_main.h"
#include "sdk/records/sdk_logs.h"

namespace lanehop::Vespar::Admob {
namespace {

constexpr std::string_view kAdPlatform = "AdMob";
constexpr std::string_view kMediation = "Admob";
constexpr std::string_view kUnknown = "unknown";

std::string Lower(std::string text) {
    // The cast to unsigned char matters: std::tolower has undefined behaviour for negative values
    // other than EOF, which a plain char can hold for non-ASCII text.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// As the native ads heard them from the conversion data; before that, what the attribution start-up kept.
AdmobMediationVesparBridge::ConversionFacts CurrentConversionFacts() {
    // One filled field is enough to take all three from here, so facts from the two sources are
    // never mixed in one result.
    if (!QvxAdManager::AppsflyerMediaSource.empty() || !QvxAdManager::AppsflyerAfStatus.empty() ||
        !QvxAdManager::AppsflyerInstallTime.empty())
        return {.mediaSource = QvxAdManager::AppsflyerMediaSource,
                .afStatus = QvxAdManager::AppsflyerAfStatus,
                .installTime = QvxAdManager::AppsflyerInstallTime};
    // This source gives no install time, so installTime stays empty and GetDaysSinceInstall turns
    // to its stored copy.
    const AttributionFacts facts = AttributionFacts::Current();
    return {.mediaSource = facts.appsflyerMediaSource.value_or(""), .afStatus = facts.appsflyerAfStatus.value_or("")};
}

}  // namespace

void AdmobMediationVesparBridge::Install() {
    // The exchange sets the flag as it tests it, so a second call returns before it can subscribe
    // any handler twice.
    if (std::exchange(installed_, true)) return;
    // A failed read becomes default settings here, because this hook has no way to say "none".
    AdmobMediationHooks::remoteConfigProvider = [] { return ReadRemoteSettings().value_or(AdmobRemoteSettings{}); };
    AdmobMediationHooks::externalBestRevenueProvider = BestMaxRevenue;
    AdmobMediationHooks::onImpression = ReportImpression;
    AdmobMediationHooks::onTrackEvent = [](const std::string& name) {
        IAttribution::Current().SendEvent({.name = name, .values = {}});
    };
    AdmobMediationHooks::onMetaMediationImpression = ReportMetaMediationImpression;
    AdmobMediationHooks::uaChannelProvider = [] { return ResolveUaChannel().value_or(""); };
    AdmobMediationHooks::daysSinceInstallProvider = GetDaysSinceInstall;
    AdmobMediationHooks::onAdFlowBegin = AdFlowGuard::BeginAdFlow;
    AdmobMediationHooks::onAdFlowEnd = AdFlowGuard::EndAdFlow;

    VesparConfig::OnUpdateFromNet().Add([] { AdmobMediation::RefreshRemoteConfig(); });
    maxLoadedSubscription_ = MultiCallMax::OnAdLoadedWithRevenue().Add(OnMaxAdLoaded);
    VesparMain::OnInitComplete().Add([] { FlushPendingAdLogs(); });
    // Covers initialisation that finished before this call. Should the event fire as well, the
    // second flush finds an empty queue and sends nothing.
    if (VesparMain::InitComplete()) FlushPendingAdLogs();
}

// Passes on rewarded and interstitial loads; a load of any other type is dropped without a notice.
void AdmobMediationVesparBridge::OnMaxAdLoaded(AdType adType, std::string maxAdUnitId, double revenue) {
    if (adType == AdType::Reward)
        AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Rewarded, std::move(maxAdUnitId), revenue);
    else if (adType == AdType::Interstitial)
        AdmobMediation::NotifyExternalAdLoaded(AdmobAdFormat::Interstitial, std::move(maxAdUnitId), revenue);
}

// None means that reading the configuration threw, which a caller can tell apart from settings
// that are merely empty.
std::optional<AdmobRemoteSettings> AdmobMediationVesparBridge::ReadRemoteSettings() {
    try {
        return AdmobRemoteSettings{.metaConfigJson = VesparConfig::Instance<AdmobMetaAdsConfig>().moMulAdmobMetaConfig};
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        return std::nullopt;
    }
}

double AdmobMediationVesparBridge::BestMaxRevenue(AdmobAdFormat format) {
    // Banners and app-open ads have no competing price here and report 0, the same value a failed
    // lookup gives below.
    if (format != AdmobAdFormat::Rewarded && format != AdmobAdFormat::Interstitial) return 0;
    try {
        const MultiCallMax& max = MultiCallMax::Instance();
        return format == AdmobAdFormat::Rewarded ? max.GetBestRewardedRevenue() : max.GetBestInterstitialRevenue();
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        return 0;
    }
}

AdType AdmobMediationVesparBridge::ToVesparAdType(AdmobAdFormat format) {
    switch (format) {
        case AdmobAdFormat::Banner: return AdType::Banner;
        case AdmobAdFormat::Interstitial: return AdType::Interstitial;
        case AdmobAdFormat::Rewarded: return AdType::Reward;
        // AppOpen leaves the switch for the shared return, which also gives a result for a value
        // outside the enum. With no default case, compilers can warn when a new format is not
        // handled.
        case AdmobAdFormat::AppOpen: break;
    }
    return AdType::AppOpen;
}

void AdmobMediationVesparBridge::ReportImpression(const AdmobImpressionInfo& info) {
    const AdType type = ToVesparAdType(info.format);
    const std::string formatName(boost::describe::enum_to_string(type, "AppOpen"));
    // Blanks are filled once, up front, so the analytics event and the attribution record agree:
    // with no network and no currency, both say "AdMob" and "USD".
    const std::string adUnit = info.adUnitId.empty() ? std::string(kUnknown) : info.adUnitId;
    const std::string source = info.network.empty() ? std::string(kAdPlatform) : info.network;
    const std::string currency = info.currency.empty() ? "USD" : info.currency;

    MediationLog::Guarded([&] {
        IAnalyticsSink::Current().LogEvent("ad_impression", {{"ad_platform", std::string(kAdPlatform)},
                                                             {"ad_source", source},
                                                             {"ad_unit_name", adUnit},
                                                             {"ad_format", formatName},
                                                             {"currency", currency},
                                                             {"value", info.revenue}});
    });
    MediationLog::Guarded([&] {
        IAttribution::Current().SendAdRevenue({.network = source,
                                               .mediation = "GoogleAdMob",
                                               .currency = currency,
                                               .revenue = info.revenue,
                                               .values = {{"ad_unit_name", adUnit}, {"ad_format", formatName}}});
    });
    // An empty placement falls back to the format name, so a rewarded ad without one is logged
    // under "Reward". The level is read now, so a log that waits in the queue keeps the level of
    // its impression and not that of the flush.
    PendingAdLog log{.type = type,
                     .where = info.where.empty() ? formatName : info.where,
                     .precision = info.precision,
                     .country = std::string(kUnknown),
                     .revenue = info.revenue,
                     .network = source,
                     .mediation = std::string(kMediation),
                     .level = AdmobMediationHooks::Level()};
    if (VesparMain::InitComplete()) return SendAdLog(log);
    BufferAdLog(std::move(log));
}

// Catching everything here also protects FlushPendingAdLogs: one log that throws does not stop
// those queued behind it.
void AdmobMediationVesparBridge::SendAdLog(const PendingAdLog& log) {
    try {
        VAdLog(log.type, log.where, log.precision, log.country, log.network, log.mediation, log.level, log.revenue,
               std::nullopt)
            .Send();
    } catch (...) {
        // A failing ad log is dropped.
    }
}

void AdmobMediationVesparBridge::BufferAdLog(PendingAdLog log) {
    // When full, the queue gives up its oldest entry: with 500 waiting, the 501st pushes out the
    // first.
    if (pendingAdLogs_.size() >= MaxPendingAdLogs) pendingAdLogs_.pop_front();
    pendingAdLogs_.push_back(std::move(log));
}

void AdmobMediationVesparBridge::FlushPendingAdLogs() {
    // The queue is emptied before anything is sent, so a log buffered during the loop lands in the
    // fresh deque and leaves the one being walked alone. A log that fails to send is not put back.
    for (const PendingAdLog& log : std::exchange(pendingAdLogs_, {})) SendAdLog(log);
}

void AdmobMediationVesparBridge::ReportMetaMediationImpression(const AdmobMetaMediationImpressionInfo& info) {
    MediationLog::Guarded([&] {
        const double uplift = info.UpliftRevenue();
        // The same uplift goes out in two units: 0.0123 is also reported as 1.23 cents.
        IAnalyticsSink::Current().LogEvent(std::string(MetaMediationImpressionEvent),
                                           {{"uplift_revenue", uplift}, {"uplift_revenue_cent", uplift * 100}});
    });
}

// Tries the media source of this run, then the stored channel, then the organic status. A media
// source that arrives later replaces a stored "organic", while a stored channel outranks the
// current status.
std::optional<std::string> AdmobMediationVesparBridge::ResolveUaChannel() {
    try {
        const ConversionFacts facts = CurrentConversionFacts();
        if (!facts.mediaSource.empty()) {
            Cache(UaChannelPrefKey, facts.mediaSource);
            return facts.mediaSource;
        }
        if (std::string cached = Prefs::GetString(UaChannelPrefKey); !cached.empty()) return cached;
        if (facts.afStatus.empty()) return std::nullopt;
        const std::string status = Lower(facts.afStatus);
        // "non-organic" contains "organic", so the second search is what keeps paid installs out.
        // Such an install without a media source yields none, and nothing is stored for it.
        if (status.find("organic") != std::string::npos && status.find("non-organic") == std::string::npos) {
            Cache(UaChannelPrefKey, "organic");
            return "organic";
        }
        return std::nullopt;
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        return std::nullopt;
    }
}

// Reads the install time as UTC. Installed at "2024-05-01 10:00:00" and asked at 09:00 UTC on 3
// May, 47 hours have passed: one whole day, plus one, gives 2.
std::optional<int> AdmobMediationVesparBridge::DaysSince(std::string_view installTime, std::int64_t nowMilliseconds) {
    const std::string text(installTime);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millis = 0, consumed = 0;
    // The widths in the format are only maximums, so "2024-5-1" would scan too; the length of 23
    // demands the padded form. %n stores how many characters were read without counting as a
    // field, and comparing it with the length refuses trailing text.
    const bool withMillis = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d.%3d%n", &year, &month, &day, &hour,
                                        &minute, &second, &millis, &consumed) == 7 &&
                            consumed == static_cast<int>(text.size()) && text.size() == 23;
    // Cleared so that a count left by the first scan cannot pass for the second one's.
    consumed = 0;
    const bool plain = !withMillis &&
                       std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                                   &second, &consumed) == 6 &&
                       consumed == static_cast<int>(text.size()) && text.size() == 19;
    if (!withMillis && !plain) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // Digits that scan may still name no real day: 2024-02-30 is turned down by ok().
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const auto installed = sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millis);
    const auto now = sys_time<milliseconds>(milliseconds(nowMilliseconds));
    const auto elapsed = floor<days>(now - installed).count();
    // The first 24 hours count as day 1. An install time ahead of the clock floors to a negative
    // count, which is raised to 1.
    return static_cast<int>(std::max<std::int64_t>(elapsed + 1, 1));
}

// A missing or unreadable install time counts as day 1 with a warning; none comes back only when
// something throws.
std::optional<int> AdmobMediationVesparBridge::GetDaysSinceInstall() {
    try {
        std::string installTime = CurrentConversionFacts().installTime;
        if (!installTime.empty()) {
            Cache(InstallTimePrefKey, installTime);
        } else {
            installTime = Prefs::GetString(InstallTimePrefKey);
        }
        if (const auto days = DaysSince(installTime, WallClock::NowMilliseconds())) return days;
        MediationLog::Warning("Không parse được install_time: " + installTime);
        return 1;
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        return std::nullopt;
    }
}

void AdmobMediationVesparBridge::Cache(std::string_view key, const std::string& value) {
    // An empty value never erases a stored one, and an unchanged value costs no write.
    if (value.empty() || Prefs::GetString(key) == value) return;
    Prefs::SetString(key, value);
}

void AdmobMediationVesparBridge::Reset() {
    // The subscription id is meaningful only after Install, so the removal depends on installed_
    // and has to come before the flag is cleared.
    if (installed_) MultiCallMax::OnAdLoadedWithRevenue().Remove(maxLoadedSubscription_);
    installed_ = false;
    pendingAdLogs_.clear();
}

}  // namespace lanehop::Vespar::Admob
