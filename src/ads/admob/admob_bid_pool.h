// A format's slots of the bidding network: the default slot, and per primary ad unit one floor slot per floor variant.
// When a primary ad unit loads at revenue R, its waterfall asks the floor units one after another, highest multiplier
// first, for an ad worth at least R times the multiplier, and stops at the first that fills.
//
//     pool->RequestFloor("inter-a", 0.01, {{"pub-1/11", 2.0f}, {"pub-1/12", 1.5f}});  // asks 0.02, then 0.015
//     if (auto best = pool->Best()) best->Show(...);
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "ads/admob/admob_bid_ad.h"
#include "ads/admob/admob_floor_config.h"
#include "engine/base/ordered_map.h"

namespace lanehop::Vespar::Admob {

class AdmobBidPool : public std::enable_shared_from_this<AdmobBidPool> {
public:
    static constexpr std::string_view DefaultKey = "__default__";
    using Factory = std::function<std::shared_ptr<AdmobBidAd>(const std::string& key, const std::string& adUnitId,
                                                              bool isDefaultSlot)>;

    explicit AdmobBidPool(Factory factory) : factory_(std::move(factory)) {}

    static std::string FloorKey(std::string_view maxAdUnitId, std::size_t variantIndex);
    /// The order in which a waterfall asks the variants: by multiplier, highest first; ties in list order.
    static std::vector<std::size_t> WaterfallOrder(const std::vector<AdmobFloorVariant>& variants);

    // Main thread.

    /// Makes (or, for a changed id, swaps) the default slot and has it load.
    void LoadDefault(const std::string& adUnitId);
    /// Reloads the default slot when it is idle and empty. Nothing before the first LoadDefault.
    void TopUpDefault(const std::string& adUnitId);
    /// Starts the waterfall of a primary ad unit, unless one runs for it already.
    void RequestFloor(const std::string& externalAdUnitId, double externalRevenueUsd,
                      std::vector<AdmobFloorVariant> variants);
    /// Tells the network of a primary impression under the response ids of the ads it still holds, per publisher.
    void RecordExternalImpression(const std::string& adValue, const std::string& precision);
    /// Destroys every slot; every entry point is ignored after.
    void Dispose();

    // Any thread.

    /// The ready slot with the highest revenue; ties to the one met first.
    std::shared_ptr<AdmobBidAd> Best();
    double BestRevenue();
    bool HasAd() { return Best() != nullptr; }
    void CollectResponseIds(std::vector<std::string>& into);
    std::shared_ptr<AdmobBidAd> Slot(std::string_view key);
    bool IsRunning(const std::string& externalAdUnitId);
    std::string Describe();
    std::string DescribeBest();

private:
    struct FloorWaterfall {
        std::string externalAdUnitId;
        double externalRevenueUsd = 0;
        std::vector<AdmobFloorVariant> variants;
        std::vector<std::size_t> order;
    };

    std::shared_ptr<AdmobBidAd> GetOrCreate(const std::string& key, const std::string& adUnitId, bool isDefaultSlot);
    void PruneFloorSlots(const std::string& externalAdUnitId, std::size_t variantCount);
    void RunWaterfallFrom(std::shared_ptr<const FloorWaterfall> waterfall, std::size_t step);
    void Finish(const FloorWaterfall& waterfall);
    std::vector<std::shared_ptr<AdmobBidAd>> Snapshot();

    Factory factory_;
    std::mutex slotsLock_;  // over the three collections
    OrderedMap<std::string, std::shared_ptr<AdmobBidAd>> slots_;
    OrderedMap<std::string, std::size_t> floorSlotCounts_;
    std::set<std::string, std::less<>> runningWaterfalls_;
    std::atomic<bool> disposed_ = false;
};

}  // namespace lanehop::Vespar::Admob
