// Records in the preference store, as JSON text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/prefs.h"
#include "engine/io/record.h"

namespace lanehop {

/// Logs the failure and moves the key's text to KEY.unreadable, where it can still be rescued.
void SetAsideUnreadable(std::string_view key, const JsonError& failure);

/// Nothing when the key is absent. An unreadable text is set aside and counts as absent, so the game still starts.
template <Record T>
std::optional<T> LoadRecord(std::string_view key) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return std::nullopt;
    try {
        return FromJson<std::optional<T>>(text);
    } catch (const JsonError& failure) {
        SetAsideUnreadable(key, failure);
        return std::nullopt;
    }
}

template <Record T>
void StoreRecord(std::string_view key, const T& record) {
    Prefs::SetString(key, ToJson(record));
}

}  // namespace lanehop
