#include "player/records/stored_record.h"

#include "engine/base/log.h"

namespace lanehop {

void SetAsideUnreadable(std::string_view key, const JsonError& failure) {
    const std::string asideKey = fmt::format("{}.unreadable", key);
    Log::Error("Cannot read the stored {} [{}]. It starts afresh; its text is kept under {}.", key, failure.what(),
               asideKey);
    Prefs::SetString(asideKey, Prefs::GetString(key));
    Prefs::DeleteKey(key);
}

}  // namespace lanehop
