/*
 * Keeps one format's ad slots in a keyed map, fills them and picks the one worth most.
 * RequestFloor marks a primary unit as running and hands a shared waterfall to RunWaterfallFrom,
 * which starts one load at a time; each load's result re-enters it at the next step until Finish
 * clears the mark. The lock covers only the collections: slots are copied out under it and called
 * after it is released. Changes to the set of slots rely on the main thread for their order, since
 * looking up and replacing a slot are separate locked steps.
 */
#include "ads/admob/admob_bid_pool.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "ads/admob/admob_main_thread.h"
#include "ads/admob/admob_reports.h"
#include "ads/mediation_log.h"

namespace lanehop::Vespar::Admob {

// The index is the variant's place in the configured list, not in the waterfall's order, so
// variant 1 of "inter-a" is always "floor#inter-a#1", even when its multiplier changes.
std::string AdmobBidPool::FloorKey(std::string_view maxAdUnitId, std::size_t variantIndex) {
    return fmt::format("floor#{}#{}", maxAdUnitId, variantIndex);
}

// Multipliers 1.5, 2.0, 1.5 give the order 1, 0, 2. Variants with an empty id are left out, so the
// result can be shorter than the list, or empty.
std::vector<std::size_t> AdmobBidPool::WaterfallOrder(const std::vector<AdmobFloorVariant>& variants) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < variants.size(); ++i)
        if (!variants[i].adUnitId.empty()) order.push_back(i);
    std::ranges::stable_sort(
        order, [&](std::size_t a, std::size_t b) { return variants[a].multiplier > variants[b].multiplier; });
    return order;
}

// The shared pointers keep each slot alive for the caller even if the pool drops it meanwhile.
std::vector<std::shared_ptr<AdmobBidAd>> AdmobBidPool::Snapshot() {
    const std::scoped_lock locked(slotsLock_);
    return slots_.Values();
}

std::shared_ptr<AdmobBidAd> AdmobBidPool::Slot(std::string_view key) {
    const std::scoped_lock locked(slotsLock_);
    const auto* slot = slots_.Find(key);
    return slot ? *slot : nullptr;
}

bool AdmobBidPool::IsRunning(const std::string& externalAdUnitId) {
    const std::scoped_lock locked(slotsLock_);
    return runningWaterfalls_.contains(externalAdUnitId);
}

std::shared_ptr<AdmobBidAd> AdmobBidPool::GetOrCreate(const std::string& key, const std::string& adUnitId,
                                                      bool isDefaultSlot) {
    std::shared_ptr<AdmobBidAd> existing = Slot(key);
    if (existing && existing->AdUnitId() == adUnitId) return existing;
    // A slot in use keeps its unit until a later call.
    if (existing && (existing->IsLoading() || existing->IsShowing())) return existing;
    std::shared_ptr<AdmobBidAd> created = factory_ ? factory_(key, adUnitId, isDefaultSlot) : nullptr;
    // When no new slot could be made, the old one stays in use with its old unit id; the result is
    // null only if there was none.
    if (!created) return existing;
    {
        const std::scoped_lock locked(slotsLock_);
        slots_[key] = created;
    }
    // Disposed only once the map holds the replacement, so a lookup by key does not return a slot
    // that was just disposed.
    if (existing) existing->Dispose();
    return created;
}

void AdmobBidPool::LoadDefault(const std::string& adUnitId) {
    if (adUnitId.empty() || disposed_) return;
    if (const auto slot = GetOrCreate(std::string(DefaultKey), adUnitId, true)) slot->Request(0);
}

void AdmobBidPool::TopUpDefault(const std::string& adUnitId) {
    if (adUnitId.empty() || disposed_) return;
    const auto current = Slot(DefaultKey);
    // A slot waiting for its retry is left to it, so topping up does not cut the wait short.
    if (!current || current->IsReady() || current->IsLoading() || current->IsShowing() || current->IsRetryScheduled())
        return;
    if (const auto slot = GetOrCreate(std::string(DefaultKey), adUnitId, true)) slot->Request(0);
}

