#include "sdk/startup/analytics_sink_step.h"

#include "engine/base/log.h"
#include "platform/analytics_sink.h"
#include "sdk/actions/main_thread_action.h"
#include "sdk/facts/device_info_repo.h"
#include "sdk/host/v_singleton.h"

namespace lanehop::VesparAnalyticsSink {
namespace {

/// Written and read on the main thread only.
struct State : VSingleton<State> {
    bool isInitialize = false;
};

void OnChecked(int status) {
    IAnalyticsSink::Current().SetCollectionEnabled(true);
    if (status != IAnalyticsSink::kAvailable) {
        Log::Error("Could not resolve all analytics dependencies: {}", status);
        return;
    }
    State::Instance().isInitialize = true;
    SetUserId();
}

}  // namespace

Steps Init() {
    IAnalyticsSink::Current().CheckDependencies(
        [](int status) { std::make_shared<MainThreadAction>([status] { OnChecked(status); })->Invoke(); });
    co_yield NextFrame();
}

bool IsInitialize() { return State::Exists() && State::Instance().isInitialize; }

void SetUserId() { IAnalyticsSink::Current().SetUserId(VDeviceInfoRepo::DeviceId()); }

}  // namespace lanehop::VesparAnalyticsSink
