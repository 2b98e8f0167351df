/*
 * Keeps native ads loaded for five kinds of placement and shows them, alone or after an
 * interstitial or rewarded ad. Once the configuration and any required campaign id are in,
 * PrepareNextAd loads a kind's default slot without a floor, and the revenue of that ad prices the
 * floor loads. A show promotes the best ready slot into the kind's record, raises the pause count
 * unless it is collapsible, and ends through the module's completion, the watchdog or the recovery
 * after a resume. Cycle, load and show sequence numbers tell stale answers from current ones.
 */
#include "ads/native/qvx_ad_manager.h"

#include <cmath>
#include <limits>

#include "ads/ad_wait_screen.h"
#include "ads/admob/admob_hooks.h"
#include "ads/ads_manager.h"
#include "ads/mediation_log.h"
#include "ads/native/qvx_ad_overlay.h"
#include "ads/revenue/ad_revenue.h"
#include "engine/base/immortal.h"
#include "engine/base/time.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "platform/analytics_sink.h"
#include "platform/attribution.h"
#include "platform/consent.h"
#include "platform/native_ad_module.h"
#include "sdk/host/vespar_main.h"
#include "sdk/records/sdk_logs.h"
#include "sdk/startup/attribution_step.h"

namespace lanehop {
namespace {

// OnInstanceCreated fills infos_ in this order, and InfoOf falls back to index 1 for an unknown
// kind, so Rewarded has to stay second.
constexpr QvxAdType kTableOrder[] = {QvxAdType::Interstitial, QvxAdType::Rewarded, QvxAdType::Aoa, QvxAdType::AdBreak,
                                     QvxAdType::Collapsible};
constexpr QvxAdType kPrepareOrder[] = {QvxAdType::Interstitial, QvxAdType::Rewarded, QvxAdType::Collapsible,
                                       QvxAdType::Aoa, QvxAdType::AdBreak};

std::string PlacementOf(QvxAdType type) {
    switch (type) {
        case QvxAdType::Interstitial: return "qvx_interstitial";
        case QvxAdType::Collapsible: return "qvx_collapsible";
        case QvxAdType::Aoa: return "qvx_aoa";
        case QvxAdType::AdBreak: return "qvx_adBreak";
        case QvxAdType::Rewarded: break;
    }
    return "qvx_rewarded";
}

// The tolerance is a millionth of the larger value: 1.5 and 1.5000001 match, 1.5 and 1.6 do not.
// The tiny lower bound is there for two zeros, whose difference of 0 would not be less than a
// tolerance of 0; without it a slot with multiplier 0 would lose its match in SyncLadderSlots.
bool RoughlyEqual(float a, float b) {
    const float larger = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(1e-6f * larger, 8 * std::numeric_limits<float>::denorm_min());
}

// Runs the work and lets nothing it throws pass, so the steps after the call still run. A return
// inside the work leaves the work alone, not the method around it.
void Logged(std::string_view where, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
    } catch (...) {
        MediationLog::Error(fmt::format("{}: a failure that is no exception", where));
    }
}

void DestroyAd(const std::shared_ptr<QvxAd>& ad) {
    if (ad) Logged("destroying a native ad", [&] { ad->Destroy(); });
}

bool ReadyAd(const std::shared_ptr<QvxAd>& ad) { return ad && ad->IsNativeAdReady(); }

/// A partner's callback, which does nothing once the manager is gone.
std::function<void()> Safe(Action action) {
    return [action = std::move(action)] { action(); };
}

void LowerOverlay(std::string_view reason) {
    if (QvxAdManager* manager = QvxAdManager::TryInstance()) manager->ForceHideQvxOverlayNow(reason);
}

}  // namespace

/// One show request; the completion given to the bridge owns it. The ad, which owns that completion, is held by the
/// kind's record while it shows: held here too, an abandoned show would keep itself alive.
struct QvxAdManager::ShowContext {
    // Set by OnShowCompleted or by a show that threw, whichever comes first; the other then leaves
    // the finished callback alone.
    bool completionHandled = false;
    // Compared with the record's showSequence: a completion from an older show no longer matches
    // and is ignored.
    int showSequence = 0;
    std::weak_ptr<QvxAd> showingAdInstance;
    bool shouldPauseGameplay = true;
    Action nativeFinishedCallback;
};

// --- Creation and configuration ---

void QvxAdManager::OnInstanceCreated() {
    GetNode().SetName("QvxAdManager");
    random_ = Rng(static_cast<std::uint64_t>(WallClock::NowMilliseconds()));
    for (const QvxAdType type : kTableOrder) infos_.emplace_back(type, PreparedAdInfo{});
    VesparMain::OnInitComplete().Add([] { FlushPendingAdLogs(); });
    // The SDK may have finished before this manager existed, so the state is checked as well as
    // the event. Flushing twice does no harm, because the first flush empties the buffer.
    if (VesparMain::InitComplete()) FlushPendingAdLogs();
    config_ = ReadConfig().value_or(QvxAdsConfigsData{});
    // An update that is missing or does not parse leaves config_ as it was. The flag is set
    // outside the guarded part, so a failed read still ends the wait in InitQvxAd.
    VesparConfig::OnUpdateFromNet().Add(Bind([this] {
        Logged("the native ads' configuration", [this] {
            if (auto read = ReadConfig()) config_ = std::move(*read);
        });
        getConfigFromServer_ = true;
    }));
    VesparAttribution::OnConversionData().Add(
        Bind([this](const std::string& data) { ProcessConversionDataFromAppsflyer(data); }));
    Application::OnPause().Add(Bind(&QvxAdManager::OnApplicationPause));
    Application::OnFocus().Add(Bind(&QvxAdManager::OnApplicationFocus));
}

void QvxAdManager::OnDestroyed() {
    if (QvxAdOverlay* overlay = QvxAdOverlay::TryInstance()) overlay->Hide();
}

std::optional<QvxAdsConfig> QvxAdManager::ReadRemote() {
    if (remoteConfigProvider) return remoteConfigProvider();
    return VesparConfig::Instance<QvxAdsConfig>();
}

// Missing, empty and failing input all give nullopt: at creation the manager then starts from
// default data, and on a later update it keeps what it has.
std::optional<QvxAdsConfigsData> QvxAdManager::ReadConfig() {
    try {
        const std::optional<QvxAdsConfig> remote = ReadRemote();
        if (!remote || !remote->moMulQvxAdsConfigsVer2 || remote->moMulQvxAdsConfigsVer2->empty()) return std::nullopt;
        return TryFromJson<QvxAdsConfigsData>(*remote->moMulQvxAdsConfigsVer2);
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        return std::nullopt;
    }
}

