/*
 * Maps a level to the messages due on reaching it. WinLevel looks up the exact new level, so a
 * level that is jumped over sends nothing.
 */
#include "player/progress/level_requests.h"

namespace lanehop {

const GameDictionaryCenter::MessagesByLevel& GameDictionaryCenter::CSMessagesByLevels() {
    static const MessagesByLevel table = {
        {20, {std::make_shared<CSDailyRankingRequire>(), std::make_shared<CSWeeklyRankingRequire>()}},
        {21, {std::make_shared<CSCompanion>()}},
        {31, {std::make_shared<CSLastJump>()}},
        {36, {std::make_shared<CSRushHourRequire>()}},
        {61, {std::make_shared<CSRequireSuperVIPPack>()}},
    };
    return table;
}

}  // namespace lanehop
