/*
 * Turns paid impressions into analytics events by keeping counts and sums against limits set in
 * remote configuration. OnPaidImpression feeds four trackers in turn; each reads its configuration
 * through TrackerTables::Read, adds the impression, sends what is due and saves its progress to
 * Prefs. An empty optional means that a tracker is not initialised, and its AddValue method then
 * tries once more before giving up. Once read, a configuration stays in use until an Init method
 * runs again. State and configuration entries are paired by name, and the names double as event
 * names.
 */
#include "ads/revenue/log_firebase.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "platform/analytics_sink.h"
#include "player/config/remote_config.h"

namespace lanehop {
namespace {

// The first text is the preference that holds the saved state, the second the JSON member that
// holds the table. The configuration and the saved state share that member name, so changing
// either text loses the progress already saved.
constexpr TrackerFormat kRuvikV2{"total_value_ruvik_v2", "dct_data_ruvik_v2", TrackerFormat::Entry::Amount};
constexpr TrackerFormat kMorsk{"total_value_morsk", "dct_data_morsk", TrackerFormat::Entry::Pair};
// Used only to read the configuration: V3 keeps its total and its sent names under the two
// preferences below and does not go through Save.
constexpr TrackerFormat kRuvikV3{"", "dct_data_ruvik_v3", TrackerFormat::Entry::Amount};
constexpr TrackerFormat kMorsko2{"total_value_morsko2", "dct_data_morsko2", TrackerFormat::Entry::Quad};
constexpr char kTotalRuvikV3[] = "total_value_ruvik_v3";
constexpr char kTriggeredRuvikV3[] = "triggered_keys_ruvik_v3";

/// Above this many entries a table is refused: a handful is the usual.
constexpr std::size_t kMostEntries = 64;

// The positional name wins when both are present. Null comes back when neither is, and NumberOf
// then reads it as 0.
const Json* Member(const Json& entry, std::string_view positional, std::string_view named) {
    if (const Json* value = entry.Find(positional)) return value;
    return entry.Find(named);
}

/// A finite number, 0 when absent.
double NumberOf(const Json* value, std::string_view what) {
    // Only an absent member counts as 0. One that is present but is not a number, JSON null
    // included, throws and so refuses the whole table in Read.
    if (!value) return 0;
    if (!value->IsNumber() || !std::isfinite(value->AsDouble())) throw JsonError(fmt::format("{} is no number", what));
    return value->AsDouble();
}

int CountOf(const Json* value, std::string_view what) {
    const double number = NumberOf(value, what);
    // The bound keeps the cast to int from overflowing. 3.0 gives 3, while 3.5 or 2e9 throws.
    if (number != std::trunc(number) || std::abs(number) > 1e9) throw JsonError(fmt::format("{} is no count", what));
    return static_cast<int>(number);
}

TrackerEntry ReadEntry(const Json& value, TrackerFormat::Entry kind) {
    // An Amount entry is a bare number and lands in `sum`; its count stays 0, which is why Fires
    // looks at a different field for each kind.
    if (kind == TrackerFormat::Entry::Amount) return {.sum = NumberOf(&value, "an amount")};
    if (!value.IsObject()) throw JsonError("an entry is no object");
    TrackerEntry entry{.count = CountOf(Member(value, "Item1", "count"), "a count"),
                       .sum = NumberOf(Member(value, "Item2", "sum"), "a sum")};
    if (kind == TrackerFormat::Entry::Quad) {
        entry.rewarded = CountOf(Member(value, "Item3", "isRewarded"), "a flag");
        entry.interstitial = CountOf(Member(value, "Item4", "isInterstitial"), "a flag");
    }
    return entry;
}

// Writes the positional names, which ReadEntry looks for first, so a saved state reads back the
// same.
Json WriteEntry(const TrackerEntry& entry, TrackerFormat::Entry kind) {
    if (kind == TrackerFormat::Entry::Amount) return entry.sum;
    Json value = Json::Object({{"Item1", entry.count}, {"Item2", entry.sum}});
    if (kind == TrackerFormat::Entry::Quad) {
        value["Item3"] = entry.rewarded;
        value["Item4"] = entry.interstitial;
    }
    return value;
}

bool Fires(const TrackerEntry& config, TrackerFormat::Entry kind) {
    return kind == TrackerFormat::Entry::Amount ? config.sum > 0 : config.count > 0;
}

/// Zero counts, with the configuration's flags.
TrackerEntry ZeroState(const TrackerEntry& config) {
    return {.rewarded = config.rewarded, .interstitial = config.interstitial};
}

// Carries the configuration's key along, as Prepare compares it at the next start: without it the
// progress would be thrown away each time.
TrackerTable FreshState(const TrackerTable& config) {
    TrackerTable state{.key = config.key};
    for (const auto& [name, entry] : config.entries) state.entries[name] = ZeroState(entry);
    return state;
}

std::string RemoteValue(std::string RemoteConfigData::*field) { return RemoteConfigManager::Config().*field; }

void Send(const std::string& key, double value) {
    IAnalyticsSink::Current().LogEvent(key, {{"value", value}, {"currency", std::string("USD")}});
}

// With no state nothing is written, and what was saved earlier stays in place.
void Save(const std::optional<TrackerTable>& state, const TrackerFormat& format) {
    if (state) Prefs::SetString(format.preference, TrackerTables::Write(*state, format));
}

/// The saved state made to fit the configuration: from nothing for another version, else with the configuration's
/// keys and flags and its own counts.
TrackerTable Prepare(const TrackerTable& config, const TrackerFormat& format) {
    std::optional<TrackerTable> saved;
    // Read as a state, not as a configuration: a counter standing at 0 is normal here, but would
    // be dropped as a missing threshold otherwise.
    if (Prefs::HasKey(format.preference))
        saved = TrackerTables::Read(Prefs::GetString(format.preference), format, false);
    if (!saved || saved->key != config.key) return FreshState(config);
    TrackerTable state{.key = config.key};
    // Walking the configuration's entries drops saved names it no longer has and starts new ones
    // at zero.
    for (const auto& [name, entry] : config.entries) {
        TrackerEntry kept = saved->entries.contains(name) ? saved->entries.at(name) : ZeroState(entry);
        // The flags come from the configuration even when the key is unchanged, so a changed flag
        // takes effect while the count and sum go on.
        kept.rewarded = entry.rewarded;
        kept.interstitial = entry.interstitial;
        state.entries[name] = kept;
    }
    return state;
}

/// Configuration and state, read now; both empty when the remote value reads as nothing.
void Init(std::string RemoteConfigData::*field, const TrackerFormat& format, std::optional<TrackerTable>& config,
          std::optional<TrackerTable>& state) {
    config = TrackerTables::Read(RemoteValue(field), format, true);
    // Clearing the state as well makes the AddValue methods see the tracker as uninitialised and
    // leave early, so they do not reach into an empty configuration.
    if (!config) return state.reset();
    state = Prepare(*config, format);
    Save(state, format);
}

}  // namespace

std::optional<TrackerTable> TrackerTables::Read(std::string_view text, const TrackerFormat& format, bool isConfig) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text is an ordinary case and gives nothing without an error in the log.
    if (first == std::string_view::npos) return std::nullopt;
    try {
        const Json json = Json::Parse(text.substr(first));
        if (json.IsNull()) return std::nullopt;
        if (!json.IsObject()) throw JsonError("not an object");
        TrackerTable table;
        if (const Json* key = json.Find("key"); key && !key->IsNull()) {
            if (!key->IsString()) throw JsonError("its key is no text");
            table.key = key->AsString();
        }
        const Json* entries = json.Find(format.table);
        // A document without its table still counts as read: the tracker is initialised but has no
        // entries to count.
        if (!entries || entries->IsNull()) return table;
        if (!entries->IsObject() || entries->Size() > kMostEntries) throw JsonError("its table is unusable");
        for (const auto& [name, value] : entries->Members()) {
            // A malformed entry throws out of the loop, so one bad entry refuses the whole table
            // and no half-read one is returned.
            TrackerEntry entry = ReadEntry(value, format.entry);
            // Only configurations are filtered. A limit of 0 would keep the loop in
            // AddValueRuvikV2 from ending and make the count trackers fire at each impression.
            if (isConfig && !Fires(entry, format.entry)) {
                Log::Warning("[LogFirebase] '{}' of {} has no threshold above 0 and is left out.", name, format.table);
                continue;
            }
            table.entries[name] = entry;
        }
        return table;
    } catch (const JsonError& error) {
        Log::Error("[LogFirebase] {} is unusable ({}): {:.200}", format.table, error.what(), text);
        return std::nullopt;
    }
}

