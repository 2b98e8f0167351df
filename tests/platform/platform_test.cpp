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
