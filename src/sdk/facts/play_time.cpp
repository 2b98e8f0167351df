/*
 * Measures play time from a clock that restarts whenever the game continues, and reports the
 * running session when the game stops. SessionsSum adds that running time to the total stored by
 * earlier sessions. Separately, the retention part compares today with the day of the last start,
 * to count active days and send one record for a new day.
 */
#include "sdk/facts/play_time.h"

#include <atomic>

#include "sdk/actions/follow_actions.h"
#include "sdk/facts/player_info_repo.h"
#include "sdk/facts/random_id.h"
#include "sdk/host/v_game_obj.h"
#include "sdk/records/sdk_logs.h"
#include "sdk/sending/wire.h"
#include "sdk/storage/v_data_pool.h"

namespace lanehop {
namespace {

constexpr char kLatestLoginDateKey[] = "LATEST_DATE";

std::int64_t StoredTotal() { return VSessionLog::TotalOf(PlayTimeCheckService::TotalTimeKey); }

/// Starts at first use, which may be a record made ahead of Init.
struct SessionClock : VSingleton<SessionClock> {
    const std::string uid = NewGuid();
    // Members are initialised in order of declaration, so this must stay above lastPause, which
    // copies it.
    const std::int64_t startTime = VTime::CurrentTimeSec();
    std::atomic<std::int64_t> lastPause = startTime;
    std::atomic<std::int64_t> earlierSessions = StoredTotal();
};

// Restarts the timing and reads the stored total again, taking in what the last stop stored. The
// uid and startTime stay, as they belong to the run.
void BeginSession() {
    SessionClock::Instance().lastPause = VTime::CurrentTimeSec();
    SessionClock::Instance().earlierSessions = StoredTotal();
}

}  // namespace

void PlayTimeCheckService::Init() {
    // The clock may already exist because of an early record; restarting it leaves the time before
    // Init out of the session.
    BeginSession();
    VGameObj::OnGameStop().Add(SaveTotalTime);
    VGameObj::OnGameContinue().Add(BeginSession);
}

const std::string& PlayTimeCheckService::SessionUid() { return SessionClock::Instance().uid; }
std::int64_t PlayTimeCheckService::SessionStartTime() { return SessionClock::Instance().startTime; }

std::int64_t PlayTimeCheckService::CurrentSessionTime() {
    // A clock that was set back must not eat into the total.
    return std::max<std::int64_t>(0, VTime::CurrentTimeSec() - SessionClock::Instance().lastPause);
}

// With 300 seconds stored and 60 since the session began, this gives 360.
std::int64_t PlayTimeCheckService::SessionsSum() {
    return SessionClock::Instance().earlierSessions + CurrentSessionTime();
}

// Does not move lastPause; BeginSession does. Two calls without a continue between them would
// report the same seconds again.
void PlayTimeCheckService::SaveTotalTime() { SendAtOnce(VSessionLog(TotalTimeKey, CurrentSessionTime())); }

void RetentionCheckService::Init() {
    VDataPool& pool = VDataPool::Instance();
    if (!pool.HasKey(kLatestLoginDateKey) || RetentionChanged()) {
        // On a new install ActiveDays starts from 0, so the first start makes it 1.
        VPlayerInfoRepo::SetActiveDays(VPlayerInfoRepo::ActiveDays() + 1);
        // Waiting for start-up lets the record carry this run's A/B values.
        std::make_shared<WaitInit>([] { VRetentionLog(VPlayerInfoRepo::FirstLoginDate()).Send(); })->Schedule();
    }
    // Must come after the check above, which needs the date of the previous start.
    pool.Save(kLatestLoginDateKey, DateTime::Now());
}

int RetentionCheckService::Retention() { return VPlayerInfoRepo::DaysSinceFirstLogin(); }

// Compares calendar days, not hours: a start at 23:55 and another at 00:05 count as two days.
bool RetentionCheckService::RetentionChanged() {
    const DateTime latest = VDataPool::Instance().GetOrDefault(kLatestLoginDateKey, VPlayerInfoRepo::FirstLoginDate());
    return DateTime::Now().LocalDay() > latest.LocalDay();
}

}  // namespace lanehop