void AdmobBidPool::RequestFloor(const std::string& externalAdUnitId, double externalRevenueUsd,
                                std::vector<AdmobFloorVariant> variants) {
    // Written as a negated comparison so that a NaN revenue is refused along with zero and
    // negative ones.
    if (variants.empty() || !(externalRevenueUsd > 0) || externalAdUnitId.empty() || disposed_) return;
    auto waterfall = std::make_shared<FloorWaterfall>();
    waterfall->externalAdUnitId = externalAdUnitId;
    waterfall->externalRevenueUsd = externalRevenueUsd;
    // Must come before the move below, which empties `variants`.
    waterfall->order = WaterfallOrder(variants);
    waterfall->variants = std::move(variants);
    {
        const std::scoped_lock locked(slotsLock_);
        // One waterfall per primary unit at a time; a load meanwhile starts nothing.
        if (!runningWaterfalls_.insert(externalAdUnitId).second) return;
    }
    AdmobMainThread::Run([self = weak_from_this(), waterfall] {
        const auto pool = self.lock();
        if (!pool || pool->disposed_) return;
        // A failed prune is only logged: the waterfall must still run, because its end is what
        // clears the running mark.
        try {
            pool->PruneFloorSlots(waterfall->externalAdUnitId, waterfall->variants.size());
        } catch (const std::exception& failure) {
            MediationLog::Exception(failure);
        }
        pool->RunWaterfallFrom(waterfall, 0);
    });
}

// Drops the slots whose index is past the end of a shortened variant list. With 4 remembered and 2
// variants now, indices 2 and 3 are looked at; if 3 is still loading, 2 is disposed and 4 is
// remembered, so that the next call tries 3 again.
void AdmobBidPool::PruneFloorSlots(const std::string& externalAdUnitId, std::size_t variantCount) {
    std::size_t remembered = 0, kept = variantCount;
    {
        const std::scoped_lock locked(slotsLock_);
        if (const auto* count = floorSlotCounts_.Find(externalAdUnitId)) remembered = *count;
    }
    for (std::size_t i = variantCount; i < remembered; ++i) {
        const std::string key = FloorKey(externalAdUnitId, i);
        const auto slot = Slot(key);
        // An earlier prune may have left a gap here, or the variant never got a slot.
        if (!slot) continue;
        if (slot->IsLoading() || slot->IsShowing()) {
            kept = i + 1;
            continue;
        }
        {
            const std::scoped_lock locked(slotsLock_);
            slots_.erase(key);
        }
        slot->Dispose();
    }
    const std::scoped_lock locked(slotsLock_);
    floorSlotCounts_[externalAdUnitId] = kept;
}

// Steps that cannot start a load are passed within the loop; a started load ends the call, and its
// callback resumes at the following step. Revenue 0.03 with multipliers 2.0 and 1.5 asks 0.06,
// then 0.045.
void AdmobBidPool::RunWaterfallFrom(std::shared_ptr<const FloorWaterfall> waterfall, std::size_t step) {
    while (step < waterfall->order.size()) {
        if (disposed_) return;
        const std::size_t index = waterfall->order[step];
        const AdmobFloorVariant& variant = waterfall->variants[index];
        // Advanced before anything can fail, so that both `continue` and an exception move on
        // instead of repeating the step.
        const std::size_t next = ++step;
        try {
            const auto slot = GetOrCreate(FloorKey(waterfall->externalAdUnitId, index), variant.adUnitId, false);
            if (!slot) continue;
            if (slot->IsReady()) return Finish(*waterfall);  // no lower floor is asked
            const double floor = waterfall->externalRevenueUsd * static_cast<double>(variant.multiplier);
            // A slot disposed while loading reports nothing, which would leave the mark set.
            // GetOrCreate and PruneFloorSlots therefore have to spare loading slots, and Dispose
            // clears the marks itself.
            const bool started = slot->RequestFloorOnce(floor, [self = weak_from_this(), waterfall, next](bool filled) {
                AdmobMainThread::Run([self, waterfall, next, filled] {
                    const auto pool = self.lock();
                    if (!pool || pool->disposed_) return;
                    if (filled) return pool->Finish(*waterfall);
                    pool->RunWaterfallFrom(waterfall, next);
                });
            });
            if (started) return;
        } catch (const std::exception& failure) {
            MediationLog::Exception(failure);
        }
    }
    // Reached when no step is left, including when every variant had an empty id.
    Finish(*waterfall);
}

