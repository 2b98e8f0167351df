/*
 * Handles a stored record that cannot be read: LoadRecord first has the bad text moved aside, then
 * tries the backup copy and reports the outcome, which refills the key or leaves it absent.
 */
#include "player/records/stored_record.h"

#include "engine/base/log.h"

namespace lanehop {

void SetAsideUnreadable(std::string_view key, const JsonError& failure) {
    const std::string text = Prefs::GetString(key);
    // An earlier text may be all that is left of a record lost before, so it is never written over.
    std::string asideKey = fmt::format("{}.unreadable", key);
    // With other texts under KEY.unreadable and KEY.unreadable-2, this one goes to
    // KEY.unreadable-3; a slot that already holds the same text is reused.
    for (int number = 2; Prefs::HasKey(asideKey) && Prefs::GetString(asideKey) != text; ++number)
        asideKey = fmt::format("{}.unreadable-{}", key, number);
    Log::Error("Cannot read the stored {} [{}]. Its text is kept under {}.", key, failure.what(), asideKey);
    Prefs::SetString(asideKey, text);
    // Deleted only after the text is set under its new key, so it is held under one of them
    // throughout.
    Prefs::DeleteKey(key);
}

void ReportUnreadable(std::string_view key, const std::string& restoredText) {
    if (!restoredText.empty()) {
        Log::Error("The stored {} is restored from the copy of the saves.", key);
        Prefs::SetString(key, restoredText);
        Prefs::ReportDamage(
            "Part of your saved game could not be read and has been restored from its last whole copy. The damaged "
            "part is kept.");
    } else {
        Log::Error("The stored {} starts afresh.", key);
        Prefs::ReportDamage(
            "Part of your saved game could not be read, so it has started afresh. The damaged part "
            "is kept.");
    }
}

}  // namespace lanehop
