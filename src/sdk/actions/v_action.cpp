/*
 * Runs scheduled actions from one shared queue. Each SchedulerStep takes the head and either hands
 * it to a worker or puts it back at the end when its condition does not hold yet.
 */
#include "sdk/actions/v_action.h"

#include "sdk/host/v_singleton.h"
#include "sdk/threads/v_queue.h"
#include "sdk/threads/workers.h"

namespace lanehop {
namespace {

struct ActionQueue : VQueue<std::shared_ptr<VAction>>, VSingleton<ActionQueue> {
    /// Held while the head is out of the queue to be looked at, so that a Cancel cannot miss it.
    std::recursive_mutex examining;
};

}  // namespace

void VAction::ThrowIfFailed() const {
    if (const auto failure = Exception()) std::rethrow_exception(failure);
}

void VAction::Schedule() { ActionQueue::Instance().Enqueue(shared_from_this()); }

void VAction::Cancel() {
    ActionQueue& queue = ActionQueue::Instance();
    // The mutex is recursive because SchedulerStep calls CanInvoke while holding it; a Cancel made
    // from there would otherwise lock itself out.
    const std::scoped_lock lock(queue.examining);
    queue.Remove(shared_from_this());
}

void VAction::SchedulerStep() {
    ActionQueue& queue = ActionQueue::Instance();
    const std::scoped_lock lock(queue.examining);
    const auto head = queue.TryDequeue();
    if (!head) return;
    // With A not ready and B ready, the first step turns A, B into B, A and the second starts B.
    if (!(*head)->CanInvoke()) return queue.Enqueue(*head);
    Workers::Run([action = *head] { action->Invoke(); });
}

void StartAction::Attempt(const std::function<void()>& work) {
    try {
        work();
        // Set only after the work has returned, so whoever sees Done finds the result already
        // stored.
        isDone_ = true;
    } catch (const std::exception&) {
        exception_.Set(std::current_exception());
    }
}

}  // namespace lanehop
