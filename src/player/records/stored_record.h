// Records in the preference store, as JSON text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/prefs.h"
#include "engine/io/record.h"
#include "engine/io/record_check.h"

namespace lanehop {

/// Logs the failure and moves the key's text to KEY.unreadable, where it can still be rescued. A text kept there
/// before stays, and the new one goes to the first free "KEY.unreadable-N".
void SetAsideUnreadable(std::string_view key, const JsonError& failure);
/// After a set-aside: stores the copy's text under the key where it has been read in the record's place (empty where
/// it has not), and tells the player.
void ReportUnreadable(std::string_view key, const std::string& restoredText);

/// A stored text read as its record, held to `rules` where they are given. Throws JsonError.
template <Record T>
std::optional<T> ReadStored(const std::string& text, const RecordRules* rules) {
    const Json raw = Json::Parse(text);
    if (raw.IsNull()) return std::nullopt;
    return rules ? FromCheckedJson<T>(raw, *rules) : FromJsonValue<T>(raw);
}

/// Nothing when the key is absent. An unreadable text, or one that breaks `rules` where they are given (as the
/// server's rules for a record that it also sends), is set aside, and the record is read from the store's whole copy
/// instead; where that cannot be done either, it counts as absent, so the game still starts.
template <Record T>
std::optional<T> LoadRecord(std::string_view key, const RecordRules* rules = nullptr) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return std::nullopt;
    try {
        return ReadStored<T>(text, rules);
    } catch (const JsonError& failure) {
        SetAsideUnreadable(key, failure);
    }
    std::optional<T> restored;
    const std::string copied = Prefs::BackedUpString(key).value_or("");
    try {
        if (!copied.empty()) restored = ReadStored<T>(copied, rules);
    } catch (const JsonError&) {
    }
    ReportUnreadable(key, restored ? copied : "");
    return restored;
}

template <Record T>
void StoreRecord(std::string_view key, const T& record) {
    Prefs::SetString(key, ToJson(record));
}

}  // namespace lanehop