void QvxAdManager::InitQvxAd() {
    startTime_ = Time::Now();
    StartRoutine([this]() -> Routine {
        // The net update or the time-out, whichever comes first, lets loading begin with the
        // configuration at hand.
        co_await WaitUntil([this] { return getConfigFromServer_ || Time::Now() - startTime_ >= _TIME_OUT; });
        getConfigFromServer_ = true;  // a time-out counts as an arrival
        CheckAfterGetFromServer();
    });
}

// Reached from two sides, the end of the configuration wait and the arrival of a campaign id, in
// either order. A call that comes too early returns without effect, and the later one does the
// work.
void QvxAdManager::CheckAfterGetFromServer() {
    if (!getConfigFromServer_) return;
    Logged("the campaign filter", [this] {
        campaignID_ = Prefs::GetString(_CampaignID, "");
        const std::optional<QvxAdsConfig> remote = ReadRemote();
        if (remote && remote->moMulEnableCampaignFilter) {
            // With the filter on and no id known yet, nothing is enabled;
            // SetCampaignIdFromAppsflyer calls again when one arrives.
            if (campaignID_.empty()) return;
            const std::string list = remote->moMulListCampaignIdsConfigs.value_or("");
            bool listed = false;
            // Walks the ids between semicolons and compares them whole. For "12;34" and the
            // campaign "34", the first pass compares "12" and moves start to 3; the second finds
            // no semicolon, compares "34" and stops. Spaces are not trimmed, so "12; 34" would not
            // match.
            for (std::size_t start = 0;;) {
                const std::size_t end = list.find(';', start);
                if (list.substr(start, end - start) == campaignID_) listed = true;
                if (end == std::string::npos) break;
                start = end + 1;
            }
            if (!listed) return;
        }
        enableQvx_ = true;
        // The first loads are started once. Later campaign ids come through here too, and after
        // that each show's end asks for the next ad.
        if (isPrepareAll_) return;
        isPrepareAll_ = true;
        for (const QvxAdType type : kPrepareOrder) PrepareNextAd(type);
    });
}

void QvxAdManager::ProcessConversionDataFromAppsflyer(const std::string& conversionData) {
    if (conversionData.empty()) return;
    Logged("the install's conversion data", [&] {
        const Json data = Json::Parse(conversionData);
        if (!data.IsObject()) return;
        // Gives strings as they are and other values as their JSON text, so the number 1234
        // becomes "1234". A missing key or a null gives nullopt, and the value kept from before
        // stays.
        const auto textOf = [&](std::string_view key) -> std::optional<std::string> {
            const Json* value = data.Find(key);
            if (!value || value->IsNull()) return std::nullopt;
            return value->IsString() ? value->AsString() : value->Dump();
        };
        if (auto value = textOf("install_time")) AppsflyerInstallTime = *value;
        if (auto value = textOf("media_source")) AppsflyerMediaSource = *value;
        if (auto value = textOf("af_status")) AppsflyerAfStatus = *value;
        if (auto value = textOf(_CampaignIdAppsflyer)) SetCampaignIdFromAppsflyer(*value);
    });
}

// Saved to the preferences because CheckAfterGetFromServer reads the id from there, which also
// lets the next start pass the filter before new conversion data arrives.
void QvxAdManager::SetCampaignIdFromAppsflyer(const std::string& campaignId) {
    campaignID_ = campaignId;
    Prefs::SetString(_CampaignID, campaignId);
    CheckAfterGetFromServer();
}

PreparedAdInfo& QvxAdManager::InfoOf(QvxAdType type) {
    for (auto& [kind, info] : infos_)
        if (kind == type) return info;
    return infos_[1].second;  // Rewarded, for a kind that is not known
}

const PreparedAdInfo& QvxAdManager::Info(QvxAdType type) const { return const_cast<QvxAdManager*>(this)->InfoOf(type); }

// The pointer leads into config_, whose contents a net update replaces. Fetch it again after a
// wait instead of keeping it, as the floor routine does.
const QvxAdUnitConfig* QvxAdManager::UnitConfig(QvxAdType type) const {
    return config_ ? &config_->GetConfig(type) : nullptr;
}

// --- The ladder and its loads ---

void QvxAdManager::PrepareNextAd(QvxAdType type) {
    if (!config_ || !enableQvx_) return;
    const QvxAdUnitConfig* unit = UnitConfig(type);
    if (!unit || !unit->isEnable) return;
    const std::vector<QvxLadderEntry> ladder = unit->BuildLadder();
    // The first entry has to be the default one: it loads without a floor, and its revenue is the
    // base for the others.
    if (ladder.empty() || !ladder.front().IsDefault()) return;
    PreparedAdInfo& info = InfoOf(type);
    // While an ad of this kind shows, no new cycle starts. Code that ends a show must therefore
    // clear showingAdInstance before it calls this method.
    if (info.showingAdInstance) return;
    SyncLadderSlots(info, ladder);
    const std::shared_ptr<LadderSlot> first = info.slots.front();
    if (first->isLoading || ReadyAd(first->ad)) return;  // a loaded default ad not shown yet stays in use
    // A new number makes a floor routine of the previous cycle give up at its next check, and
    // makes StartFloorLoads ignore an older default load. Floor loads already in flight keep their
    // slots and may still complete.
    const int cycle = ++info.cycleSequence;
    info.floorRoutine.Stop();
    LoadLadderSlot(type, first, 0, cycle);
}

// Rebuilds the slots in the ladder's order and carries over those with the same unit and
// multiplier, loaded ads included. From slots A x0 and B x1.5 and a new ladder A x0 and C x2, A
// stays with its ad, C starts empty and B's ad is destroyed.
void QvxAdManager::SyncLadderSlots(PreparedAdInfo& info, const std::vector<QvxLadderEntry>& ladder) {
    std::vector<std::shared_ptr<LadderSlot>> old = std::move(info.slots);
    std::vector<std::shared_ptr<LadderSlot>> kept;
    for (const QvxLadderEntry& entry : ladder) {
        const auto match = std::ranges::find_if(old, [&](const std::shared_ptr<LadderSlot>& slot) {
            return slot && slot->adUnitId == entry.adUnitId && RoughlyEqual(slot->multiplier, entry.multiplier);
        });
        // A matched slot leaves the old list, so two equal ladder entries cannot end up sharing
        // one slot.
        if (match != old.end()) {
            kept.push_back(std::move(*match));
            old.erase(match);
        } else {
            kept.push_back(
                std::make_shared<LadderSlot>(LadderSlot{.adUnitId = entry.adUnitId, .multiplier = entry.multiplier}));
        }
    }
    // An answer still due for a dropped slot is ignored later, since OnLadderSlotLoadCompleted
    // looks the slot up in info.slots.
    for (const std::shared_ptr<LadderSlot>& gone : old) {
        DestroyAd(gone->ad);
        gone->ad.reset();
    }
    info.slots = std::move(kept);
}

