// A log that a flood of bad packets cannot fill. Lines past a burst are left out, a few come through each second, and
// the first to come through after a gap says how many were left out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace lanehop::backend {

using Log = std::function<void(const std::string& line)>;

inline constexpr int kLogBurst = 30;                          // lines at once
inline constexpr std::int64_t kLogRefillMilliseconds = 1000;  // to earn one more

/// The clock gives milliseconds. The result may be called from any thread, and calls `log` one line at a time.
Log LimitLog(Log log, std::function<std::int64_t()> clock);

}  // namespace lanehop::backend
