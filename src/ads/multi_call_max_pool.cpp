/*
 * Runs the ad units of one format as small state machines, from Idle through Waiting and Loading
 * to Loaded and Showing, and back after a show. Units without a multiplier, the defaults, load
 * without a floor, and their revenue is the base for the floors of the others. In dynamic mode
 * PumpFloors shares a few request slots among the floor units, lowest multiplier first, and is run
 * again when a slot may have come free. Timers carry a token or recheck the state, so a wait that
 * has been overtaken does nothing.
 */
#include "ads/multi_call_max_pool.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "ads/max_ad_unit_config.h"
#include "ads/mediation_log.h"
#include "engine/base/time.h"
#include "sdk/host/v_game_obj.h"

namespace lanehop {
namespace {

// Counts floor units that are waiting for a retry as well as those loading; default units take no
// slot.
constexpr int kMaxConcurrentFloorRequests = 3;
constexpr float kDefaultLoadIntervalSeconds = 5.0f;
constexpr float kSimpleLoadIntervalSeconds = 0.1f;
constexpr int kFailsBeforeMultiplierDecay = 5;
constexpr float kMultiplierDecayStep = 0.1f;
constexpr float kMaxMultiplierDecay = 0.4f;
// A decayed multiplier stops here, so decay does not bring a floor below the base revenue.
constexpr float kMinDecayedMultiplier = 1.0f;
constexpr float kFallbackRetrySeconds = 10.0f;
constexpr float kReloadAfterHiddenSeconds = 1.0f;
constexpr const char* kFloorParameterKey = IMediationSdk::kFloorKey;

// Equal within a millionth of the larger value: 1.5 and 1.5000001 match, 1.5 and 1.51 do not. The
// tiny second bound lets two zeros match under the strict comparison.
bool ApproximatelyEqual(double a, double b) {
    return std::abs(a - b) < std::max(0.000001 * std::max(std::abs(a), std::abs(b)), 8.0 * FLT_TRUE_MIN);
}

/// "0.##": at most two decimals, without trailing zeros.
std::string Short(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // Zeros are trimmed after a decimal point alone: "1.50" becomes "1.5" and "2.00" becomes "2",
    // but "10" printed with no decimals must stay "10".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

const char* StateName(MaxAdUnitState state) {
    // Indexed by the enum's number, so the names must stay in the enum's order.
    static constexpr const char* kNames[] = {"Idle", "Waiting", "Loading", "Loaded", "Showing"};
    return kNames[static_cast<int>(state)];
}

}  // namespace

// A base of 1.5 after two steps gives 1.3. The rounding to hundredths removes the residue of the
// float subtraction, which would otherwise show in the floor sent.
float MaxAdUnit::CurrentMultiplier() const {
    if (IsDefault()) return 0;
    const float decayed = baseMultiplier - kMultiplierDecayStep * static_cast<float>(decaySteps);
    return static_cast<float>(std::nearbyint(static_cast<double>(decayed) * 100) / 100);  // halves to even
}

std::string MaxAdUnit::Label() const {
    if (IsDefault()) return "default";
    if (decaySteps == 0) return "x" + Short(baseMultiplier, 2);
    return "x" + Short(baseMultiplier, 2) + "->" + Short(CurrentMultiplier(), 2);
}

MultiCallMaxPool::MultiCallMaxPool(AdType adType, LoadAd load, IsAdReady isReady, SetExtraParameter setExtra)
    : adType_(adType),
      loadAd_(std::move(load)),
      isAdReady_(std::move(isReady)),
      setExtraParameter_(std::move(setExtra)) {}

// Brings the units in line with the list and returns the ids that are new. Units that stay keep
// their state, price and running timers. An empty list changes nothing, so a missing configuration
// does not wipe the pool.
std::vector<std::string> MultiCallMaxPool::ApplyConfig(const std::vector<MaxAdUnitConfig>& entries) {
    std::vector<std::string> added, met;
    if (entries.empty()) return added;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const MaxAdUnitConfig& entry = entries[i];
        if (entry.adUnitId.empty() || (std::ranges::find(met, entry.adUnitId) != met.end())) continue;
        met.push_back(entry.adUnitId);
        // A known unit whose multiplier has changed starts its decay again from zero, since the
        // steps were counted from the old value.
        std::shared_ptr<MaxAdUnit>* found = units_.Find(entry.adUnitId);
        if (!found) {
            auto unit = std::make_shared<MaxAdUnit>();
            unit->adUnitId = entry.adUnitId;
            unit->timeLoad = Time::RealNow();
            found = &(units_[entry.adUnitId] = std::move(unit));
            added.push_back(entry.adUnitId);
        } else if (!ApproximatelyEqual((*found)->baseMultiplier, entry.multiplier)) {
            (*found)->failsAtCurrentLevel = 0;
            (*found)->decaySteps = 0;
        }
        MaxAdUnit& unit = **found;
        unit.baseMultiplier = entry.multiplier;
        unit.retryDelays = MaxAdUnitConfigParser::ParseTimeConfig(entry.timeConfig);
        // The place in the list breaks ties between equal multipliers; gaps left by skipped
        // entries do not matter.
        unit.configOrder = i;
    }
    // Removes units the list no longer names. Their timers may still fire, but then no longer find
    // the unit by its id.
    for (const std::string& id : units_.Keys())
        if (std::ranges::find(met, id) == met.end()) units_.erase(id);
    // Must follow each change of units_, because the three lists hold plain pointers into it and
    // would keep pointing at erased units.
    RebuildLadder();
    return added;
}

void MultiCallMaxPool::RebuildLadder() {
    allInOrder_.clear();
    defaults_.clear();
    floorLadder_.clear();
    for (auto& [id, unit] : units_) {
        allInOrder_.push_back(unit.get());
        (unit->IsDefault() ? defaults_ : floorLadder_).push_back(unit.get());
    }
    const auto byOrder = [](const MaxAdUnit* a, const MaxAdUnit* b) { return a->configOrder < b->configOrder; };
    std::ranges::stable_sort(allInOrder_, byOrder);
    std::ranges::stable_sort(defaults_, byOrder);
    std::ranges::stable_sort(floorLadder_, [](const MaxAdUnit* a, const MaxAdUnit* b) {
        if (a->baseMultiplier != b->baseMultiplier) return a->baseMultiplier < b->baseMultiplier;
        return a->configOrder < b->configOrder;
    });
    // Sets how far each floor may decay: at most 0.4, not below 1.0, and at least one step above
    // the next lower multiplier. With 1.2 and 1.5, the first may fall to 1.0 and the second to
    // 1.3, two steps each.
    double lowerTier = 0;
    std::optional<double> previousTier;
    for (MaxAdUnit* unit : floorLadder_) {
        const double m = unit->baseMultiplier;
        // Units with equal multipliers form one tier and share the same lower bound, so the bound
        // moves up when the value changes.
        if (previousTier && !ApproximatelyEqual(m, *previousTier)) lowerTier = *previousTier;
        previousTier = m;
        const double step = kMultiplierDecayStep, most = kMaxMultiplierDecay;
        const double lowest = std::max(m - most, std::max(lowerTier + step, double{kMinDecayedMultiplier}));
        // The added 0.001 keeps a quotient such as 1.9999999 from being floored to 1 when two
        // steps are meant.
        unit->maxDecaySteps = m > lowest ? static_cast<int>(std::floor((m - lowest) / step + 0.001)) : 0;
        // A new neighbour can shorten the range, so steps already taken are cut to the new limit.
        unit->decaySteps = std::min(unit->decaySteps, unit->maxDecaySteps);
    }
}

void MultiCallMaxPool::StartLoading() {
    ReleaseLostAds();
    int k = 0;
    // Walks a copy, so the loop stays valid if the list is rebuilt while it runs.
    for (MaxAdUnit* unit : std::vector(defaults_))
        if (unit->state == MaxAdUnitState::Idle) Schedule(*unit, kDefaultLoadIntervalSeconds * static_cast<float>(k++));
    if (IsDynamic()) return PumpFloors();
    k = 1;
    for (MaxAdUnit* unit : std::vector(floorLadder_))
        if (unit->state == MaxAdUnitState::Idle) Schedule(*unit, kSimpleLoadIntervalSeconds * static_cast<float>(k++));
}

bool MultiCallMaxPool::HoldsSlot(const MaxAdUnit& unit) const {
    return IsDynamic() && !unit.IsDefault() &&
           (unit.state == MaxAdUnitState::Waiting || unit.state == MaxAdUnitState::Loading);
}

// Gives the slots to the lowest units that lack an ad. Suppose A, B, C, D rise in multiplier, B, C
// and D are loading, and A falls idle: D is marked to yield, and A loads once D's request has
// ended. Without a base revenue no floor can be computed, so nothing is asked.
void MultiCallMaxPool::PumpFloors() {
    ReleaseLostAds();
    if (!IsDynamic() || baseDefaultRevenue_ <= 0) return;
    int kept = 0;
    for (MaxAdUnit* unit : floorLadder_) {
        if (unit->state == MaxAdUnitState::Loaded || unit->state == MaxAdUnitState::Showing) continue;
        if (kept < kMaxConcurrentFloorRequests) {
            ++kept;
            unit->yieldSlot = false;
        } else if (unit->state == MaxAdUnitState::Loading) {
            // A running request is not cancelled; the mark makes OnLoadFailed give up the slot
            // where it would otherwise plan a retry.
            unit->yieldSlot = true;
        } else if (unit->state == MaxAdUnitState::Waiting) {
            unit->decaySteps = unit->consecutiveFails = unit->failsAtCurrentLevel = 0;
            unit->state = MaxAdUnitState::Idle;
            // The new token disarms the pending retry timer, and the slot is free for the count
            // below.
            ++unit->timerToken;
        }
    }
    int held = static_cast<int>(std::ranges::count_if(floorLadder_, [&](const MaxAdUnit* u) { return HoldsSlot(*u); }));
    for (MaxAdUnit* unit : std::vector(floorLadder_)) {
        if (held >= kMaxConcurrentFloorRequests) break;
        // Load answers 1 when the unit now takes a slot and 0 when it does not, so the sum stays
        // the number of slots held.
        if (unit->state == MaxAdUnitState::Idle) held += Load(*unit);
    }
}

// Asks the network for an ad unless one is cached already. Returns 1 if the unit ends up loading
// or waiting for a retry, 0 if it needs no request or cannot make one.
int MultiCallMaxPool::Load(MaxAdUnit& unit) {
    ++unit.timerToken;
    // Starts as false, so a question that yields no answer counts as not ready.
    bool ready = false;
    Guarded("[MultiCallMax] asking whether a unit is ready", [&] { ready = isAdReady_(unit.adUnitId); });
    if (ready) {
        unit.state = MaxAdUnitState::Loaded;
        return 0;
    }
    if (!unit.IsDefault() && IsDynamic()) {
        if (baseDefaultRevenue_ <= 0) {
            unit.state = MaxAdUnitState::Idle;
            return 0;
        }
        // The parameter is sent as a thousand times the revenue of one impression: a base of 0.010
        // and a multiplier of 1.5 give a floor of 0.015, sent as "15".
        const double floor = baseDefaultRevenue_ * unit.CurrentMultiplier();
        unit.requestedFloor = floor;
        Guarded("[MultiCallMax] setting a floor",
                [&] { setExtraParameter_(unit.adUnitId, kFloorParameterKey, Short(floor * 1000, 10)); });
    }
    unit.yieldSlot = false;
    // Set before the network is called, because OnLoadFailed ignores a unit that is not in
    // Loading.
    unit.state = MaxAdUnitState::Loading;
    unit.timeLoad = Time::RealNow();
    ++unit.loadAttempt;
    try {
        loadAd_(unit.adUnitId);
    } catch (const std::exception& failure) {
        MediationLog::Exception(failure);
        // A throw counts as a failure for the retry delay but not toward the decay. The unit goes
        // to Waiting and keeps its slot, hence the 1 returned below.
        ++unit.consecutiveFails;
        Schedule(unit, RetryDelay(unit));
    }
    return 1;
}

void MultiCallMaxPool::Later(float seconds, std::function<void(MultiCallMaxPool&)> action) {
    // A weak pointer, so a pending timer neither keeps a dropped pool alive nor runs on it.
    const std::weak_ptr<MultiCallMaxPool> self = weak_from_this();
    const Wait wait = seconds <= 0 ? NextFrame() : WaitRealSeconds(seconds);
    Guarded("[MultiCallMax] starting a timer", [&] {
        VGameObj::Instance().After(wait, [self, action] {
            if (const auto pool = self.lock()) action(*pool);
        });
    });
}

void MultiCallMaxPool::Schedule(MaxAdUnit& unit, float delay) {
    // Each new schedule, load or result raises the token, so of several timers for one unit the
    // latest alone can act.
    const int token = ++unit.timerToken;
    unit.state = MaxAdUnitState::Waiting;
    Later(delay, [id = unit.adUnitId, token, kept = &unit](MultiCallMaxPool& pool) {
        MaxAdUnit* now = pool.FindUnit(id);
        // The stored pointer is compared and never followed: the unit may have been removed, or
        // replaced by a new one under the same id. A missing unit is null and differs from it,
        // which ends the test before now is read.
        if (now != kept || now->timerToken != token || now->state != MaxAdUnitState::Waiting) return;
        // A 0 means that the unit holds no slot any more, so another floor unit may take it.
        if (pool.Load(*now) == 0) pool.PumpFloors();
    });
}

float MultiCallMaxPool::RetryDelay(const MaxAdUnit& unit) const {
    if (unit.retryDelays.empty()) return kFallbackRetrySeconds;
    // With delays 5, 10 and 30, the first failure waits 5, the second 10, and the third and later
    // ones 30. The clamp also covers a count of 0.
    const int index = std::clamp(unit.consecutiveFails - 1, 0, static_cast<int>(unit.retryDelays.size()) - 1);
    return unit.retryDelays[index];
}

// Takes over a loaded ad and tells the caller whether to announce it. A result that comes while
// the unit is on show is ignored, as it would overwrite the Showing state before the close is
// reported.
bool MultiCallMaxPool::OnLoaded(const std::string& id, const MediationAdInfo* info) {
    MaxAdUnit* unit = FindUnit(id);
    if (!unit || unit->state == MaxAdUnitState::Showing) return false;
    const bool asked = unit->state == MaxAdUnitState::Loading;
    unit->networkName = info ? info->networkName : "";
    unit->eCpm = info ? info->revenue : 0;
    unit->state = MaxAdUnitState::Loaded;
    ++unit->timerToken;
    unit->yieldSlot = false;
    unit->consecutiveFails = unit->failsAtCurrentLevel = unit->decaySteps = unit->loadAttempt = 0;
    // A default's positive price becomes the new base. The first one is what lets PumpFloors below
    // begin to ask for floor units.
    if (unit->IsDefault() && unit->eCpm > 0) baseDefaultRevenue_ = unit->eCpm;
    // A requested load is announced each time; one that the pool did not ask for is announced once
    // until a show or release clears the mark.
    const bool announce = asked || !unit->notifiedForCachedAd;
    if (announce) unit->notifiedForCachedAd = true;
    PumpFloors();
    return announce;
}

void MultiCallMaxPool::OnLoadFailed(const std::string& id, const MediationErrorInfo&) {
    MaxAdUnit* unit = FindUnit(id);
    if (!unit || unit->state != MaxAdUnitState::Loading) return;
    ++unit->consecutiveFails;
    if (!unit->IsDefault() && IsDynamic()) {
        // After five failures at one level the floor drops a step: 1.5 becomes 1.4, and after five
        // more 1.3, within the unit's limit. consecutiveFails runs on, so the retry delay does not
        // shrink with the floor.
        if (++unit->failsAtCurrentLevel >= kFailsBeforeMultiplierDecay && unit->decaySteps < unit->maxDecaySteps) {
            unit->failsAtCurrentLevel = 0;
            ++unit->decaySteps;
        }
    }
    // A unit marked by PumpFloors leaves its slot and forgets its failures; when its turn comes
    // again it starts from its full multiplier.
    if (unit->yieldSlot) {
        unit->yieldSlot = false;
        unit->decaySteps = unit->consecutiveFails = unit->failsAtCurrentLevel = 0;
        unit->state = MaxAdUnitState::Idle;
        ++unit->timerToken;
        return PumpFloors();
    }
    Schedule(*unit, RetryDelay(*unit));
}

void MultiCallMaxPool::Release(MaxAdUnit& unit, float reloadDelay, bool pump) {
    unit.consecutiveFails = unit.failsAtCurrentLevel = unit.decaySteps = 0;
    unit.eCpm = MaxAdUnit::NoPrice;
    unit.isShowing = unit.notifiedForCachedAd = false;
    // Defaults and units without dynamic floors reload on their own timer. A dynamic floor unit
    // goes idle and has to win a slot through PumpFloors.
    if (unit.IsDefault() || !IsDynamic()) return Schedule(unit, reloadDelay);
    unit.state = MaxAdUnitState::Idle;
    ++unit.timerToken;
    if (pump) Later(reloadDelay, [](MultiCallMaxPool& pool) { pool.PumpFloors(); });
}

// Finds units marked Loaded whose ad the network no longer has, and frees them. It passes pump as
// false because its callers go on to fill the slots themselves.
void MultiCallMaxPool::ReleaseLostAds() {
    for (MaxAdUnit* unit : std::vector(allInOrder_))
        if (unit->state == MaxAdUnitState::Loaded && !IsReady(*unit)) Release(*unit, 0, false);
}

void MultiCallMaxPool::BeginShow(MaxAdUnit& unit) {
    // The price is set aside for EndShowWithoutDisplay, which puts it back if the ad turns out to
    // be still there.
    unit.eCpmBeforeShow = unit.eCpm;
    unit.eCpm = MaxAdUnit::NoPrice;
    // True means that a show was asked for but not yet confirmed. OnDisplayed clears it while the
    // state remains Showing, so the timer below leaves a visible ad alone.
    unit.isShowing = true;
    unit.state = MaxAdUnitState::Showing;
    Later(ShowConfirmSeconds, [id = unit.adUnitId, kept = &unit](MultiCallMaxPool& pool) {
        MaxAdUnit* now = pool.FindUnit(id);
        if (now == kept && now->state == MaxAdUnitState::Showing && now->isShowing) pool.EndShowWithoutDisplay(*now);
    });
}

void MultiCallMaxPool::OnDisplayed(const std::string& id) {
    MaxAdUnit* unit = FindUnit(id);
    if (!unit) return;
    unit->notifiedForCachedAd = false;
    if (unit->state == MaxAdUnitState::Showing) unit->isShowing = false;
}

void MultiCallMaxPool::OnDisplayFailed(const std::string& id) {
    MaxAdUnit* unit = FindUnit(id);
    if (!unit) return;
    unit->notifiedForCachedAd = false;
    if (unit->state == MaxAdUnitState::Showing) EndShowWithoutDisplay(*unit);
}

// Ends a show that was refused or not confirmed in time. If the network still has the ad, the unit
// becomes Loaded again at its old price; otherwise it is released and reloaded.
void MultiCallMaxPool::EndShowWithoutDisplay(MaxAdUnit& unit) {
    unit.isShowing = false;
    bool ready = false;
    Guarded("[MultiCallMax] asking whether a unit is ready", [&] { ready = isAdReady_(unit.adUnitId); });
    if (!ready) return Release(unit, kReloadAfterHiddenSeconds, true);
    unit.state = MaxAdUnitState::Loaded;
    unit.eCpm = unit.eCpmBeforeShow;
}

void MultiCallMaxPool::OnHidden(const std::string& id) {
    MaxAdUnit* unit = FindUnit(id);
    // The state test makes a repeated close harmless, since the first one has already moved the
    // unit on.
    if (unit && unit->state == MaxAdUnitState::Showing) Release(*unit, kReloadAfterHiddenSeconds, true);
}

void MultiCallMaxPool::OnExpiredAdReloaded(const std::string& id, const MediationAdInfo* newInfo) {
    MaxAdUnit* unit = FindUnit(id);
    // Swaps the price of an ad the pool already counts as loaded. Requests under way keep their
    // floor; a changed base applies from the next Load.
    if (!unit || unit->state != MaxAdUnitState::Loaded || !newInfo) return;
    unit->networkName = newInfo->networkName;
    unit->eCpm = newInfo->revenue;
    if (unit->IsDefault() && unit->eCpm > 0) baseDefaultRevenue_ = unit->eCpm;
}

// Needs both the pool's state and the network's word, so a unit on show is not ready even if the
// network has another ad for it.
bool MultiCallMaxPool::IsReady(const MaxAdUnit& unit) const {
    if (unit.state != MaxAdUnitState::Loaded) return false;
    bool ready = false;
    Guarded("[MultiCallMax] asking whether a unit is ready", [&] { ready = isAdReady_(unit.adUnitId); });
    return ready;
}

bool MultiCallMaxPool::IsAnyReady() const {
    return std::ranges::any_of(units_, [&](const auto& entry) { return IsReady(*entry.second); });
}

double MultiCallMaxPool::BestRevenue() const {
    double best = -1;
    // A ready ad without a known price counts as 0, which keeps it apart from the -1 for nothing
    // ready.
    for (const auto& [id, unit] : units_)
        if (IsReady(*unit)) best = std::max(best, std::max(unit->eCpm, 0.0));
    return best;
}

MaxAdUnit* MultiCallMaxPool::HighestReady() {
    MaxAdUnit* pick = nullptr;
    // On equal prices the unit met first stays. The pool keeps ownership, and the pointer is good
    // until a configuration removes the unit.
    for (auto& [id, unit] : units_)
        if (IsReady(*unit) && (!pick || unit->eCpm > pick->eCpm)) pick = unit.get();
    return pick;
}

std::vector<std::string> MultiCallMaxPool::AdUnitIds() const { return units_.Keys(); }

const MaxAdUnit* MultiCallMaxPool::Find(const std::string& id) const {
    const auto* found = units_.Find(id);
    return found ? found->get() : nullptr;
}

MaxAdUnit* MultiCallMaxPool::FindUnit(const std::string& id) {
    auto* found = units_.Find(id);
    return found ? found->get() : nullptr;
}

std::string MultiCallMaxPool::DescribeCache() const {
    if (units_.empty()) return "    (chưa cấu hình ad unit nào)";
    std::string text = fmt::format("    algo={0}", algorithm_);
    if (IsDynamic()) {
        const int held =
            static_cast<int>(std::ranges::count_if(floorLadder_, [&](const MaxAdUnit* u) { return HoldsSlot(*u); }));
        text += "    base=" +
                (baseDefaultRevenue_ > 0 ? fmt::format("${0:.6f}", baseDefaultRevenue_)
                                         : std::string("(chưa có -> floor chưa chạy)")) +
                fmt::format(" slot floor={0}/{1}", held, kMaxConcurrentFloorRequests);
    } else {
        text += " (không bid floor động — mọi ad unit load thẳng)";
    }
    // The mark at the line's end compares with this value, computed the same way, so units that
    // tie for the best are all marked; with nothing ready none is.
    const double best = BestRevenue();
    std::vector<const MaxAdUnit*> lines(defaults_.begin(), defaults_.end());
    lines.insert(lines.end(), floorLadder_.begin(), floorLadder_.end());
    for (const MaxAdUnit* unit : lines) {
        const bool ready = IsReady(*unit);
        text += "\n" +
                fmt::format("    [{0}] {1} state={2} ready={3} ", unit->Label(), unit->adUnitId, StateName(unit->state),
                            ready ? "True" : "False") +
                fmt::format("eCpm=${0:.6f}{1} fails={2} ", unit->eCpm,
                            !unit->IsDefault() && IsDynamic() ? fmt::format(" floor=${0:.6f}", unit->requestedFloor)
                                                              : std::string(),
                            unit->consecutiveFails) +
                "network=" + (unit->networkName.empty() ? "?" : unit->networkName) +
                (ready && std::max(unit->eCpm, 0.0) == best ? "   <== MAX BEST" : "");
    }
    return text;
}

std::string MultiCallMaxPool::DescribePick(const MaxAdUnit* unit) const {
    if (!unit) return "(!! không có ad unit nào)";
    const bool ready = IsReady(*unit);
    return fmt::format("[{0}] {1} eCpm=${2:.6f} network={3} ", unit->Label(), unit->adUnitId, unit->eCpm,
                       unit->networkName.empty() ? "?" : unit->networkName) +
           fmt::format("ready={0}{1}", ready ? "True" : "False",
                       ready ? "" : "  (!! ad unit này KHÔNG ready -> nhiều khả năng không hiện gì)");
}

}  // namespace lanehop
