// The phone's analytics service, which campaigns and networks read the game's revenue events from. It must find its
// own dependencies first; until then the game sends it nothing.
//
//     IAnalyticsSink::Current().LogEvent("rv_2_default", {{"value", 0.105}, {"currency", "USD"}});
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/service.h"

namespace lanehop {

struct AnalyticsParameter {
    std::string name;
    std::variant<double, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

class IAnalyticsSink : public Service<IAnalyticsSink> {
public:
    /// The status of a dependency check that found everything.
    static constexpr int kAvailable = 0;

    static std::unique_ptr<IAnalyticsSink> MakeStandIn();

    /// Looks for the service's dependencies, and answers once with their status on a thread of its own, which may
    /// be any thread: a caller hands what it learns to the main thread.
    virtual void CheckDependencies(std::function<void(int status)> onChecked) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string id) = 0;
    virtual void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) = 0;
};

/// The stand-in: it notes what it is sent, and nothing leaves the device. Its check answers `status` from a worker
/// thread, which its destruction waits for. Safe to call from any thread.
class AnalyticsRecorder : public IAnalyticsSink {
public:
    ~AnalyticsRecorder() override;

    void CheckDependencies(std::function<void(int status)> onChecked) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetUserId(std::string id) override;
    void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) override;

    /// What the next check answers.
    void SetStatus(int status);
    std::vector<AnalyticsEvent> Events() const;
    bool CollectionEnabled() const;
    std::string UserId() const;

private:
    mutable std::mutex mutex_;
    int status_ = kAvailable;
    bool collectionEnabled_ = false;
    std::string userId_;
    std::vector<AnalyticsEvent> events_;
    int checksRunning_ = 0;
    std::condition_variable checksEnded_;
};

}  // namespace lanehop
