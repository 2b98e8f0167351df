// For extras that only a level's first attempt gets. The mark is saved, so it outlasts a restart.
#pragma once

#include <string>

namespace lanehop::FirstAttempt {

/// True, and marks the extra as offered, unless it has been offered since the last Reset.
bool Take(const std::string& key);
/// On a win.
void Reset(const std::string& key);

}  // namespace lanehop::FirstAttempt