// Draws the look of one ad by the configured weights and keeps it in the slot, because type, ratio
// and style go to the module with InitNative, before the load, and the positions are needed again
// at the show.
void QvxAdManager::RollSlotLayout(QvxAdType type, const QvxAdUnitConfig& config, LadderSlot& slot) {
    const auto& templates = config.ratioTemplate;
    const int styles[] = {templates.style0, templates.style1, templates.style2, templates.style3};
    slot.styleIndex = QvxLayout::GetRandomWeightedIndex(styles, random_);
    slot.layoutDebugName = QvxLayout::TemplateName(slot.styleIndex);
    slot.openStorePosition = QvxLayout::GetRandomWeightedIndex(config.openStorePositionRatio.Weights(), random_);
    const auto& interaction = config.nativeStyleRatio;
    const int interactions[] = {interaction.openStore, interaction.skip, interaction.countdown};
    // The index drawn is cast to QvxNativeAdType further down, so the order of the weights above
    // has to follow the enum's values.
    const int r = QvxLayout::GetRandomWeightedIndex(interactions, random_);
    const std::array<int, 4> close = config.closePositionRatio.Weights();
    // Outside collapsible and countdown ads, the close button must not share the store button's
    // position: with the store at 3, the close position is drawn without 3. For r == 2 or a
    // collapsible ad the two may coincide.
    slot.closePosition = type == QvxAdType::Collapsible || r == 2
                             ? QvxLayout::GetRandomWeightedIndex(close, random_)
                             : QvxLayout::GetRandomWeightedIndexExcluding(close, slot.openStorePosition, random_);
    slot.nativeType = type == QvxAdType::Collapsible ? QvxNativeAdType::Collapsible : static_cast<QvxNativeAdType>(r);
    // Keeps a configured number within the enum before the cast: 7 becomes 3 and -1 becomes 0.
    slot.nativeRatio = static_cast<QvxNativeAdRatio>(std::clamp(config.ratioAds, 0, 3));
}

// Starts one request for a slot, replacing whatever ad it held. The default slot's state is
// mirrored in info.isLoading, which ShowTrackedNativeByType reads before asking for another load.
void QvxAdManager::LoadLadderSlot(QvxAdType type, const std::shared_ptr<LadderSlot>& slot, double floorUsd, int cycle) {
    const QvxAdUnitConfig* config = UnitConfig(type);
    // A unit id of blanks alone ends here, before the slot is marked as loading; marked, it would
    // wait for an answer that no request would bring.
    if (!config || slot->adUnitId.find_first_not_of(" \t\r\n") == std::string::npos) return;
    RollSlotLayout(type, *config, *slot);
    const std::string placement = PlacementOf(type);
    PreparedAdInfo& info = InfoOf(type);
    const bool isDefault = !info.slots.empty() && info.slots.front() == slot;
    // The listener carries this number, so an answer to an earlier request of the same slot no
    // longer matches and is dropped.
    const int sequence = ++slot->loadSequence;
    slot->isLoading = true;
    slot->revenue = 0;
    slot->floorUsd = floorUsd;
    if (isDefault) info.isLoading = true;
    try {
        DestroyAd(slot->ad);
        slot->ad = std::make_shared<QvxAd>();
        slot->ad->InitNative(slot->nativeType, slot->nativeRatio, slot->adUnitId, config->timeShowCloseButton,
                             slot->styleIndex, config->delayTimeForCountdown);
        // The slot owns its ad, which owns this listener: held strongly, the slot would keep itself alive.
        const std::weak_ptr<LadderSlot> weakSlot = slot;
        slot->ad->SetNativeListener(Bind([this, type, weakSlot, sequence, cycle](int errorCode, const std::string&) {
                                        if (const std::shared_ptr<LadderSlot> slot = weakSlot.lock())
                                            OnLadderSlotLoadCompleted(type, slot, sequence, cycle, errorCode);
                                    }),
                                    {},
                                    Bind([this, type, placement](const std::string& source, const std::string& unit,
                                                                 std::int64_t micros, const std::string& currency) {
                                        OnPaid(type, placement, source, unit, micros, currency);
                                    }));
        // Each request carries the player's answer: not personalised after a refusal.
        INativeAdModule::Current().SetPersonalizedAds(IConsent::Current().PersonalisedAllowed());
        slot->ad->LoadNativeAd(floorUsd);
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        // If a newer request has taken the slot over, its ad and its loading mark must stay as
        // they are.
        if (slot->loadSequence == sequence) {
            slot->isLoading = false;
            DestroyAd(slot->ad);
            slot->ad.reset();
            if (isDefault) info.isLoading = false;
        }
        if (isDefault) OnNativeAdLoadFailed.RaiseGuarded("a native ad's load failure", type);
    }
}

void QvxAdManager::OnLadderSlotLoadCompleted(QvxAdType type, const std::shared_ptr<LadderSlot>& slot, int sequence,
                                             int cycle, int errorCode) {
    PreparedAdInfo& info = InfoOf(type);
    // Drops answers from an older request and from a slot that SyncLadderSlots has removed.
    // Finding the slot also proves that the list is not empty, which the front() below relies on.
    if (sequence != slot->loadSequence || std::ranges::find(info.slots, slot) == info.slots.end()) return;
    const bool isDefault = info.slots.front() == slot;
    // Cleared before the events are raised, because FindBestReadySlot skips loading slots and a
    // handler may ask IsNativeReady or show the ad at once.
    slot->isLoading = false;
    if (isDefault) info.isLoading = false;
    // A failed default load ends the cycle: no floors follow, since there is no price. A failed
    // floor load is silent to listeners, as the default ad may still serve.
    if (errorCode != 0) {
        DestroyAd(slot->ad);
        slot->ad.reset();
        slot->revenue = 0;
        if (isDefault) OnNativeAdLoadFailed.RaiseGuarded("a native ad's load failure", type);
        return;
    }
    // GetLoadedRevenue gives 0 when the price is not known; the ad can still be shown, but
    // StartFloorLoads then asks for no floors.
    slot->revenue = slot->ad ? slot->ad->GetLoadedRevenue() : 0;
    OnNativeAdReady.RaiseGuarded("a native ad ready", type);
    if (isDefault) StartFloorLoads(type, cycle);
}

// Goes on only for the current cycle and a ladder with more than its default slot. A routine still
// running is stopped first, so that two do not load the same slots.
void QvxAdManager::StartFloorLoads(QvxAdType type, int cycle) {
    PreparedAdInfo& info = InfoOf(type);
    if (cycle != info.cycleSequence || info.slots.size() <= 1) return;
    const double base = info.slots.front()->revenue;
    if (base <= 0) return;  // no price to build floors on in this cycle
    info.floorRoutine.Stop();
    info.floorRoutine = StartRoutine(LoadFloorSlotsRoutine(type, base, cycle));
}

