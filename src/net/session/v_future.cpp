/*
 * Matches the server's answers to the requests that await them. Put files a future under its
 * message id and also under the second it falls due; OnResponse looks it up by id, while the sweep
 * in Run works through the due times alone. A future that the sweep has passed can therefore still
 * be answered.
 */
#include "net/session/v_future.h"

#include "engine/base/time.h"
#include "net/socket_client.h"
#include "sdk/facts/random_id.h"

namespace lanehop {
namespace {

constexpr float kSecondsPerEntry = 2, kSecondsBetweenSweeps = 0.01f;

}  // namespace

VFutureManager::VFutureManager() { SocketClient::Instance().OnResponse.Add(Bind(&VFutureManager::OnResponse)); }

std::shared_ptr<VFuture> VFutureManager::Put(VMessage& request, VFuture::Moment moment, int timeOutSeconds) {
    // Whole seconds, so futures due in the same second share one set. Put at 1000 with a time-out
    // of 5, a future is filed under 1005, and the sweep may drop it from 1006 on.
    const auto future = std::make_shared<VFuture>(VFuture{.timeOut = WallClock::NowSeconds() + timeOutSeconds,
                                                          .timeSend = WallClock::NowMilliseconds(),
                                                          .messageId = NewGuid()});
    request.r = moment;
    request._id = future->messageId;
    messageId2Future_.emplace(future->messageId, future);
    timeout2Futures_[future->timeOut].insert(future->messageId);
    return future;
}

Routine VFutureManager::Run() {
    for (;;) {
        for (auto entry = timeout2Futures_.begin(); entry != timeout2Futures_.end();) {
            entry = entry->first < WallClock::NowSeconds() ? timeout2Futures_.erase(entry) : std::next(entry);
            co_await WaitRealSeconds(kSecondsPerEntry);  // only the sweep removes entries, so its place stays valid
        }
        co_await WaitRealSeconds(kSecondsBetweenSweeps);
    }
}

void VFutureManager::OnResponse(const CSSCResponse& response) {
    const auto pending = messageId2Future_.find(response._id.value_or(""));
    if (pending == messageId2Future_.end()) return;
    // This copy keeps the future, and the id used as the key below, alive after the map lets go of
    // its own pointer.
    const std::shared_ptr<VFuture> future = pending->second;
    try {
        future->onResponse(response);
    } catch (const std::exception& failure) {
        return Log::Error("CSSC Error \n{}", failure.what());
    }
    messageId2Future_.erase(future->messageId);
    // The sweep may have removed the entry already. Otherwise only the id goes and even an emptied
    // set stays, because Run may be holding an iterator to it across its wait.
    if (const auto due = timeout2Futures_.find(future->timeOut); due != timeout2Futures_.end())
        due->second.erase(future->messageId);
}

}  // namespace lanehop
