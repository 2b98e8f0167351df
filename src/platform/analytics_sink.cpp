/*
 * Keeps analytics in memory for later inspection. Settings and events are written and copied out
 * under one mutex, so any thread may call in. A dependency check answers on a thread of its own,
 * and the destructor waits for those threads through a count.
 */
#include "platform/analytics_sink.h"

namespace lanehop {

std::unique_ptr<IAnalyticsSink> IAnalyticsSink::MakeStandIn() { return std::make_unique<AnalyticsRecorder>(); }

AnalyticsRecorder::~AnalyticsRecorder() {
    std::unique_lock lock(mutex_);
    checksEnded_.wait(lock, [this] { return checksRunning_ == 0; });
}

void AnalyticsRecorder::CheckDependencies(std::function<void(int status)> onChecked) {
    const std::lock_guard lock(mutex_);
    ++checksRunning_;
    // Detached, for the recorder may live to the end of the process; it is waited for by the count instead.
    std::thread([this, onChecked = std::move(onChecked), status = status_] {
        // The status was copied when the check was asked for, so a later SetStatus affects only
        // later checks. No lock is held here, so the callback may use the recorder.
        onChecked(status);
        const std::lock_guard ended(mutex_);
        --checksRunning_;
        // Notified under the lock: otherwise the destructor could see 0 and destroy the condition
        // variable while it is still in use.
        checksEnded_.notify_all();
    }).detach();
}

void AnalyticsRecorder::SetCollectionEnabled(bool enabled) {
    const std::lock_guard lock(mutex_);
    collectionEnabled_ = enabled;
}

void AnalyticsRecorder::SetUserId(std::string id) {
    const std::lock_guard lock(mutex_);
    userId_ = std::move(id);
}

void AnalyticsRecorder::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
    const std::lock_guard lock(mutex_);
    // Recorded whether or not collection is enabled.
    events_.push_back({std::move(name), std::move(parameters)});
}

void AnalyticsRecorder::SetStatus(int status) {
    const std::lock_guard lock(mutex_);
    status_ = status;
}

std::vector<AnalyticsEvent> AnalyticsRecorder::Events() const {
    const std::lock_guard lock(mutex_);
    return events_;
}

bool AnalyticsRecorder::CollectionEnabled() const {
    const std::lock_guard lock(mutex_);
    return collectionEnabled_;
}

std::string AnalyticsRecorder::UserId() const {
    const std::lock_guard lock(mutex_);
    return userId_;
}

}  // namespace lanehop