std::string TrackerTables::Write(const TrackerTable& table, const TrackerFormat& format) {
    Json entries = Json::Object();
    for (const auto& [name, entry] : table.entries) entries[name] = WriteEntry(entry, format.entry);
    return Json::Object({{"key", table.key}, {format.table, std::move(entries)}}).Dump();
}

// ---- LogMorsko2 ----

void LogMorsko2::InitDataMorsko2() { Init(&RemoteConfigData::dataMorsk2, kMorsko2, config_, state_); }

// Adds the impression to the entries flagged for its kind, fires those that have reached their
// target, and saves once at the end. An emptied remote value pauses counting but leaves the state
// as it is.
void LogMorsko2::AddValue(double revenue, std::optional<AdType> kind) {
    if (!kind || (*kind != AdType::Interstitial && *kind != AdType::Reward)) return;
    if (RemoteValue(&RemoteConfigData::dataMorsk2).empty()) return;
    if (!state_) InitDataMorsko2();
    if (!state_) return;
    for (const auto& [name, config] : config_->entries) {
        TrackerEntry& entry = state_->entries[name];
        const bool counts = (*kind == AdType::Reward && config.rewarded == 1) ||
                            (*kind == AdType::Interstitial && config.interstitial == 1);
        if (counts) {
            ++entry.count;
            entry.sum += revenue;
        }
        // Checked even for entries this impression did not add to. If the target drops from 10 to
        // 3 under the same key while 5 are saved, the entry fires at the next interstitial or
        // rewarded impression, flagged or not.
        if (entry.count >= config.count) {
            OnMorskV2ThresholdReached(name, entry.sum);
            // Starts again from zero but keeps the flags, which a plain empty entry would lose
            // from the saved state.
            entry = ZeroState(config);
        }
    }
    Save(state_, kMorsko2);
}

