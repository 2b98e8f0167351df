// The messages by which levels and the player are rated.
#pragma once

#include "core/passengers/elo_manager.h"
#include "net/message.h"

namespace lanehop {

// The request for level ratings. CSUpdateElo reports a finished result instead.
struct CSGetLevelElo : WithFields<CSGetLevelElo, CSMessage> {
    double eloPlayer = 0;
    int levelCurrent = 0;
    std::string levelData;
};
// Boost.Describe sees the members named here, so a new field has to be added to this list too.
BOOST_DESCRIBE_STRUCT(CSGetLevelElo, (VMessage), (eloPlayer, levelCurrent, levelData))

struct SCLevelElo : WithFields<SCLevelElo, SCMessage> {
    void OnData() override {
        // Keyed by the entry's own level: a reply replaces the stored rating of each level it
        // lists.
        for (const EloLevelData& entry : listLevel) EloManager::DictionaryEloLevel()[entry.level] = entry;
    }

    std::vector<EloLevelData> listLevel;
};
BOOST_DESCRIBE_STRUCT(SCLevelElo, (VMessage), (listLevel))

struct CSUpdateElo : WithFields<CSUpdateElo, CSMessage> {
    double eloPlayer = 0;  // before this result
    int levelCurrent = 0;
    // May stay unset, which differs from an empty string.
    std::optional<std::string> levelData;
    int eValue = 0;
    EloManager::Result result = EloManager::Result::Lose;
};
BOOST_DESCRIBE_STRUCT(CSUpdateElo, (VMessage), (eloPlayer, levelCurrent, levelData, eValue, result))

}  // namespace lanehop
