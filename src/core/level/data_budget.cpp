/*
 * Checks a new piece of server data against the total before it is kept. Held measures afresh on
 * every call, and Allows just answers, storing and reserving nothing.
 */
#include "core/level/data_budget.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "player/config/game_context.h"
#include "player/records/client_data.h"

namespace lanehop::DataBudget {
namespace {

namespace fs = std::filesystem;

/// The folders of the main set and of each A/B set (LoadLevelExtensions::ServerLevelFolder).
constexpr std::string_view kLevelFolderPrefix = "LevelData";

}  // namespace

std::uintmax_t Held() {
    std::uintmax_t held = GameContext::levelDataCache().size() + ClientData::UserInfo().displayName.value_or("").size();
    std::error_code error;
    // With the error code, a data folder that is missing or can't be read ends the loop instead of
    // throwing.
    for (auto entry = fs::directory_iterator(Paths::Data(), error); !error && entry != fs::end(entry);
         entry.increment(error))
        if (entry->path().filename().string().starts_with(kLevelFolderPrefix)) held += Files::Bytes(entry->path());
    return held;
}

bool Allows(std::string_view what, std::uintmax_t adding, std::uintmax_t replacing) {
    const std::uintmax_t held = Held();
    // The minimum keeps the unsigned subtraction from wrapping. With 100 held, replacing 30 and
    // adding 50 gives 120; replacing 130 counts as 100 and gives 50.
    const std::uintmax_t after = held - std::min(held, replacing) + adding;
    if (after <= kTotalBytes) return true;
    Log::Error("Refused {} of {} bytes: what came from the server would take {} bytes, and at most {} are kept", what,
               adding, after, kTotalBytes);
    return false;
}

}  // namespace lanehop::DataBudget
