#include "ads/admob/admob_main_thread.h"

#include "ads/mediation_log.h"
#include "engine/scene/scenes.h"

namespace lanehop::Vespar::Admob {
void AdmobMainThreadPump::OnUpdate() { AdmobMainThread::Drain(); }

void AdmobMainThreadPump::OnDestroyed() {
    // The engine is shutting down: until the next Install, work waits again.
    AdmobMainThread::mainThreadId_ = std::thread::id();
}

void AdmobMainThread::Install() {
    mainThreadId_ = std::this_thread::get_id();
    if (!pump_) pump_ = Scenes::PersistentRoot().AddChild("AdmobMainThreadPump").Add<AdmobMainThreadPump>();
}

bool AdmobMainThread::IsMainThread() {
    const std::thread::id main = mainThreadId_;
    return main != std::thread::id() && main == std::this_thread::get_id();
}

void AdmobMainThread::Run(std::function<void()> action) {
    if (!action) return;
    if (IsMainThread()) return MediationLog::Guarded(action);
    const std::scoped_lock guard(lock_);
    pending_.push_back(std::move(action));
}

void AdmobMainThread::Drain() {
    {
        const std::scoped_lock guard(lock_);
        if (pending_.empty()) return;
        draining_.insert(draining_.end(), std::make_move_iterator(pending_.begin()),
                         std::make_move_iterator(pending_.end()));
        pending_.clear();
    }
    // An action may post to the main thread and so run nested, but never drains: the list stays ours.
    for (const std::function<void()>& action : draining_) MediationLog::Guarded(action);
    draining_.clear();
}

}  // namespace lanehop::Vespar::Admob
