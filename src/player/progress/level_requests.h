// What the game asks of the server on reaching certain levels. Each is answered with that feature's record.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "net/message.h"

namespace lanehop {

struct CSDailyRankingRequire : CSMessage {};
struct CSWeeklyRankingRequire : CSMessage {};
struct CSCompanion : CSMessage {};
struct CSLastJump : CSMessage {};
struct CSRushHourRequire : CSMessage {};
struct CSRequireSuperVIPPack : CSMessage {};

namespace GameDictionaryCenter {

using MessagesByLevel = std::map<int, std::vector<std::shared_ptr<CSMessage>>>;
const MessagesByLevel& CSMessagesByLevels();

}  // namespace GameDictionaryCenter

}  // namespace lanehop
