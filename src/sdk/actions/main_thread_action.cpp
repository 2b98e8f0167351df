/*
 * Carries work from other threads to the thread that called VThreadService::Init. On that thread
 * Invoke runs the action directly; elsewhere it puts a closure into one shared queue, from which a
 * frame takes at most one. TryRun goes through the same Invoke, then blocks until the action is
 * done or has failed.
 */
#include "sdk/actions/main_thread_action.h"

#include <thread>

#include "sdk/host/v_game_obj.h"
#include "sdk/host/v_singleton.h"
#include "sdk/threads/v_queue.h"

namespace lanehop {
namespace {

struct MainThread : VSingleton<MainThread> {
    std::atomic<std::thread::id> id;
    VQueue<std::function<void()>> actions;
};

void RememberMainThread() { MainThread::Instance().id = std::this_thread::get_id(); }

void RunOneAction() {
    if (const auto action = MainThread::Instance().actions.TryDequeue()) (*action)();
}

}  // namespace

void MainThreadAction::Invoke() {
    MainThread& main = MainThread::Instance();
    if (main.id == std::this_thread::get_id()) return ChainAction::Invoke();
    // The closure shares ownership, so the action lives until its frame comes even if the caller
    // drops it. The action must already be held by a shared_ptr.
    main.actions.Enqueue([this, keptAlive = shared_from_this()] { RunQueued(); });
}

void MainThreadAction::RunQueued() {
    try {
        ChainAction::Invoke();
    } catch (const std::exception& failure) {
        Log::Exception("main-thread action", failure);
        escaped_.Set(std::current_exception());  // last, for from here on it belongs to the worker waiting in TryRun
    }
}

std::exception_ptr MainThreadAction::Exception() const {
    const auto escaped = escaped_.Get();
    return escaped ? escaped : ChainAction::Exception();
}

bool MainThreadAction::TryRun() {
    // A default id matches no running thread, so it means that Init has not run. Waiting then
    // could last for ever, as nothing would empty the queue.
    if (MainThread::Instance().id == std::thread::id()) return false;
    Invoke();
    BlockUntil([this] { return Ended(); });
    ThrowIfFailed();
    return true;
}

void VThreadService::Init() {
    RememberMainThread();
    VGameObj::OnPreContinue().AddUnique(RememberMainThread);
    VGameObj::OnFrame().AddUnique(RunOneAction);
}

}  // namespace lanehop