// Zeroes the counters from the configuration, reading it first if need be. With no usable
// configuration nothing changes, in memory or in the preferences.
void LogMorsko2::ResetMorsko2Key() {
    if (!config_) InitDataMorsko2();
    if (!config_) return;
    state_ = FreshState(*config_);
    Save(state_, kMorsko2);
}

void LogMorsko2::OnMorskV2ThresholdReached(const std::string& key, double value) { Send(key, value); }

// ---- LogFirebase ----

void LogFirebase::OnPaidImpression(std::string_view adFormat, double revenue) {
    if (adFormat == "BANNER") return;
    LogFirebase& trackers = Instance();
    Guarded("the Ruvik V2 tracker", [&] { trackers.AddValueRuvikV2(revenue); });
    Guarded("the Morsk tracker", [&] { trackers.AddValueMorsk(revenue); });
    Guarded("the Ruvik V3 tracker", [&] { trackers.AddValueRuvikV3(revenue); });
    // Only Morsko2 looks at the kind; the other three add the revenue whatever the format. "MREC"
    // and "APPOPEN" count as interstitial here.
    const AdType kind = adFormat == "REWARDED" ? AdType::Reward : AdType::Interstitial;
    Guarded("the Morsko2 tracker", [&] { trackers.logMorsko2.AddValue(revenue, kind); });
}

