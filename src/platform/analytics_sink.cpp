#include "platform/analytics_sink.h"

namespace lanehop {

std::unique_ptr<IAnalyticsSink> IAnalyticsSink::MakeStandIn() { return std::make_unique<AnalyticsRecorder>(); }

AnalyticsRecorder::~AnalyticsRecorder() {
    // The checks end on their own; only the threads are waited for, outside the lock they take.
    std::vector<std::jthread> checks;
    {
        const std::lock_guard lock(mutex_);
        checks.swap(checks_);
    }
}

void AnalyticsRecorder::CheckDependencies(std::function<void(int status)> onChecked) {
    const std::lock_guard lock(mutex_);
    checks_.emplace_back([onChecked = std::move(onChecked), status = status_] { onChecked(status); });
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