// Requests the floor slots one after another, each at the base times its multiplier: a base of
// 0.002 with multipliers 1.5 and 2 asks for 0.003 and 0.004. It works on a copy of the slot
// pointers, because a ladder rebuild during a wait may replace info.slots.
Routine QvxAdManager::LoadFloorSlotsRoutine(QvxAdType type, double baseRevenue, int cycle) {
    std::vector<std::shared_ptr<LadderSlot>> floors;
    for (const auto& slot : InfoOf(type).slots)
        if (slot->multiplier > 0) floors.push_back(slot);
    bool first = true;
    for (const std::shared_ptr<LadderSlot>& slot : floors) {
        if (cycle != InfoOf(type).cycleSequence || !enableQvx_) co_return;
        // A slot that is busy or still has a ready ad keeps it and costs no waiting time.
        if (slot->isLoading || ReadyAd(slot->ad)) continue;
        // The pause goes between requests and not before the first. Afterwards the cycle, the
        // switch and the slot's place in the ladder are tested again, as each may have changed
        // meanwhile.
        if (!first) {
            co_await WaitRealSeconds(_FLOOR_REQUEST_INTERVAL_SECONDS);
            if (cycle != InfoOf(type).cycleSequence || !enableQvx_) co_return;
            if (std::ranges::find(InfoOf(type).slots, slot) == InfoOf(type).slots.end()) continue;
        }
        first = false;
        if (!UnitConfig(type)) co_return;
        Logged("a floor load", [&] { LoadLadderSlot(type, slot, baseRevenue * slot->multiplier, cycle); });
    }
    // The handle is cleared for this cycle alone, so a routine that a newer cycle started keeps
    // its own.
    if (cycle == InfoOf(type).cycleSequence) InfoOf(type).floorRoutine = {};
}

// --- Readiness and show ---

std::shared_ptr<LadderSlot> QvxAdManager::FindBestReadySlot(PreparedAdInfo& info) {
    std::shared_ptr<LadderSlot> best;
    for (const auto& slot : info.slots) {
        if (slot->isLoading || !ReadyAd(slot->ad)) continue;
        // Highest revenue wins, and a tie goes to the higher multiplier: of a default ad at 0.002
        // and two floor ads at 0.0035 with multipliers 1.5 and 2, the last is chosen. An ad with
        // revenue 0 can still win when nothing better is ready.
        if (!best || slot->revenue > best->revenue ||
            (slot->revenue == best->revenue && slot->multiplier > best->multiplier))
            best = slot;
    }
    return best;
}

// Moves the best ready ad and its layout from its slot into the kind's record, from which the show
// reads. The layout has to come along, since the next load of that slot draws a new one.
void QvxAdManager::PromoteBestReadySlot(PreparedAdInfo& info) {
    if (ReadyAd(info.adInstance)) return;  // the promoted ad stays while it is ready
    const std::shared_ptr<LadderSlot> best = FindBestReadySlot(info);
    if (!best) return;
    // An older promoted ad that is no longer ready is destroyed, unless it is the one on screen,
    // which its own completion cleans up.
    if (info.adInstance != info.showingAdInstance) DestroyAd(info.adInstance);
    // The slot's ad is null from here on, so the slot counts as empty and a new cycle can load it
    // again while this ad shows or waits.
    info.adInstance = std::move(best->ad);
    info.currentAdUnitId = best->adUnitId;
    info.styleIndex = best->styleIndex;
    info.layoutDebugName = best->layoutDebugName;
    info.nativeType = best->nativeType;
    info.nativeRatio = best->nativeRatio;
    info.openStorePosition = best->openStorePosition;
    info.closePosition = best->closePosition;
    info.shownMultiplier = best->multiplier;
    info.shownRevenue = best->revenue;
}

// Counts both the promoted ad and the slots, without promoting anything; the answer is also stored
// in info.isReady.
bool QvxAdManager::IsNativeReady(QvxAdType type) {
    PreparedAdInfo& info = InfoOf(type);
    info.isReady = ReadyAd(info.adInstance) || FindBestReadySlot(info) != nullptr;
    return info.isReady;
}

// Repeats the rule of RollSlotLayout just before the show: for an ad that is neither collapsible
// nor countdown, equal store and close positions are pulled apart.
void QvxAdManager::ValidatePositionsBeforeShow(QvxAdType type, PreparedAdInfo& info) {
    if (type == QvxAdType::Collapsible || info.nativeType == QvxNativeAdType::NativeCountdown ||
        info.nativeType == QvxNativeAdType::Collapsible || info.openStorePosition != info.closePosition)
        return;
    // With a configuration the close position is drawn anew without the store's. Otherwise
    // flipping the lowest bit gives a neighbour that differs for sure: 2 becomes 3 and 3 becomes
    // 2.
    if (const QvxAdUnitConfig* unit = UnitConfig(type))
        info.closePosition = QvxLayout::GetRandomWeightedIndexExcluding(unit->closePositionRatio.Weights(),
                                                                        info.openStorePosition, random_);
    else
        info.closePosition = info.openStorePosition ^ 1;
}

// Shows the best ready ad of a kind and answers through onDone even when nothing can be shown. For
// a pausing kind onDone waits for the end of the show; for a collapsible ad it runs as soon as the
// show has been requested.
void QvxAdManager::ShowTrackedNativeByType(QvxAdType type, Action onDone) {
    PreparedAdInfo& info = InfoOf(type);
    if (info.showingAdInstance) return void(Guarded("a native show's end", onDone));
    PromoteBestReadySlot(info);
    info.isReady = ReadyAd(info.adInstance);
    // With no ad ready, the caller goes on at once and a load is started for next time, unless the
    // default slot is already loading.
    if (!info.isReady) {
        Guarded("a native show's end", onDone);
        if (!info.isLoading) PrepareNextAd(type);
        return;
    }
    const std::shared_ptr<QvxAd> ad = info.adInstance;
    const bool pauses = type != QvxAdType::Collapsible;
    const auto context = std::make_shared<ShowContext>(ShowContext{.showSequence = ++info.showSequence,
                                                                   .showingAdInstance = ad,
                                                                   .shouldPauseGameplay = pauses,
                                                                   .nativeFinishedCallback = onDone});
    // Set before the module is called, so that a second show is turned away and PrepareNextAd
    // holds back until this one ends.
    info.showingAdInstance = ad;
    info.isLoading = info.isReady = false;
    // A second copy of the callback, for ForceCompleteStuckNativeShow and the recovery after a
    // resume, which have no access to the context. Collapsible ads get an empty one, as theirs
    // runs below.
    info.lifecycleNativeFinishedCallback = pauses ? onDone : Action();
    info.lifecycleForceCompleted = false;
    info.lifecycleShowingSequence = context->showSequence;
    if (pauses) PauseGameplayForQvxNative();
    try {
        ValidatePositionsBeforeShow(type, info);
        std::optional<std::vector<int>> weights;
        if (const QvxAdUnitConfig* unit = UnitConfig(type)) {
            const std::array<int, 4> close = unit->closePositionRatio.Weights();
            weights = std::vector<int>(close.begin(), close.end());
        }
        // The completion comes through the ad's queue and not from inside this call, so the lines
        // after it run first. The closure owns the context, which points back to the ad weakly.
        ad->ShowNativeAd(Bind([this, type, context](const std::string&) { OnShowCompleted(type, context); }),
                         info.openStorePosition, info.closePosition, weights);
        if (pauses) {
            ScheduleHideOverlayAfterNativeShown();
            StartNativeShowCompletionWatchdog(type, context->showSequence, ad);
        } else {
            Guarded("a native show's end", onDone);
            // The record lets go of the ad, so another can be promoted, while showingAdInstance
            // holds it until it closes.
            if (info.adInstance == ad) info.adInstance.reset();
        }
    } catch (const std::exception& failure) {
        // Undoes the show step by step: both references, the lifecycle fields and the pause count.
        // completionHandled is set, so a completion that still arrives cannot run onDone again.
        // The next load comes last, as PrepareNextAd needs showingAdInstance cleared.
        MediationLog::Exception(failure);
        if (info.showingAdInstance == ad) info.showingAdInstance.reset();
        if (info.adInstance == ad) info.adInstance.reset();
        info.isLoading = info.isReady = false;
        DestroyAd(ad);
        if (info.lifecycleShowingSequence == context->showSequence) {
            info.lifecycleNativeFinishedCallback = {};
            info.lifecycleForceCompleted = false;
            info.lifecycleShowingSequence = 0;
        }
        if (pauses) ResumeGameplayAfterQvxNative();
        if (!context->completionHandled) {
            context->completionHandled = true;
            Guarded("a native show's end", onDone);
        }
        Logged("the next native load", [&] { PrepareNextAd(type); });
    }
}