// Ruvik V2 and Morsk get their state ready here, while Ruvik V3 and Morsko2 wait for their first
// impression.
void LogFirebase::OnInstanceCreated() {
    InitDataRuvikV2();
    InitDataMorsk();
}

void LogFirebase::InitDataRuvikV2() {
    Init(&RemoteConfigData::dataRuvikV2, kRuvikV2, ruvikV2DataConfig_, ruvikV2DataCache_);
}
void LogFirebase::InitDataMorsk() { Init(&RemoteConfigData::dataMorsk, kMorsk, morskDataConfig_, morskDataCache_); }

void LogFirebase::AddValueRuvikV2(double revenue) {
    if (RemoteValue(&RemoteConfigData::dataRuvikV2).empty()) return;
    if (!ruvikV2DataCache_) InitDataRuvikV2();
    if (!ruvikV2DataCache_) return;
    for (const auto& [name, config] : ruvikV2DataConfig_->entries) {
        double& sum = ruvikV2DataCache_->entries[name].sum;
        sum += revenue;
        // One impression can pass the threshold several times, and the rest is carried over. With
        // a threshold of 0.5, a sum of 0.4 and revenue of 1.2 make 1.6: three events of 0.5 go out
        // and 0.1 stays. The loop ends because Read keeps only thresholds above 0.
        while (sum >= config.sum) {
            Send(name, config.sum);
            sum -= config.sum;
        }
    }
    Save(ruvikV2DataCache_, kRuvikV2);
}

void LogFirebase::AddValueMorsk(double revenue) {
    if (RemoteValue(&RemoteConfigData::dataMorsk).empty()) {
        return Log::Warning("[LogFirebase] Remote config dataMorsk is empty. Skipping AddValueMorsk.");
    }
    // Reached when the configuration was empty or unusable at creation; a value that has arrived
    // since is picked up now.
    if (!morskDataCache_) {
        Log::Warning("[LogFirebase] total_value_morsk chưa được khởi tạo. Gọi InitDataMorsk() trước.");
        InitDataMorsk();
        if (!morskDataCache_) return;
    }
    for (const auto& [name, config] : morskDataConfig_->entries) {
        TrackerEntry& entry = morskDataCache_->entries[name];
        const double before = entry.sum;
        ++entry.count;
        entry.sum += revenue;
        Log::Info("[LogFirebase] Morsk Key '{}' updated {} from {} to {}", name, revenue, before, entry.sum);
        // The current impression is already in both count and sum. With a target of 3 and revenues
        // 0.25, 0.5 and 0.25, the third one sends 1.0 and the entry starts again from zero.
        if (entry.count >= config.count) {
            Log::Info("[LogFirebase] 🎯 MORSK THRESHOLD REACHED! Key: {}, Value: {}", name, entry.sum);
            Send(name, entry.sum);
            entry = {};
        }
    }
    Save(morskDataCache_, kMorsk);
}

// Loads the thresholds, then the lifetime total and the names already sent. With an unusable
// configuration it returns before touching the total and names in memory.
void LogFirebase::InitDataRuvikV3() {
    ruvikV3DataConfig_ = TrackerTables::Read(RemoteValue(&RemoteConfigData::dataRuvikV3), kRuvikV3, true);
    if (!ruvikV3DataConfig_) return;
    // Replaces the values in memory with the saved ones. The total is stored as a float, so it may
    // come back slightly rounded.
    cachedTotalValueRuvikV3_ = Prefs::GetFloat(kTotalRuvikV3, 0);
    // Text that does not parse gives an empty list, so thresholds already passed are treated as
    // newly passed at the next impression.
    triggeredKeysRuvikV3_ = TryFromJson<std::vector<std::string>>(Prefs::GetString(kTriggeredRuvikV3, "[]"))
                                .value_or(std::vector<std::string>{});
    Log::Info(
        "========== RUVIK V3 INIT COMPLETE ==========\nTotal Value: {:.4f}\nTriggered Keys: {}\n"
        "============================================",
        cachedTotalValueRuvikV3_, fmt::join(triggeredKeysRuvikV3_, ", "));
}

