/*
 * Script commands and readings for the services around the game: ad revenue, the installed
 * version, remote configuration, analytics, notifications and the browser. The analytics,
 * notification and browser readings look behind the platform interface for the implementation that
 * keeps a record, and give null when another one is in place. The largest part draws a
 * notification shade as ordinary UI nodes over the game, captures one frame of it and takes it
 * down again, so the game's scenes are left as they were.
 */
#include <ctime>
#include <ranges>

#include "ads/revenue/ad_revenue.h"
#include "drive/server_link.h"
#include "drive/subjects/subjects.h"
#include "engine/base/time.h"
#include "engine/io/paths.h"
#include "engine/io/record.h"
#include "engine/io/settings.h"
#include "engine/render/layer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "platform/analytics_sink.h"
#include "platform/notifications.h"
#include "platform/simulated_phone.h"
#include "toolkit/kit/tone.h"

namespace lanehop::drive {
namespace {

// The format goes on as it was written, with no check here against the known ones; the revenue is
// an amount in US dollars.
void AdPaid(Driver&, const Words& arguments) {
    AdRevenue::ReportPrimaryPaid({.format = arguments[0], .revenue = ToNumber(arguments[1])});
}

void AppVersion(Driver& driver, const Words& arguments) { driver.InstallVersion(arguments[0]); }

/// A file of the journeys' folder, unless there is one of that name here.
void ServeConfig(Driver&, const Words& arguments) {
    // Checked before anything is copied, since the file would have no reader without an embedded
    // back end.
    if (!ServerLink::Instance().Embedded()) Fail("this needs --backend");
    std::filesystem::path file = std::filesystem::absolute(arguments[0]);
    // The working directory wins over the journeys' folder. An absolute path that does not exist
    // replaces the folder in this join, so it stays as it is and the copy below reports it.
    if (!std::filesystem::exists(file))
        file = std::filesystem::canonical(Paths::Assets()) / "../tests/journeys" / arguments[0];
    // With an error code the copy does not throw a filesystem error, so the script gets a message
    // that names the file as it was written there.
    std::error_code failure;
    std::filesystem::copy_file(file, ServerLink::ConfigFile(), std::filesystem::copy_options::overwrite_existing,
                               failure);
    if (failure) Fail("cannot serve {} as the remote configuration: {}", arguments[0], failure.message());
}

/// "rv_2_default:0.01", with the value to six figures.
Json AnalyticsEvents() {
    // Null means that the sink in use keeps no events, which a script can tell from an empty list,
    // where none has been sent.
    const auto* recorder = dynamic_cast<const AnalyticsRecorder*>(&IAnalyticsSink::Current());
    if (!recorder) return Json();
    Json events = Json::Array();
    for (const AnalyticsEvent& event : recorder->Events()) {
        // Only a parameter named value that holds a double is appended: 0.0123456789 ends the line
        // with ":0.0123457". An event without one, or with a value of another type, stays a bare
        // name.
        std::string line = event.name;
        for (const AnalyticsParameter& parameter : event.parameters)
            if (parameter.name == "value" && std::holds_alternative<double>(parameter.value))
                line += fmt::format(":{:.6g}", std::get<double>(parameter.value));
        events.Add(line);
    }
    return events;
}

// Null when the notifications in use are not a tray that can be read, so callers test it before
// they use it.
const NotificationTray* Tray() { return dynamic_cast<const NotificationTray*>(&INotifications::Current()); }

/// Each with its title and when it next shows, in seconds since 1970.
Json Notifications() {
    if (!Tray()) return Json();
    Json list = Json::Array();
    for (const NotificationTray::Scheduled& scheduled : Tray()->Pending()) {
        // An entry with no coming time keeps its place in this list with a null next, whereas
        // Shade leaves it out.
        const auto next = NotificationTray::NextFireTime(scheduled.notification, WallClock::NowSeconds());
        list.Add(Json::Object({{"title", scheduled.notification.title}, {"next", next ? Json(*next) : Json()}}));
    }
    return list;
}

Json PagesOpened() {
    const auto* history = dynamic_cast<const SimulatedPhone::History*>(&IBrowser::Current());
    return history ? ToJsonValue(history->opened) : Json();
}

// Counts what is pending, with or without a coming time, so it matches the length of the
// notifications reading and can exceed the rows in the shade.
Json NotificationCount() { return Tray() ? Json(Tray()->Pending().size()) : Json(); }

// Placed 500 above the loading layer, so that the shade also covers a loading screen.
constexpr int kShadeOrder = LayerOrder::kLoading + 500;
// The most reminders the column shows; as they are sorted first, the ones left out are the latest.
constexpr int kShadeRows = 7;

// Formats a moment, in seconds since 1970, in the time zone of the machine. The result must fit in
// 64 bytes with its ending zero, because strftime leaves the buffer's contents unspecified when it
// does not; a longer format needs a larger buffer.
std::string LocalText(std::int64_t moment, const char* format) {
    const auto seconds = static_cast<std::time_t>(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

/// One reminder as the phone shows it: the game's icon, its name and the time, the title and the text.
void ShadeRow(ui::Node& list, const LocalNotification& notification, std::int64_t at) {
    // A text too long for one line takes two, as the phone would show it opened.
    const bool twoLines = notification.text.size() > 52;
    // The taller card makes room for the second line of text: 34 high times 1.3 is about 44, the
    // difference between 244 and 200.
    ui::Image& card = ui::AddImage(list, Sprite("kit/rounded")).Size(980, twoLines ? 244 : 200).Tint(Rgb(0xF4F6FB));
    ui::Image& badge =
        ui::AddImage(card, Sprite("kit/circle")).Size(84).Dock(ui::TopLeft).At(28, -28).Tint(Rgb(0x146DF0));
    ui::AddImage(badge, Sprite(notification.smallIcon)).Size(56).KeepAspect();
    // Adds one text to the right of the badge, which ends at 28 + 84 = 112, so 134 leaves a gap of
    // 22. The box is 1.3 times the text size for each line: size 34 on two lines gets 88.4. It
    // returns a pointer so that the last call can also set wrapping.
    const auto line = [&](std::string text, float size, Color color, float y, int lines = 1) {
        return &ui::AddText(card, std::move(text), size)
                    .Tint(color)
                    .Align(ui::TopLeft)
                    .Size(820, size * 1.3f * lines)
                    .Dock(ui::TopLeft)
                    .At(134, y);
    };
    line(fmt::format("{} · {}", Settings().gameName, LocalText(at, "%a %H:%M")), 32, Rgb(0x6A7390), -24);
    line(notification.title, 44, Rgb(0x1C2238), -68);
    line(notification.text, 34, Rgb(0x4A5270), -128, twoLines ? 2 : 1)->Wrap(twoLines);
}

/// The phone's shade over the game, with the reminders that are due soonest.
void Shade(Driver& driver, const Words& arguments) {
    if (!Tray()) Fail("the phone has no notification tray");
    // Read once, so that the order of the reminders and the clock drawn at the top belong to the
    // same moment.
    const std::int64_t now = WallClock::NowSeconds();
    // The pairs point at the notifications without copying them, so what Pending() hands out must
    // stay in place until the rows are built.
    std::vector<std::pair<std::int64_t, const LocalNotification*>> due;
    for (const NotificationTray::Scheduled& scheduled : Tray()->Pending())
        if (const auto next = NotificationTray::NextFireTime(scheduled.notification, now))
            due.emplace_back(*next, &scheduled.notification);
    // Compares the times alone, so reminders due in the same second keep the tray's order and the
    // pointers play no part.
    std::ranges::stable_sort(due, {}, &decltype(due)::value_type::first);

    // Hung under the persistent root and not in a scene, so it needs no particular scene to be
    // open; in return it has to be removed by hand at the end.
    Node& shade = Scenes::PersistentRoot().AddChild("NotificationShade");
    ui::Node& canvas = ui::AddCanvas(shade, kShadeOrder);
    ui::AddImage(canvas, Rgb(0x0B1230)).Stretch({0, -500}).SetAlpha(0.88f);
    ui::AddText(canvas, LocalText(now, "%H:%M"), 150).Dock(ui::Top).At(0, -120).Size(900, 180);
    ui::AddText(canvas, LocalText(now, "%A, %-d %B"), 48).Dock(ui::Top).At(0, -300).Size(900, 70);
    ui::Layout& list = ui::AddColumn(canvas, 24);
    list.GetNode().Dock(ui::Top).At(0, -420);
    for (const auto& [at, notification] : due | std::views::take(kShadeRows))
        ShadeRow(list.GetNode(), *notification, at);
    if (due.empty()) ui::AddText(list.GetNode(), "No notifications", 48).Size(900, 80).SetAlpha(0.7f);

    // The nodes have only just been added, so a frame has to run before the capture for the shade
    // to be laid out and drawn.
    driver.RunFrames(1);
    Renderer::Capture().SavePng(std::filesystem::absolute(arguments[0]));
    // Hidden before it is destroyed, so that it is off the screen even if the node itself goes
    // later.
    shade.SetActive(false);
    shade.Destroy();
}

}  // namespace

Subject PhoneServicesSubject() {
    return {
        .commands =
            {{"ad-paid FORMAT USD", "reports a paid impression of the primary network, such as REWARDED 0.035", AdPaid},
             {"app-version VERSION", "installs the game as that version, from the next launch", AppVersion},
             {"backend-config FILE", "has the embedded back end answer with that remote configuration", ServeConfig},
             {"shade FILE", "writes a PNG of the phone's notifications over the game, the soonest first", Shade}},
        .state = {{"analytics", AnalyticsEvents},
                  {"notifications", Notifications},
                  {"notificationCount", NotificationCount},
                  {"pagesOpened", PagesOpened}},
    };
}

}  // namespace lanehop::drive