// The regular end of a show. It acts once for each context and only while no newer show of the
// kind has begun.
void QvxAdManager::OnShowCompleted(QvxAdType type, const std::shared_ptr<ShowContext>& context) {
    PreparedAdInfo& info = InfoOf(type);
    if (context->completionHandled || info.showSequence != context->showSequence) return;
    context->completionHandled = true;
    // ForceCompleteStuckNativeShow or the recovery after a resume has already resumed the game and
    // run the callback; doing it again would lower the pause count twice.
    if (info.lifecycleForceCompleted && info.lifecycleShowingSequence == info.showSequence) return;
    bool completed = false;
    Logged("a native ad's close", [&] {
        const std::shared_ptr<QvxAd> shown = context->showingAdInstance.lock();
        // The references are compared before they are cleared, because a collapsible show has
        // already released adInstance and another ad may have been promoted since. Both must go
        // before PrepareNextAd, which refuses while an ad shows.
        if (shown && info.showingAdInstance == shown) info.showingAdInstance.reset();
        if (shown && info.adInstance == shown) info.adInstance.reset();
        info.isLoading = info.isReady = false;
        DestroyAd(shown);
        PrepareNextAd(type);
        completed = true;
    });
    if (info.lifecycleShowingSequence == context->showSequence) {
        info.lifecycleNativeFinishedCallback = {};
        info.lifecycleForceCompleted = false;
        info.lifecycleShowingSequence = 0;
    }
    // This and the finished callback stand outside the guarded cleanup: even if that throws, the
    // game resumes and the caller goes on. The hidden event is raised only after a cleanup that
    // went through.
    if (context->shouldPauseGameplay) ResumeGameplayAfterQvxNative();
    if (completed) OnNativeAdHidden.RaiseGuarded("a native ad hidden", type);
    // A collapsible show ran its callback when it was requested, so it is left out here.
    if (type != QvxAdType::Collapsible) Guarded("a native show's end", context->nativeFinishedCallback);
}

// Asks the module to close the ad and changes no state here; the record is cleared when the
// completion arrives or the watchdog gives up.
void QvxAdManager::HideTrackedNative(QvxAdType type) {
    const PreparedAdInfo& info = InfoOf(type);
    if (info.showingAdInstance) Logged("hiding a native ad", [&] { info.showingAdInstance->HideNativeAd(); });
}

// Negative values count as 0. With 3 frames and 0.2 seconds the overlay stays for three frame ends
// and then 0.2 real seconds more.
void QvxAdManager::SetNativeShownOverlayHold(int minFrames, float seconds) {
    nativeShownOverlayHoldMinFrames_ = std::max(minFrames, 0);
    nativeShownOverlayHoldSeconds_ = std::max(seconds, 0.f);
}

void QvxAdManager::ScheduleHideOverlayAfterNativeShown() {
    hideOverlayAfterNativeShownRoutine_.Stop();
    hideOverlayAfterNativeShownRoutine_ = StartRoutine([this]() -> Routine {
        for (int i = 0; i < nativeShownOverlayHoldMinFrames_; ++i) co_await EndOfFrame();
        if (nativeShownOverlayHoldSeconds_ > 0) co_await WaitRealSeconds(nativeShownOverlayHoldSeconds_);
        // The routine lets go of its own handle first, because ForceHideQvxOverlayNow stops
        // whatever that handle holds and would otherwise stop the routine that is calling it.
        hideOverlayAfterNativeShownRoutine_ = {};
        ForceHideQvxOverlayNow("native shown");
    });
}

void QvxAdManager::StartNativeShowCompletionWatchdog(QvxAdType type, int showSequence, std::shared_ptr<QvxAd> ad) {
    // A player who closes the wait for an ad that never came up ends the show as the watchdog would, at once.
    const Handle<QvxAdManager> self(*this);
    // Both the sequence and the ad must match, so neither a finished show nor a newer one is ended
    // by mistake. The handle is tested because the wait screen may ask after the manager is gone.
    const auto awaited = [self, type, showSequence, ad] {
        if (!self) return false;
        const PreparedAdInfo& info = self->InfoOf(type);
        return info.showSequence == showSequence && info.showingAdInstance == ad;
    };
    AdWaitScreen::Instance().Wait(awaited, [self, type, showSequence, ad, awaited] {
        if (!awaited()) return;
        self->HideTrackedNative(type);
        if (awaited())
            Logged("ending a native show given up on",
                   [&] { self->ForceCompleteStuckNativeShow(type, showSequence, ad); });
    });
    // A timeout of 0 or less turns the timed part off; the wait screen above still works.
    if (nativeShowCompletionTimeoutSeconds_ <= 0) return;
    StartRoutine([this, type, showSequence, ad, timeout = nativeShowCompletionTimeoutSeconds_]() -> Routine {
        const auto pending = [&] {
            const PreparedAdInfo& info = InfoOf(type);
            return info.showSequence == showSequence && info.showingAdInstance == ad;
        };
        // Two stages: after the timeout the module is asked to close the ad, and only if the show
        // is still pending after the grace time is it ended from this side. With a timeout of 60
        // and a grace of 2 seconds, that would be at 62.
        co_await WaitRealSeconds(timeout);
        if (!pending()) co_return;
        MediationLog::Warning("[QVX] a native ad has not closed in time: asking the module to close it");
        HideTrackedNative(type);
        co_await WaitRealSeconds(_NATIVE_SHOW_HIDE_GRACE_SECONDS);
        if (!pending()) co_return;
        Logged("ending a stuck native show", [&] { ForceCompleteStuckNativeShow(type, showSequence, ad); });
    });
}