void LogFirebase::SaveRuvikV3() const {
    Prefs::SetFloat(kTotalRuvikV3, static_cast<float>(cachedTotalValueRuvikV3_));
    Prefs::SetString(kTriggeredRuvikV3, ToJson(triggeredKeysRuvikV3_));
}

void LogFirebase::AddValueRuvikV3(double revenue) {
    if (RemoteValue(&RemoteConfigData::dataRuvikV3).empty()) {
        return Log::Warning("[LogFirebase] Remote config dataRuvikV3 is empty. Skipping AddValueRuvikV3.");
    }
    if (!ruvikV3DataConfig_) {
        Log::Warning("[LogFirebase] Ruvik V3 chưa được khởi tạo. Gọi InitDataRuvikV3() trước.");
        InitDataRuvikV3();
        if (!ruvikV3DataConfig_) return;
    }
    cachedTotalValueRuvikV3_ += revenue;
    // Saved before any event is sent, so the revenue is kept even if a send throws.
    SaveRuvikV3();
    Log::Info("[LogFirebase] Ruvik V3 total_value_ruvik_v3 updated by {} to {:.4f}", revenue, cachedTotalValueRuvikV3_);
    for (const auto& [name, config] : ruvikV3DataConfig_->entries) {
        if (config.sum > cachedTotalValueRuvikV3_) continue;
        // The first time a threshold is passed the event carries the lifetime total, later ones
        // the threshold itself. With a threshold of 1 and a total going from 0.9 to 1.1 to 1.3,
        // the first impression sends 1.1 and the second sends 1.
        if (std::ranges::find(triggeredKeysRuvikV3_, name) == triggeredKeysRuvikV3_.end()) {
            triggeredKeysRuvikV3_.push_back(name);
            Send(name, cachedTotalValueRuvikV3_);
        } else {
            Send(name, config.sum);
        }
        // Saved within the loop, so a name already sent is remembered even if a later send throws.
        SaveRuvikV3();
    }
}

// Zeroes the sums but keeps the names and the version key, so Prepare still accepts the saved
// state. Does nothing before the tracker is initialised.
void LogFirebase::ResetRuvikV2Key() {
    if (!ruvikV2DataCache_) return;
    for (auto& [name, entry] : ruvikV2DataCache_->entries) entry = {};
    Save(ruvikV2DataCache_, kRuvikV2);
}

// Rebuilds the state from the configuration, so it works even when only the configuration is at
// hand; the other two Morsk resets need an existing state.
void LogFirebase::ResetMorskKey() {
    if (!morskDataConfig_) return;
    morskDataCache_ = FreshState(*morskDataConfig_);
    Save(morskDataCache_, kMorsk);
}

// Zeroes a single entry; a name the state does not hold is ignored.
void LogFirebase::ResetMorskKey(const std::string& key) {
    if (!morskDataCache_ || !morskDataCache_->entries.contains(key)) return;
    morskDataCache_->entries.at(key) = {};
    Save(morskDataCache_, kMorsk);
    Log::Info("[LogFirebase] Reset Morsk key '{}' về 0", key);
}

void LogFirebase::ResetAllMorskKeys() {
    if (!morskDataCache_) return;
    for (auto& [name, entry] : morskDataCache_->entries) entry = {};
    Save(morskDataCache_, kMorsk);
    Log::Info("[LogFirebase] Reset tất cả Morsk keys về 0");
}

// The thresholds stay loaded. With the names cleared, each one counts as newly passed when the
// total, now from 0, reaches it again.
void LogFirebase::ResetRuvikV3() {
    cachedTotalValueRuvikV3_ = 0;
    triggeredKeysRuvikV3_.clear();
    SaveRuvikV3();
}

}  // namespace lanehop
