// The queue of analytics records. It goes out as one batch every 15 seconds, and lies in the pool while the game is
// stopped. A record leaves it when the service has answered for it, or when about a hundred newer ones wait.
#pragma once

#include <mutex>
#include <vector>

#include "sdk/host/v_singleton.h"
#include "sdk/records/base_vespar_log.h"
#include "sdk/threads/v_queue.h"

namespace lanehop {

class LogSendService : public VSingleton<LogSendService> {
public:
    /// Takes up what the last run left.
    LogSendService();

    /// Begins sending, if there is a service, and follows the game's stops and continues. Main thread only.
    void Start();

    void Enqueue(PlainLog record) { waitingQueue_.Enqueue(std::move(record)); }
    /// Oldest first.
    std::vector<PlainLog> Waiting() const { return waitingQueue_.Snapshot(); }

    /// Moves the queue to the pool, behind whatever is stored there already.
    void SaveRequest();

private:
    void LoadRequests();
    void FlushQueue();
    void Forget(const std::vector<PlainLog>& sent);

    VLimitQueue<PlainLog> waitingQueue_;
    /// Held while records move between queue and pool, so that Forget finds each in one or the other.
    std::mutex moving_;
};

}  // namespace lanehop
