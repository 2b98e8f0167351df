// Records in the preference store, as JSON text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/prefs.h"
#include "engine/io/record.h"

namespace lanehop {

/// Logs the failure and moves the key's text to KEY.unreadable, where it can still be rescued. A text kept there
/// before stays, and the new one goes to the first free "KEY.unreadable-N".
void SetAsideUnreadable(std::string_view key, const JsonError& failure);
/// After a set-aside: stores the copy's text under the key where it has been read in the record's place (empty where
/// it has not), and tells the player.
void ReportUnreadable(std::string_view key, const std::string& restoredText);

/// Nothing when the key is absent. An unreadable text is set aside, and the record is read from the store's whole
/// copy instead; where that cannot be done either, it counts as absent, so the game still starts.
template <Record T>
std::optional<T> LoadRecord(std::string_view key) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return std::nullopt;
    try {
        return FromJson<std::optional<T>>(text);
    } catch (const JsonError& failure) {
        SetAsideUnreadable(key, failure);
    }
    std::optional<T> restored;
    const std::string copied = Prefs::BackedUpString(key).value_or("");
    try {
        if (!copied.empty()) restored = FromJson<std::optional<T>>(copied);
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
