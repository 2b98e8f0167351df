#include "ads/revenue/ad_revenue.h"
#include "drive/server_link.h"
#include "drive/subjects/subjects.h"
#include "engine/base/time.h"
#include "engine/io/paths.h"
#include "engine/io/record.h"
#include "platform/analytics_sink.h"
#include "platform/notifications.h"
#include "platform/simulated_phone.h"

namespace lanehop::drive {
namespace {

void AdPaid(Driver&, const Words& arguments) {
    AdRevenue::ReportPrimaryPaid({.format = arguments[0], .revenue = ToNumber(arguments[1])});
}

void AppVersion(Driver& driver, const Words& arguments) { driver.InstallVersion(arguments[0]); }

/// A file of the journeys' folder, unless there is one of that name here.
void ServeConfig(Driver&, const Words& arguments) {
    if (!ServerLink::Instance().Embedded()) Fail("this needs --backend");
    std::filesystem::path file = std::filesystem::absolute(arguments[0]);
    if (!std::filesystem::exists(file))
        file = std::filesystem::canonical(Paths::Assets()) / "../tests/journeys" / arguments[0];
    std::error_code failure;
    std::filesystem::copy_file(file, ServerLink::ConfigFile(), std::filesystem::copy_options::overwrite_existing,
                               failure);
    if (failure) Fail("cannot serve {} as the remote configuration: {}", arguments[0], failure.message());
}

/// "rv_2_default:0.01", with the value to six figures.
Json AnalyticsEvents() {
    const auto* recorder = dynamic_cast<const AnalyticsRecorder*>(&IAnalyticsSink::Current());
    if (!recorder) return Json();
    Json events = Json::Array();
    for (const AnalyticsEvent& event : recorder->Events()) {
        std::string line = event.name;
        for (const AnalyticsParameter& parameter : event.parameters)
            if (parameter.name == "value" && std::holds_alternative<double>(parameter.value))
                line += fmt::format(":{:.6g}", std::get<double>(parameter.value));
        events.Add(line);
    }
    return events;
}

const NotificationTray* Tray() { return dynamic_cast<const NotificationTray*>(&INotifications::Current()); }

/// Each with its title and when it next shows, in seconds since 1970.
Json Notifications() {
    if (!Tray()) return Json();
    Json list = Json::Array();
    for (const NotificationTray::Scheduled& scheduled : Tray()->Pending()) {
        const auto next = NotificationTray::NextFireTime(scheduled.notification, WallClock::NowSeconds());
        list.Add(Json::Object({{"title", scheduled.notification.title}, {"next", next ? Json(*next) : Json()}}));
    }
    return list;
}

Json PagesOpened() {
    const auto* history = dynamic_cast<const SimulatedPhone::History*>(&IBrowser::Current());
    return history ? ToJsonValue(history->opened) : Json();
}

Json NotificationCount() { return Tray() ? Json(Tray()->Pending().size()) : Json(); }

}  // namespace

Subject PhoneServicesSubject() {
    return {
        .commands = {{"ad-paid FORMAT USD", "reports a paid impression of the primary network, such as REWARDED 0.035",
                      AdPaid},
                     {"app-version VERSION", "installs the game as that version, from the next launch", AppVersion},
                     {"backend-config FILE", "has the embedded back end answer with that remote configuration",
                      ServeConfig}},
        .state = {{"analytics", AnalyticsEvents},
                  {"notifications", Notifications},
                  {"notificationCount", NotificationCount},
                  {"pagesOpened", PagesOpened}},
    };
}

}  // namespace lanehop::drive
