#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/simulated_phone.h"

namespace lanehop {
namespace {

TEST(Browser, PassesOnOnlyWebAddresses) {
    const SimulatedPhone phone;
    for (auto url : {"file:///etc/passwd", "--help", "/bin/sh", ""}) EXPECT_FALSE(Browser::OpenUrl(url)) << url;
    EXPECT_TRUE(Browser::OpenUrl("https://example.com/privacy"));
    EXPECT_THAT(phone.browser.opened, testing::ElementsAre("https://example.com/privacy"));
}

TEST(NotificationTray, KeepsWhatIsSentOnAKnownChannelAndTellsWhenItNextShows) {
    NotificationTray tray;
    tray.Send({.title = "Lost"}, "daily_reminder");
    tray.RegisterChannel({.id = "daily_reminder", .name = "Old"});
    tray.RegisterChannel({.id = "daily_reminder", .name = "System notifications"});
    tray.Send({.title = "Kept", .fireTime = 1000, .repeatSeconds = 100}, "daily_reminder");
    ASSERT_EQ(tray.Pending().size(), 1u);
    EXPECT_EQ(tray.Pending()[0].notification.title, "Kept");
    EXPECT_EQ(tray.Channels().size(), 1u);
    EXPECT_EQ(tray.Channels()[0].name, "System notifications");

    const struct {
        std::int64_t repeat, now;
        std::optional<std::int64_t> next;
    } cases[] = {{100, 900, 1000}, {100, 1000, 1000}, {100, 1001, 1100}, {100, 1250, 1300}, {0, 1001, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(NotificationTray::NextFireTime({.fireTime = 1000, .repeatSeconds = c.repeat}, c.now), c.next)
            << c.repeat << " at " << c.now;
    tray.CancelAll();
    EXPECT_TRUE(tray.Pending().empty());
}

TEST(DesktopDevice, TakesRegionAndLanguageFromTheLocale) {
    const struct {
        const char *locale, *region, *language;
    } cases[] = {{"vi_VN.UTF-8", "VN", "Vietnamese"}, {"de_DE@euro", "DE", "German"}, {"C.UTF-8", "none", "English"}};
    const auto device = IDevice::MakeStandIn();
    for (auto c : cases) {
        setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(device->Region().value_or("none"), c.region);
        EXPECT_EQ(device->Facts().language, c.language);
    }
}

}  // namespace
}  // namespace lanehop
