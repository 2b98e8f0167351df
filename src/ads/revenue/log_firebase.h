// The game's ad-revenue conversion trackers: they turn paid impressions into analytics events that campaigns
// optimise on, named and tuned by remote configuration. Four run side by side, each with its running state saved:
//
// - Ruvik V2: revenue against a threshold, sent with the threshold each time the running sum reaches it;
// - Morsk: impressions against a target count, sent with the revenue of those impressions;
// - Ruvik V3: lifetime revenue, sent for every threshold it has passed, at every impression from then on;
// - Morsko2: impressions of the flagged kinds (rewarded, interstitial) against a target count.
//
// Each event carries "value" in US dollars and "currency" "USD". Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "sdk/records/log_enums.h"
#include "toolkit/context/singleton.h"

namespace lanehop {

/// A tracker's configuration or running state. For Ruvik V2 and V3 `sum` is the threshold (configuration) or the
/// running sum; for the count trackers `count` is the target or the count so far, and `sum` the revenue so far.
struct TrackerEntry {
    int count = 0;
    double sum = 0;
    /// Morsko2 only: 1 to count rewarded impressions, interstitial ones.
    int rewarded = 0;
    int interstitial = 0;

    bool operator==(const TrackerEntry&) const = default;
};

struct TrackerTable {
    /// The configuration's version: a state of another version starts again from nothing.
    std::string key;
    OrderedMap<std::string, TrackerEntry> entries;

    bool operator==(const TrackerTable&) const = default;
};

/// How one tracker's JSON reads and writes: the member that holds its table, and whether an entry is a number.
struct TrackerFormat {
    const char* preference;
    const char* table;
    enum class Entry { Amount, Pair, Quad } entry;
};

namespace TrackerTables {

/// A remote value or a saved state; nothing for an empty text, null, or anything malformed, which is logged.
/// Entries whose threshold or target is 0 or less are left out, with a warning: they would fire without end.
/// Count entries may also be written with the members "count", "sum", "isRewarded" and "isInterstitial".
std::optional<TrackerTable> Read(std::string_view text, const TrackerFormat& format, bool isConfig);
std::string Write(const TrackerTable& table, const TrackerFormat& format);

}  // namespace TrackerTables

/// The per-kind count tracker. Its state is prepared on first use.
class LogMorsko2 {
public:
    /// Counts the impression when its kind is flagged; only interstitial and rewarded impressions take part.
    void AddValue(double revenue, std::optional<AdType> kind);
    void ResetMorsko2Key();
    void InitDataMorsko2();

    const std::optional<TrackerTable>& Config() const { return config_; }
    const std::optional<TrackerTable>& State() const { return state_; }

private:
    void OnMorskV2ThresholdReached(const std::string& key, double value);

    std::optional<TrackerTable> config_, state_;
};

class LogFirebase : public PersistentSingleton<LogFirebase> {
public:
    /// The feed from the primary network's revenue callback: every paid impression that is not a banner goes to the
    /// four trackers, "REWARDED" ones as rewarded and every other format as interstitial. A failure in one tracker
    /// is logged and the others still count.
    static void OnPaidImpression(std::string_view adFormat, double revenue);

    void AddValueRuvikV2(double revenue);
    void AddValueMorsk(double revenue);
    void AddValueRuvikV3(double revenue);

    void ResetRuvikV2Key();
    void ResetMorskKey();
    void ResetMorskKey(const std::string& key);
    void ResetAllMorskKeys();
    void ResetRuvikV3();

    void InitDataRuvikV2();
    void InitDataMorsk();
    void InitDataRuvikV3();

    /// Here from the start, so the first impression finds it.
    LogMorsko2 logMorsko2;

    double CachedTotalValueRuvikV3() const { return cachedTotalValueRuvikV3_; }
    const std::vector<std::string>& TriggeredKeysRuvikV3() const { return triggeredKeysRuvikV3_; }

private:
    void OnInstanceCreated() override;
    void SaveRuvikV3() const;

    std::optional<TrackerTable> ruvikV2DataConfig_, ruvikV2DataCache_;
    std::optional<TrackerTable> morskDataConfig_, morskDataCache_;
    std::optional<TrackerTable> ruvikV3DataConfig_;
    double cachedTotalValueRuvikV3_ = 0;
    std::vector<std::string> triggeredKeysRuvikV3_;
};

}  // namespace lanehop
