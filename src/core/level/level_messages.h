// The messages by which the server keeps the downloaded levels current, and asks for a picture of one.
#pragma once

#include <string>
#include <vector>

#include "net/message.h"

namespace lanehop {

// Preferences: the version of the downloaded set, and the server's checksum of the A/B set.
inline constexpr char kLevelVersionKey[] = "VERSION_OF_LEVEL";
inline constexpr char kLevelChecksumKey[] = "MD5_TEXT_LEVELS";
/// The bytes of a level's stored text.
inline constexpr std::size_t kLongestLevelText = 1 << 20;

/// Says which levels this device has.
struct CSCheckAllLevels : WithFields<CSCheckAllLevels, CSMessage> {
    std::string GetEvent() const override { return "cs_check_all_levels"; }
    /// Filled in from the preferences and the data folder.
    CSCheckAllLevels();

    std::string app_version;
    int last_version = 0;
    int original_version = 0;
    int max_level_of_client = 0;
    int max_level_get_from_server = 0;
    std::string md5_text_levels;
    std::string ab_levels_value;
};
BOOST_DESCRIBE_STRUCT(CSCheckAllLevels, (VMessage),
                      (app_version, last_version, original_version, max_level_of_client, max_level_get_from_server,
                       md5_text_levels, ab_levels_value))

struct LevelItem {
    int level = 0;
    /// In its stored form.
    std::string levelData;
};
BOOST_DESCRIBE_STRUCT(LevelItem, (), (level, levelData))

struct SCUpdateAllLevels : WithFields<SCUpdateAllLevels, SCMessage> {
    std::string GetEvent() const override { return "sc_update_all_levels"; }
    /// Writes the files. A set's version or checksum is stored only once all its files are, so that the server
    /// sends it again otherwise.
    void OnData() override;
    std::size_t LongestText() const override { return kLongestLevelText; }

    int last_version = 0;
    std::vector<LevelItem> levels_data;
    std::string md5_text_levels;
    std::string ab_levels_value;
    bool delete_all_old_txts = false;
    std::vector<LevelItem> ab_levels_data;
};
BOOST_DESCRIBE_STRUCT(SCUpdateAllLevels, (VMessage),
                      (last_version, levels_data, md5_text_levels, ab_levels_value, delete_all_old_txts,
                       ab_levels_data))

struct SCGetLevelPreview : WithFields<SCGetLevelPreview, SCMessage> {
    std::string GetEvent() const override { return "sc_get_level_preview"; }
    /// Notes the request; the picture is taken when that level is next played.
    void OnData() override;
    std::size_t LongestText() const override { return kLongestLevelText; }

    std::string level_data;
};
BOOST_DESCRIBE_STRUCT(SCGetLevelPreview, (VMessage), (level_data))

}  // namespace lanehop