// Ends a show whose completion has not come, doing for the record, the pause count, the overlay
// and the caller what OnShowCompleted would do.
void QvxAdManager::ForceCompleteStuckNativeShow(QvxAdType type, int showSequence, const std::shared_ptr<QvxAd>& ad) {
    PreparedAdInfo& info = InfoOf(type);
    // Taken before the record is cleared below, and only if it belongs to this show; otherwise it
    // stays empty.
    const Action callback =
        info.lifecycleShowingSequence == showSequence ? info.lifecycleNativeFinishedCallback : Action();
    // The ad is let go undestroyed, and the module is told nothing more.
    if (info.showingAdInstance == ad) info.showingAdInstance.reset();
    if (info.adInstance == ad) info.adInstance.reset();
    info.lifecycleNativeFinishedCallback = {};
    info.isLoading = info.isReady = false;
    // These two fields make OnShowCompleted return early if the module reports the close after
    // all. They hold until the next show of the kind overwrites them.
    info.lifecycleShowingSequence = showSequence;
    info.lifecycleForceCompleted = true;
    ResumeGameplayAfterQvxNative();
    ForceHideQvxOverlayNow("stuck native show");
    Logged("the next native load", [&] { PrepareNextAd(type); });
    OnNativeAdHidden.RaiseGuarded("a native ad hidden", type);
    // Runs last, when the record, the pause count and the overlay are settled, since the caller
    // may start another show from it.
    Guarded("a native show's end", callback);
}

// --- The overlay and the pause count ---

void QvxAdManager::ShowQvxOverlaySafely(std::string_view reason) {
    MediationLog::Log(fmt::format("[QVX] overlay up: {}", reason));
    Logged("showing the black overlay", [] { QvxAdOverlay::Instance().Show(); });
}

void QvxAdManager::HideQvxOverlaySafely(std::string_view reason) {
    MediationLog::Log(fmt::format("[QVX] overlay down: {}", reason));
    Logged("hiding the black overlay", [] { QvxAdOverlay::Instance().Hide(); });
}

void QvxAdManager::ForceHideQvxOverlayNow(std::string_view reason, bool) {
    // A timed hide still waiting is cancelled, so that it cannot lower an overlay raised later for
    // another flow.
    hideOverlayAfterNativeShownRoutine_.Stop();
    hideOverlayAfterNativeShownRoutine_ = {};
    HideQvxOverlaySafely(reason);
}

void QvxAdManager::ResumeGameplayAfterQvxNative() {
    // Takes one pause off the count and does not go below 0. From a depth of 2 the first call
    // leaves 1 and the game stays paused; the second reaches 0 and clears the background mark.
    if (qvxNativePauseDepth_ > 0 && --qvxNativePauseDepth_ == 0) qvxNativePausedDuringApplicationBackground_ = false;
}

void QvxAdManager::KeepGameplayPausedForShowingQvxNative(std::string_view reason) {
    MediationLog::Log(fmt::format("[QVX] gameplay kept paused: {}", reason));
    // Raises a count of 0 to 1 and leaves higher ones alone, so repeated resumes do not add pauses
    // that nobody would take off.
    qvxNativePauseDepth_ = std::max(qvxNativePauseDepth_, 1);
}

// Drops the whole count at once, where ResumeGameplayAfterQvxNative takes off one; meant for when
// no show is left to do so.
void QvxAdManager::ForceResumeGameplayAfterQvxNative(std::string_view reason) {
    MediationLog::Log(fmt::format("[QVX] gameplay resumed: {}", reason));
    if (qvxNativePauseDepth_ > 0 || std::abs(Time::Scale()) < 1e-6f) qvxNativePauseDepth_ = 0;
}

void QvxAdManager::OnApplicationPause(bool paused) {
    if (paused) {
        // Remembers that the game was paused for an ad when the application left, so the recovery
        // runs even if the count reads 0 on return.
        if (qvxNativePauseDepth_ > 0) qvxNativePausedDuringApplicationBackground_ = true;
        return;
    }
    RecoverQvxNativePauseAfterApplicationResume("resume");
}

void QvxAdManager::OnApplicationFocus(bool focused) {
    if (focused) RecoverQvxNativePauseAfterApplicationResume("focus");
}

// Collapsible ads are left out because they do not raise the pause count.
bool QvxAdManager::HasShowingNonCollapsibleNativeAd() const {
    return std::ranges::any_of(infos_, [](const auto& entry) {
        return entry.first != QvxAdType::Collapsible && entry.second.showingAdInstance;
    });
}

// Brings the pause count back in line with the ads really showing once the application returns.
// Resume and focus may both call it, so a routine already waiting is stopped and the wait starts
// over.
void QvxAdManager::RecoverQvxNativePauseAfterApplicationResume(std::string_view reason) {
    if (!qvxNativePausedDuringApplicationBackground_ && qvxNativePauseDepth_ <= 0) return;
    qvxNativeResumeRecoveryRoutine_.Stop();
    // The reason is copied into a string, as the view may point to text that is gone when the
    // routine goes on some frames later.
    qvxNativeResumeRecoveryRoutine_ = StartRoutine([this, reason = std::string(reason)]() -> Routine {
        // The frames give the dispatcher time to drain completions queued while the application
        // was away; a show that closed normally then needs no recovery, and the test below ends
        // the routine.
        co_await NextFrame();
        co_await NextFrame();
        co_await EndOfFrame();
        if (!qvxNativePausedDuringApplicationBackground_ && qvxNativePauseDepth_ <= 0) {
            qvxNativeResumeRecoveryRoutine_ = {};
            co_return;
        }
        if (HasShowingNonCollapsibleNativeAd()) {
            KeepGameplayPausedForShowingQvxNative(reason);
            // With the watchdog on, the close or the watchdog ends the show.
            if (nativeShowCompletionTimeoutSeconds_ <= 0) {
                co_await WaitRealSeconds(0.5f);
                if (HasShowingNonCollapsibleNativeAd()) ForceCompleteLostNativeStateAfterResume(reason);
            }
        } else {
            // No show is left to take the pause off, so the count is set to 0 and the overlay
            // comes down with it.
            ForceResumeGameplayAfterQvxNative(reason);
            ForceHideQvxOverlayNow(reason);
        }
        qvxNativeResumeRecoveryRoutine_ = {};
        qvxNativePausedDuringApplicationBackground_ = false;
    });
}

