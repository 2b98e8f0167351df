// How long the player has played, and on how many days. The facts may be read on any thread.
#pragma once

#include <cstdint>
#include <string>

namespace lanehop {

/// A session runs from the start, or from the last return to the game, until the game stops. Times are seconds.
namespace PlayTimeCheckService {

inline constexpr char TotalTimeKey[] = "USER_TOTAL_TIME";

/// Follows the game's stops and continues from now on.
void Init();

/// One GUID per run.
const std::string& SessionUid();
/// Since 1970 UTC.
std::int64_t SessionStartTime();
std::int64_t CurrentSessionTime();
/// All sessions ever, the running one included.
std::int64_t SessionsSum();

/// Adds the running session to the total, and reports it at once.
void SaveTotalTime();

}  // namespace PlayTimeCheckService

namespace RetentionCheckService {

/// On the first start of a day, counts the day and sends a retention record once the SDK is up.
void Init();

/// Days since the install.
int Retention();
/// Whether today is later than the day of the last start.
bool RetentionChanged();

}  // namespace RetentionCheckService

}  // namespace lanehop
