#include "sdk/vespar.h"

#include "engine/loop/application.h"
#include "sdk/actions/main_thread_action.h"
#include "sdk/facade/banner_log_statistic.h"
#include "sdk/facts/device_info_repo.h"
#include "sdk/facts/play_time.h"
#include "sdk/host/v_game_obj.h"
#include "sdk/host/vespar_main.h"
#include "sdk/sending/log_send_service.h"
#include "sdk/startup/advertising_id_step.h"
#include "sdk/startup/analytics_sink_step.h"
#include "sdk/startup/attribution_step.h"
#include "sdk/storage/v_data_pool.h"
#include "sdk/threads/workers.h"

namespace lanehop::Vespar {
namespace {

/// How long a quit waits for the requests under way.
constexpr std::chrono::milliseconds kQuitGrace{500};

struct Started : VSingleton<Started> {};

void SavePool() { VDataPool::Instance().SaveData(); }

/// A window plays on without focus, so the last stop may be long past: a quit saves in any case.
void SaveIfQuitting() {
    if (VGameObj::ApplicationRunning()) return;
    Workers::Finish(kQuitGrace);
    LogSendService::Instance().SaveRequest();
    SavePool();
}

void StartServices() {
    VThreadService::Init();
    VGameObj::OnFrame().Add(VAction::SchedulerStep);
    RetentionCheckService::Init();
}

}  // namespace

void Start() {
    if (Started::Exists()) return;
    Started::Instance();

    VDeviceInfoRepo::Init();
    LogSendService::Instance().Start();
    PlayTimeCheckService::Init();
    VGameObj::OnGameStop().Add(BannerLogStatistic::SendIfUsed);
    VGameObj::OnPostStop().Add(SavePool);

    VGameObj& host = VGameObj::Instance();
    Application::OnFlushSaves().Add(host.Bind([] { SaveIfQuitting(); }));
    host.After(NextFrame(), StartServices);
    // The SDK's own steps, in this order; the fetch of the remote configuration comes after them.
    VesparMain::AddStep(VesparAdvertisingId::Init);
    VesparMain::AddStep(VesparAttribution::Init);
    VesparMain::AddStep(VesparAnalyticsSink::Init);
    VesparMain::Init();
}

void Reset() {
    Workers::Finish({});
    VSingletons::DestroyAll();
}

}  // namespace lanehop::Vespar