// Ends the shows that are still recorded but whose close did not arrive, one kind after another,
// then drops the pause count as a whole instead of once for each show.
void QvxAdManager::ForceCompleteLostNativeStateAfterResume(std::string_view reason) {
    for (auto& [type, info] : infos_) {
        if (type == QvxAdType::Collapsible || !info.showingAdInstance) continue;
        const Action callback = info.lifecycleNativeFinishedCallback;
        const std::shared_ptr<QvxAd> ad = info.showingAdInstance;
        // Cleared before the next load is asked for, which PrepareNextAd would otherwise refuse.
        // The local copy keeps the ad alive for the comparison.
        info.showingAdInstance.reset();
        if (info.adInstance == ad) info.adInstance.reset();
        info.lifecycleNativeFinishedCallback = {};
        // Makes OnShowCompleted ignore a close that the module reports later for this show.
        info.lifecycleForceCompleted = true;
        info.isLoading = info.isReady = false;
        const QvxAdType kind = type;
        Logged("the next native load", [&] { PrepareNextAd(kind); });
        OnNativeAdHidden.RaiseGuarded("a native ad hidden", kind);
        Guarded("a native show's end", callback);
    }
    ForceResumeGameplayAfterQvxNative(reason);
}

// --- The show-then-native flows ---

bool QvxAdManager::AdsRemoved() const { return adsRemovedProvider ? adsRemovedProvider() : AdsManager::IsRemoveAds(); }

void QvxAdManager::RunAfterHideOverlay(std::function<void()> callback) {
    StartRoutine([this, callback = std::move(callback)]() -> Routine {
        co_await EndOfFrame();
        HideQvxOverlaySafely("rewarded flow finished");
        if (callback) Logged("a rewarded flow's end", callback);
    });
}

// Shows the partner's interstitial under the black overlay and, once it is hidden, the native ad.
// The flow counts as a success when the interstitial was hidden, whether or not a native ad was
// there to follow; no display, a time-out or an exception makes it a failure.
void QvxAdManager::ShowInterstitialThenNative(QvxShowInterstitialDelegate showInterstitial, Action onSuccess,
                                              Action onFailed) {
    struct Flow {
        bool finished = false, nativeStarted = false, blackOverlayShown = false, displayed = false;
        Action onSuccess, onFailed;
    };
    const auto flow = std::make_shared<Flow>(Flow{.onSuccess = std::move(onSuccess), .onFailed = std::move(onFailed)});
    const auto lower = [flow] {
        flow->blackOverlayShown = false;
        LowerOverlay("interstitial flow");
    };
    // The single way out: the first caller decides the result, and later ones, such as a time-out
    // after a failure, do nothing. The overlay is lowered before the outcome is told.
    const auto finish = [flow, lower](bool succeeded) {
        if (flow->finished) return;
        flow->finished = true;
        lower();
        Guarded("an interstitial flow's end", succeeded ? flow->onSuccess : flow->onFailed);
    };
    QvxInterstitialCallbacks callbacks{.OnHidden = Safe(Bind([this, flow, finish, lower] {
                                           // A second hidden callback must not start a second
                                           // native ad. Being hidden also counts as displayed, so
                                           // the time-out does not fire for a partner that
                                           // reported no display.
                                           if (flow->finished || flow->nativeStarted) return;
                                           flow->nativeStarted = flow->displayed = true;
                                           try {
                                               // With no native ad to come, the overlay has nothing
                                               // to cover and goes at once; otherwise it stays up
                                               // until the native show lowers it.
                                               if (!IsNativeReady(QvxAdType::Interstitial)) lower();
                                               ShowTrackedNativeByType(QvxAdType::Interstitial,
                                                                       Bind([finish] { finish(true); }));
                                           } catch (const std::exception& failure) {
                                               MediationLog::Exception(failure);
                                               finish(false);
                                           }
                                       })),
                                       .OnDisplayFailed = [finish] { finish(false); },
                                       .OnDisplayed = [flow] { flow->displayed = true; }};
    try {
        if (!showInterstitial) return finish(false);
        if (!flow->blackOverlayShown) {
            flow->blackOverlayShown = true;
            ShowQvxOverlaySafely("interstitial flow");
        }
        // Covers a partner that reports neither display nor failure, which would leave the overlay
        // up. Once the ad has displayed, the timer has no effect, however long the ad runs.
        After(WaitRealSeconds(_PARTNER_DISPLAY_TIMEOUT_SECONDS), [flow, finish] {
            if (flow->finished || flow->displayed) return;
            MediationLog::Warning("[QVX] the interstitial neither displayed nor failed in time");
            finish(false);
        });
        showInterstitial(std::move(callbacks));
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        finish(false);
    }
}

// Runs the rewarded ad and then the native ad through QvxRewardedNativeFlow, with the overlay
// raised at the start. The result depends on the reward and not on whether a native ad was shown.
void QvxAdManager::ShowRewardedThenNative(QvxShowRewardedDelegate showRewarded, Action onSuccess, Action onFailed) {
    struct Flow {
        bool isRewardedReceived = false, blackOverlayShown = false;
    };
    const auto state = std::make_shared<Flow>();
    const auto lower = [state] {
        state->blackOverlayShown = false;
        LowerOverlay("rewarded flow");
    };
    if (!showRewarded) {
        lower();
        return void(Guarded("a rewarded flow's end", onFailed));
    }
    // Wraps the partner's reward callback to note the reward before passing it on, so the mark is
    // set by the time the flow ends. The other callbacks go through unchanged.
    auto show = [showRewarded, state](QvxRewardedCallbacks flowCallbacks) {
        showRewarded(QvxRewardedCallbacks{.OnRewardReceived =
                                              [state, reward = flowCallbacks.OnRewardReceived] {
                                                  state->isRewardedReceived = true;
                                                  reward();
                                              },
                                          .OnDisplayFailed = flowCallbacks.OnDisplayFailed,
                                          .OnHidden = flowCallbacks.OnHidden,
                                          .OnDisplayed = flowCallbacks.OnDisplayed});
    };
    auto native = Bind([this, lower](std::function<void()> done) {
        // The native part may end by its completion, by an exception or by being skipped; this
        // flag lets `done` run for the first of them alone.
        const auto once = std::make_shared<bool>(false);
        const auto finishNative = [once, lower, done] {
            if (std::exchange(*once, true)) return;
            lower();
            if (done) done();
        };
        try {
            // With ads removed, the rewarded ad is the only one.
            if (AdsRemoved()) return finishNative();
            if (!IsNativeReady(QvxAdType::Rewarded)) lower();
            ShowTrackedNativeByType(QvxAdType::Rewarded, Bind([finishNative] { finishNative(); }));
        } catch (const std::exception& failure) {
            MediationLog::Exception(failure);
            finishNative();
        }
    });
    const auto flow = std::make_shared<QvxRewardedNativeFlow>(
        std::move(show),
        [native](std::function<void()> done) {
            const Callback<void(std::function<void()>)> call = native;
            call(std::move(done));
        },
        [lower, state, onSuccess, onFailed] {
            // Read when the flow ends and not when it is built, since the reward arrives in
            // between.
            lower();
            Guarded("a rewarded flow's end", state->isRewardedReceived ? onSuccess : onFailed);
        },
        [lower, onFailed] {
            lower();
            Guarded("a rewarded flow's end", onFailed);
        });
    try {
        if (!state->blackOverlayShown) {
            state->blackOverlayShown = true;
            ShowQvxOverlaySafely("rewarded flow");
        }
        flow->Start();
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        lower();
        Guarded("a rewarded flow's end", onFailed);
    }
}