// Takes the lock itself, so it must not be called with it held. Erasing a mark that Dispose has
// already cleared does nothing.
void AdmobBidPool::Finish(const FloorWaterfall& waterfall) {
    const std::scoped_lock locked(slotsLock_);
    runningWaterfalls_.erase(waterfall.externalAdUnitId);
}

std::shared_ptr<AdmobBidAd> AdmobBidPool::Best() {
    std::shared_ptr<AdmobBidAd> best;
    double bestRevenue = 0;
    for (const auto& slot : Snapshot()) {
        if (!slot->IsReady()) continue;
        const double revenue = slot->Revenue();
        // The test for no best yet lets a ready ad of unknown value, which counts as 0, win over
        // having none.
        if (!best || revenue > bestRevenue) {
            best = slot;
            bestRevenue = revenue;
        }
    }
    return best;
}

double AdmobBidPool::BestRevenue() {
    const auto best = Best();
    return best ? best->Revenue() : NoAd;
}

void AdmobBidPool::CollectResponseIds(std::vector<std::string>& into) {
    for (const auto& slot : Snapshot()) slot->CollectResponseIds(into);
}

// Ids are grouped first, so slots "pub-1/11" and "pub-1/12" share one event under "pub-1". A slot
// whose unit id yields no publisher is skipped, and a publisher without ids gets no event.
void AdmobBidPool::RecordExternalImpression(const std::string& adValue, const std::string& precision) {
    if (disposed_) return;
    OrderedMap<std::string, std::vector<std::string>> byPublisher;
    for (const auto& slot : Snapshot()) {
        const std::string publisher = slot->PublisherId();
        if (publisher.empty()) continue;
        slot->CollectResponseIds(byPublisher[publisher]);
    }
    for (const auto& [publisher, ids] : byPublisher)
        if (const std::string joined = AdmobMultiPlatformUtils::JoinResponseIds(ids); !joined.empty())
            AdmobMultiPlatformUtils::RecordImpressionEvent(publisher, joined, adValue, precision);
}

void AdmobBidPool::Dispose() {
    // Set first, so that waterfall steps already queued stop at their check instead of making new
    // slots.
    disposed_ = true;
    std::vector<std::shared_ptr<AdmobBidAd>> slots;
    {
        const std::scoped_lock locked(slotsLock_);
        slots = slots_.Values();
        slots_.clear();
        floorSlotCounts_.clear();
        runningWaterfalls_.clear();
    }
    for (const auto& slot : slots) slot->Dispose();
}

std::string AdmobBidPool::Describe() {
    std::vector<std::shared_ptr<AdmobBidAd>> slots = Snapshot();
    if (slots.empty()) return "    (chưa có slot nào — AdMob chưa load lần nào)";
    // The default slot leads, the rest follow by key as text, so "floor#a#10" stands before
    // "floor#a#2".
    std::ranges::stable_sort(slots, [](const auto& a, const auto& b) {
        if (a->IsDefaultSlot() != b->IsDefaultSlot()) return a->IsDefaultSlot();
        return a->Key() < b->Key();
    });
    const auto best = Best();
    std::string text;
    for (const auto& slot : slots)
        text += fmt::format("{}    {}{}", text.empty() ? "" : "\n", slot->Describe(),
                            slot == best ? "   <== ADMOB BEST" : "");
    return text;
}

std::string AdmobBidPool::DescribeBest() {
    const auto best = Best();
    return best ? best->Describe() : "(AdMob không có ad nào sẵn sàng)";
}

}  // namespace lanehop::Vespar::Admob
