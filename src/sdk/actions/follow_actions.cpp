#include "sdk/actions/follow_actions.h"

#include <thread>

#include "sdk/host/vespar_main.h"
#include "sdk/storage/v_time.h"
#include "sdk/threads/workers.h"

namespace lanehop {

void ChainAction::Cancel() {
    VAction::Cancel();
    base_->Cancel();
}

bool ChainAction::TryRun() {
    if (!CanInvoke()) return false;
    Invoke();
    return true;
}

void ChainAction::BlockUntil(const std::function<bool()>& condition) {
    while (!condition()) {
        if (Workers::GivingUp()) throw VSdkException("The game is quitting");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

DelayAction::DelayAction(BaseAction base, std::chrono::milliseconds delay)
    : ChainAction(std::move(base)), dueTime_(VTime::CurrentTimeMillis() + delay.count()) {}

bool DelayAction::CanInvoke() const { return dueTime_ <= VTime::CurrentTimeMillis() && ChainAction::CanInvoke(); }

bool WaitInit::CanInvoke() const { return VesparMain::InitComplete() && ChainAction::CanInvoke(); }

bool PeriodicAction::CanInvoke() const {
    return invokableTime_ <= VTime::CurrentTimeMillis() && EndAction::CanInvoke();
}

void PeriodicAction::Cancel() {
    cancel_ = true;
    EndAction::Cancel();
}

void PeriodicAction::ScheduleNext() {
    invokableTime_ = VTime::CurrentTimeMillis() + TimeSpan.load().count();
    Schedule();
}

void RepeatAction::Invoke() {
    if (cancel_) return;
    base_->Invoke();
    ScheduleNext();
}

void ScheduleAction::Invoke() {
    if (cancel_) return;
    ScheduleNext();
    base_->Invoke();
}

}  // namespace lanehop