// --- Revenue reports ---

void QvxAdManager::OnPaid(QvxAdType type, const std::string& placement, const std::string& adSource,
                          const std::string& adUnitId, std::int64_t valueMicros, const std::string& currencyCode) {
    // The reports are guarded as a whole, so the event and the revenue record below still go out
    // if they fail.
    Logged("a native ad's revenue reports",
           [&] { LogAll(type, "native", adSource, adUnitId, valueMicros, currencyCode, placement); });
    OnNativeAdPaid.RaiseGuarded("a paid native impression", type, adSource, adUnitId, valueMicros, currencyCode);
    // The cast needs both enums to list the kinds with the same values.
    AdRevenue::ReportNativePaid({.kind = static_cast<NativeAdKind>(type),
                                 .adSource = adSource,
                                 .adUnitId = adUnitId,
                                 .valueMicros = static_cast<double>(valueMicros),
                                 .currencyCode = currencyCode});
}

// Each report has its own guard, so one that throws does not cost the others.
void QvxAdManager::LogAll(QvxAdType type, const std::string& adFormat, const std::string& adSource,
                          const std::string& adUnitId, std::int64_t valueMicros, const std::string& currencyCode,
                          const std::string& placement) {
    Logged("the analytics report", [&] { LogToFirebase(adFormat, adSource, adUnitId, valueMicros, currencyCode); });
    Logged("the attribution report",
           [&] { LogToAppsFlyer(adFormat, adSource, adUnitId, valueMicros, currencyCode, placement); });
    Logged("the SDK's ad log", [&] { LogToBigData(type, adSource, valueMicros, placement); });
}

// Millionths become whole units of the currency: 1250 micros are sent as 0.00125.
void QvxAdManager::LogToFirebase(const std::string& adFormat, const std::string& adSource, const std::string& adUnitId,
                                 std::int64_t valueMicros, const std::string& currencyCode) {
    IAnalyticsSink::Current().LogEvent("ad_impression", {{"ad_platform", std::string("AdMob")},
                                                         {"ad_source", adSource},
                                                         {"ad_unit_id", adUnitId},
                                                         {"ad_format", adFormat},
                                                         {"currency", currencyCode},
                                                         {"value", static_cast<double>(valueMicros) / 1e6}});
}

void QvxAdManager::LogToAppsFlyer(const std::string& adFormat, const std::string& adSource, const std::string& adUnitId,
                                  std::int64_t valueMicros, const std::string& currencyCode,
                                  const std::string& placement) {
    // An empty source or currency is replaced by a default, so the report carries no blank network
    // or currency.
    IAttribution::Current().SendAdRevenue(
        {.network = adSource.empty() ? "admob" : adSource,
         .mediation = "GoogleAdMob",
         .currency = currencyCode.empty() ? "USD" : currencyCode,
         .revenue = static_cast<double>(valueMicros) / 1e6,
         .values = {{"ad_unit", adUnitId}, {"ad_type", adFormat}, {"placement", placement}}});
}

void QvxAdManager::LogToBigData(QvxAdType type, const std::string& adSource, std::int64_t valueMicros,
                                const std::string& placement) {
    PendingAdLog entry;
    // An ad break is counted with the interstitials, and a collapsible ad as a banner.
    switch (type) {
        case QvxAdType::Rewarded: entry.type = AdType::Reward; break;
        case QvxAdType::Collapsible: entry.type = AdType::Banner; break;
        case QvxAdType::Aoa: entry.type = AdType::AppOpen; break;
        case QvxAdType::Interstitial:
        case QvxAdType::AdBreak: entry.type = AdType::Interstitial; break;
    }
    // Without a placement, the name of the mapped ad type stands in for it.
    entry.where = placement.empty() ? std::string(boost::describe::enum_to_string(entry.type, "")) : placement;
    entry.precision = entry.country = _BIGDATA_UNKNOWN;
    entry.revenue = static_cast<double>(valueMicros) / 1e6;
    entry.network = adSource.empty() ? "AdMob" : adSource;
    entry.mediation = _BIGDATA_MEDIATION;
    // The level is read now, at the impression, so an entry that waits in the buffer keeps the
    // level it was earned on.
    entry.level = Vespar::Admob::AdmobMediationHooks::Level();
    if (VesparMain::InitComplete())
        SendAdLog(entry);
    else
        BufferAdLog(std::move(entry));
}

// Guarded for each entry, so a failing one does not stop FlushPendingAdLogs from sending the rest.
void QvxAdManager::SendAdLog(const PendingAdLog& entry) {
    Logged("the SDK's ad log", [&] {
        VAdLog(entry.type, entry.where, entry.precision, entry.country, entry.network, entry.mediation, entry.level,
               entry.revenue, std::nullopt)
            .Send();
    });
}

// Lives outside the manager, so entries buffered before the SDK is up do not depend on one
// instance, and the static flush can reach them.
std::deque<PendingAdLog>& QvxAdManager::PendingLogs() { return Immortal<std::deque<PendingAdLog>>(); }

void QvxAdManager::BufferAdLog(PendingAdLog entry) {
    auto& pending = PendingLogs();
    // At the limit the oldest entry makes room for the new one, so the buffer stays bounded if the
    // SDK does not come up.
    if (pending.size() >= _MAX_PENDING_AD_LOGS) pending.pop_front();
    pending.push_back(std::move(entry));
}

void QvxAdManager::FlushPendingAdLogs() {
    auto& pending = PendingLogs();
    if (pending.empty()) return;
    // The buffer is emptied before sending, so a flush that starts meanwhile finds nothing to send
    // twice, and entries added during the loop go to the fresh buffer.
    const std::deque<PendingAdLog> sending = std::exchange(pending, {});
    for (const PendingAdLog& entry : sending) SendAdLog(entry);
}

// Clears the static state alone; the records, routines and pause count of a living manager stay as
// they are.
void QvxAdManager::ResetShared() {
    PendingLogs().clear();
    AppsflyerInstallTime.clear();
    AppsflyerMediaSource.clear();
    AppsflyerAfStatus.clear();
    remoteConfigProvider = {};
    adsRemovedProvider = {};
}

}  // namespace lanehop
