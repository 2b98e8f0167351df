/*
 * Passes lines to a log at a limited rate. Write tops up a stock of lines by the time gone by,
 * spends one for each line passed on and counts those that find the stock empty; the next line
 * through carries that count.
 */
#include "backend/log_limit.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <fmt/core.h>

namespace lanehop::backend {
namespace {

class LimitedLog {
public:
    LimitedLog(Log log, std::function<std::int64_t()> clock) : log_(std::move(log)), clock_(std::move(clock)) {}

    void Write(const std::string& line) {
        const std::lock_guard lock(mutex_);
        const std::int64_t now = clock_();
        earnedUpTo_ = std::min(earnedUpTo_, now);  // a clock set back counts on from where it is
        const std::int64_t earned = (now - earnedUpTo_) / kLogRefillMilliseconds;
        lines_ = static_cast<int>(std::min<std::int64_t>(kLogBurst, lines_ + earned));
        // Credits whole intervals and carries the rest: 2500 ms earn two lines and leave 500 ms. A
        // full stock forfeits the rest.
        earnedUpTo_ = lines_ == kLogBurst ? now : earnedUpTo_ + earned * kLogRefillMilliseconds;
        if (lines_ == 0) {
            ++leftOut_;
            return;
        }
        --lines_;
        if (leftOut_ == 0) return log_(line);
        log_(fmt::format("{} (after {} lines left out)", line, leftOut_));
        leftOut_ = 0;
    }

private:
    std::mutex mutex_;
    const Log log_;
    const std::function<std::int64_t()> clock_;
    int lines_ = kLogBurst;  // that may be written now
    // Calls clock_, so it must be declared after it.
    std::int64_t earnedUpTo_ = clock_();
    std::int64_t leftOut_ = 0;
};

}  // namespace

Log LimitLog(Log log, std::function<std::int64_t()> clock) {
    auto limited = std::make_shared<LimitedLog>(std::move(log), std::move(clock));
    return [limited](const std::string& line) { limited->Write(line); };
}

}  // namespace lanehop::backend
