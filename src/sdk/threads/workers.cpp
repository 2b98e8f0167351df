#include "sdk/threads/workers.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "sdk/host/v_singleton.h"

namespace lanehop::Workers {
namespace {

struct Job {
    bool done = false;
    std::jthread thread;
};

struct Crew : VSingleton<Crew> {
    bool AllDone() const { return std::ranges::all_of(jobs, &Job::done); }

    std::mutex mutex;
    std::condition_variable jobEnded;
    std::atomic<bool> givingUp = false;
    std::list<Job> jobs;
};

}  // namespace

void Run(std::function<void()> work) {
    Crew& crew = Crew::Instance();
    const std::scoped_lock lock(crew.mutex);
    if (crew.givingUp) return;
    crew.jobs.remove_if([](const Job& job) { return job.done; });

    Job& job = crew.jobs.emplace_back();
    job.thread = std::jthread([&crew, &job, work = std::move(work)]() mutable {
        try {
            std::exchange(work, nullptr)();
        } catch (const std::exception&) {
            // Being offline is normal, and nobody is waiting to hear of it.
        }
        const std::scoped_lock ending(crew.mutex);
        job.done = true;
        crew.jobEnded.notify_all();
    });
}

bool Idle() {
    Crew& crew = Crew::Instance();
    const std::scoped_lock lock(crew.mutex);
    return crew.AllDone();
}

void Finish(std::chrono::milliseconds grace) {
    Crew& crew = Crew::Instance();
    std::unique_lock lock(crew.mutex);
    crew.jobEnded.wait_for(lock, grace, [&] { return crew.AllDone(); });
    crew.givingUp = true;
    crew.jobEnded.wait(lock, [&] { return crew.AllDone(); });
    crew.jobs.clear();
}

bool GivingUp() { return Crew::Instance().givingUp; }

}  // namespace lanehop::Workers
