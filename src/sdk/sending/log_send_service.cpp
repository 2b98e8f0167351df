#include "sdk/sending/log_send_service.h"

#include "sdk/actions/follow_actions.h"
#include "sdk/facts/device_info_repo.h"
#include "sdk/host/v_game_obj.h"
#include "sdk/sending/wire.h"
#include "sdk/storage/v_data_pool.h"

namespace lanehop {
namespace {

constexpr std::size_t kMaxSize = 100;
constexpr std::chrono::seconds kFlushPeriod{15};
constexpr char kStoredQueueKey[] = "Request_Queue";

using Records = std::vector<PlainLog>;

/// Reads the stored queue and deletes it. An entry that is no record would spoil every batch, so it is dropped.
Records TakeStored() {
    VDataPool& pool = VDataPool::Instance();
    Records stored = pool.GetOrDefault(kStoredQueueKey, Records{});
    pool.Delete(kStoredQueueKey);
    std::erase_if(stored, [](const PlainLog& record) { return record.event.empty() || !record.columns.IsObject(); });
    return stored;
}

}  // namespace

LogSendService::LogSendService() : waitingQueue_(kMaxSize) { LoadRequests(); }

void LogSendService::Start() {
    VGameObj::OnGameStop().Add([] { Instance().SaveRequest(); });
    VGameObj::OnGameContinue().Add([] { Instance().LoadRequests(); });
    if (!VDeviceInfoRepo::Facts().AnalyticsHost.empty())
        std::make_shared<RepeatAction>([this] { FlushQueue(); }, kFlushPeriod)->Schedule();
}

void LogSendService::SaveRequest() {
    const std::scoped_lock lock(moving_);
    Records stored = TakeStored();
    std::ranges::move(waitingQueue_.Clear(), std::back_inserter(stored));
    VDataPool::Instance().Save(kStoredQueueKey, stored);
}

void LogSendService::LoadRequests() {
    const std::scoped_lock lock(moving_);
    Records stored = TakeStored();
    // A record keeps its number, but each reload uses up one more of its table's.
    for (const PlainLog& record : stored) BaseVesparLog::NextApiId(record.event);
    waitingQueue_.EnqueueAll(std::move(stored));
}

void LogSendService::FlushQueue() {
    const Records batch = Waiting();
    if (batch.empty()) return;
    BatchWrapper::Of(batch).Send();
    Forget(batch);
}

void LogSendService::Forget(const Records& sent) {
    // While the batch was under way, newer records may have pushed some out, or a stop may have stored them.
    const auto wasSent = [&](const PlainLog& record) {
        return std::ranges::any_of(sent,
                                   [&](const PlainLog& one) { return one.columns["uuid"] == record.columns["uuid"]; });
    };
    const std::scoped_lock lock(moving_);
    waitingQueue_.RemoveIf(wasSent);
    VDataPool::Instance().ComputeIfPresent<Records>(kStoredQueueKey, [&](Records stored) {
        std::erase_if(stored, wasSent);
        return stored;
    });
}

}  // namespace lanehop
