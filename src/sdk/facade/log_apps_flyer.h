// What the game tells the attribution service. Main thread only.
#pragma once

#include <string_view>

namespace lanehop::LogAppsFlyer {

void LogLevel(std::string_view name, int level);
/// Call on every win: it reports the early levels and the milestones after them.
void LogLevelPass(int level);
void LogInapp(std::string_view productID, std::string_view transactionID);

}  // namespace lanehop::LogAppsFlyer
