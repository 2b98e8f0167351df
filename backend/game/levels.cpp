/*
 * Decides which level files to send a client and computes difficulty ratings for a run of levels.
 * LevelsUpdate reads the main set and, if the client names one, an A/B set from a subfolder, then
 * drops whichever the client already holds. The main set is compared by version number, which
 * VersionOf keeps in the store together with a checksum of the content; the A/B set is compared by
 * checksum alone. LevelRatings is pure arithmetic and touches neither files nor store.
 */
#include "backend/game/levels.h"

#include <algorithm>
#include <charconv>
#include <map>

#include <boost/crc.hpp>
#include <fmt/core.h>

namespace lanehop::backend {
namespace {

namespace fs = std::filesystem;

constexpr int kHighestNumber = 1'000'000'000;  // of a level or a version: leaves room to count on

// A real service learns these from results. Here a rating climbs slowly, and steps up at each fifth and tenth level.
constexpr int kLevelsRated = 10;
constexpr int kEasiestElo = 900, kMostClimb = 250, kHardElo = 100, kEloPerDifficulty = 50;

std::optional<int> LevelNumber(std::string_view fileName) {
    constexpr std::string_view kPrefix = "level ";
    if (!fileName.starts_with(kPrefix) && !fileName.starts_with("Level ")) return std::nullopt;
    int level = 0;
    const auto [rest, error] = std::from_chars(fileName.begin() + kPrefix.size(), fileName.end(), level);
    // The number must be followed by exactly ".txt": "level 12.txt" gives 12, while "level
    // 12b.txt" and a number too large for int give nothing.
    if (error != std::errc() || std::string_view(rest, fileName.end()) != ".txt") return std::nullopt;
    return level;
}

/// The folder's files as level items, lowest first.
Json ReadSet(const fs::path& folder) {
    // The map puts the files in level order whatever order the directory lists them in, so
    // unchanged files give an unchanged checksum. A folder that does not exist gives an empty set.
    std::map<int, fs::path> files;
    if (fs::is_directory(folder))
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (const auto level = LevelNumber(entry.path().filename().string()); level && entry.is_regular_file())
                files[*level] = entry.path();

    Json items = Json::array();
    for (const auto& [level, file] : files) items.push_back({{"level", level}, {"levelData", ReadFile(file)}});
    return items;
}

// CRC-32 as eight hex digits. The set's name is part of the text, so switching a client between
// two sets with equal files still changes the checksum.
std::string Checksum(const std::string& setName, const Json& items) {
    const std::string text = setName + Dump(items);
    boost::crc_32_type crc;
    crc.process_bytes(text.data(), text.size());
    return fmt::format("{:08x}", crc.checksum());
}

// The name is joined to the folder path, so dots and slashes are refused and a name like ".."
// cannot lead out of the folder.
bool IsSetName(std::string_view name) {
    const auto isPlain = [](unsigned char c) { return c < 128 && (std::isalnum(c) || c == '_' || c == '-'); };
    return !name.empty() && std::ranges::all_of(name, isPlain);
}

/// A client refuses a version below its own, so a changed set is numbered above all that either side has seen.
int VersionOf(const Json& items, int clientVersion, int builtInVersion, Store& store) {
    const LevelSetVersion known = store.LevelsVersion();
    const std::string checksum = Checksum({}, items);
    // The stored number is reused only if it still beats what the client has. With 7 stored, a
    // client at 9 and a built-in 5, the same files are renumbered 10 and stored, and that client's
    // next check then matches at 10.
    if (checksum == known.checksum && known.number >= clientVersion && known.number > builtInVersion)
        return known.number;
    const int number = std::max({known.number, clientVersion, builtInVersion}) + 1;
    store.SetLevelsVersion({checksum, number});
    return number;
}

}  // namespace

std::optional<Json> LevelsUpdate(const Json& check, const fs::path& folder, Store& store) {
    const int clientVersion = IntOf(check, "last_version"), builtInVersion = IntOf(check, "original_version");
    const int clientFiles = IntOf(check, "max_level_get_from_server");
    const std::string abName = TextOf(check, "ab_levels_value");
    // Keeps the increment in VersionOf from overflowing int.
    Require(std::max(clientVersion, builtInVersion) < kHighestNumber, "no such version");
    if (folder.empty()) return std::nullopt;

    Json levels = ReadSet(folder);
    // An empty main set keeps the client's version, so nothing is numbered or stored for it.
    const int version = levels.empty() ? clientVersion : VersionOf(levels, clientVersion, builtInVersion, store);
    // A matching version is not enough: a client that reports fewer files than the set has is sent
    // the whole set again.
    if (version == clientVersion && clientFiles >= std::ssize(levels)) levels.clear();

    Json abLevels = IsSetName(abName) ? ReadSet(folder / abName) : Json::array();
    const std::string abChecksum = Checksum(abName, abLevels);
    if (abChecksum == TextOf(check, "md5_text_levels")) abLevels.clear();

    if (levels.empty() && abLevels.empty()) return std::nullopt;
    // Worked out before the return, which moves abLevels into the answer.
    const bool hasAbSet = !abLevels.empty();
    return Json{{"last_version", version},
                {"levels_data", std::move(levels)},
                {"md5_text_levels", hasAbSet ? abChecksum : ""},
                {"ab_levels_value", hasAbSet ? abName : ""},
                {"delete_all_old_txts", hasAbSet},
                {"ab_levels_data", std::move(abLevels)}};
}

Json LevelRatings(int firstLevel) {
    Require(firstLevel > 0 && firstLevel < kHighestNumber, "no such level");
    Json ratings = Json::array();
    for (int level = firstLevel; level < firstLevel + kLevelsRated; ++level) {
        // Level 20 counts as both a fifth and a tenth: 20 + 100 * 2 = 220, so eloLevel is 1120 and
        // eValue is 1 + 220 / 50 = 5. From level 250 on only the steps vary.
        const int aboveEasiest = std::min(level, kMostClimb) + kHardElo * ((level % 5 == 0) + (level % 10 == 0));
        ratings.push_back({{"level", level},
                           {"eloLevel", static_cast<double>(kEasiestElo + aboveEasiest)},
                           {"eValue", 1 + aboveEasiest / kEloPerDifficulty}});  // 1..10
    }
    return {{"listLevel", std::move(ratings)}};
}

}  // namespace lanehop::backend
