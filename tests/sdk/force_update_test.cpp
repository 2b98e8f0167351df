/*
 * Checks how versions are compared, which update offer follows from the comparison, and how the
 * popup then behaves. The popup tests store remote values with Serve(), then call Check(), which
 * sets the installed version to 1.5.3, loads the popup's component and runs frames until it has
 * had time to appear. The order matters, because the check works from the values already stored.
 */
#include <gmock/gmock.h>

#include "engine/io/settings.h"
#include "engine/loop/application.h"
#include "engine/scene/scenes.h"
#include "platform/simulated_phone.h"
#include "sdk/config/config_repo.h"
#include "sdk/update/force_update_config.h"
#include "sdk/update/vespar_popup_force_update.h"
#include "sdk/vespar.h"
#include "support/ui_test.h"

namespace lanehop {
namespace {

TEST(ForceUpdate, VersionsCompareByTheirCommonPartsAsNumbers) {
    const struct {
        const char *first, *second;
        int expected;
    } cases[] = {
        {"1.5.0", "1.4.9", 1},  {"1.4.9", "1.5.0", -1}, {"1.5", "1.5.7", 0}, {"1.2.5", "1.2", 0},
        {"1.10.0", "1.9.0", 1}, {"1.x", "1.0", -1},     {"", "1.0", -1},     {"1.0", "", -1},
        {"2", "10", -1},        {"1..2", "1.0.2", -1},  {"1.4 ", "1.4", -1}, {"99999999999", "1", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ForceUpdate::CompareVersion(c.first, c.second), c.expected) << c.first << " against " << c.second;
}

TEST(ForceUpdate, TheMinimumForcesTheUpdateAndTheTargetOffersIt) {
    using enum ForceUpdate::Offer;
    const struct {
        const char *minimum, *target, *installed;
        ForceUpdate::Offer expected;
    } cases[] = {
        {"1.5.0", "1.6.0", "1.4.9", Forced}, {"1.5.0", "1.6.0", "1.5.3", Optional}, {"1.5", "", "1.5.7", None},
        {"1.10.0", "", "1.9.0", Forced},     {"1.x", "1.x", "1.0", None},           {"", "", "1.0.0", None},
        {"", "1.6.0", "1.6.0", None},
    };
    for (const auto& c : cases) {
        ForceUpdateConfig config;
        config.v_core_popupUpdate_minVersion_android = c.minimum;
        config.v_core_popupUpdate_targetVersion_android = c.target;
        EXPECT_EQ(ForceUpdate::OfferFor(config, c.installed), c.expected) << c.minimum << ", " << c.target;
    }
}

class ForceUpdatePopup : public UiTest {
protected:
    // Vespar's state is shared by the whole process, so it is reset both before and after a test.
    ForceUpdatePopup() { Vespar::Reset(); }
    ~ForceUpdatePopup() override {
        Application::ShutDown();
        Vespar::Reset();
    }

    /// The remote values as an earlier run left them.
    static void Serve(std::string minimum, std::string target, std::string store = "") {
        ConfigResponse answer;
        answer.configs["v_core_popupUpdate_minVersion_android"] = minimum;
        answer.configs["v_core_popupUpdate_targetVersion_android"] = target;
        answer.configs["v_core_popupUpdate_url_store_android"] = store;
        VConfigRepo::Save(answer);
    }

    void Check() {
        Settings().version = "1.5.3";
        auto& check = Root().AddChild("Start").Add<CorePopupForceUpdate>();
        check.StartRoutine(check.LoadResources());
        RunFrames(20);
    }

    // The popup counts as showing while its Update button can be found for a tap.
    static bool Showing() { return ui::FindTapTarget("Update").has_value(); }

    SimulatedPhone phone;
};

TEST_F(ForceUpdatePopup, BelowTheMinimumItStaysThroughEveryTapAndSceneChange) {
    Serve("1.6.0", "1.7.0", "https://store.example.com/lanehop");
    Check();
    EXPECT_FALSE(Tap("Later"));
    ASSERT_TRUE(Tap("Update"));
    // The key is only queued here; the frames run below deliver it, along with the scene change.
    Input::Post(Input::KeyEvent{Key::Back});
    Scenes::Load("Test");
    RunFrames(2);
    EXPECT_TRUE(Showing());
    EXPECT_THAT(phone.browser.opened, testing::ElementsAre("https://store.example.com/lanehop"));
}

TEST_F(ForceUpdatePopup, BelowTheTargetItCanBeClosedAndOpensTheGamesOwnPageWithoutAnAddress) {
    const struct {
        const char* storePage;
        const char* opened;
    } cases[] = {
        {"https://play.example.com", "https://play.example.com/store/apps/details?id=com.example.lanehop"},
        {"", "market://details?id=com.example.lanehop"},
    };
    for (const auto& c : cases) {
        // The minimum 1.5 matches 1.5.3 in its common parts, so nothing is forced, and no store
        // address is served.
        Serve("1.5", "1.6.0");
        Settings().storePage = c.storePage;
        Check();
        ASSERT_TRUE(Tap("Update"));
        // The browser's list grows over both rounds, so the last entry belongs to this one.
        EXPECT_EQ(phone.browser.opened.back(), c.opened);
        ASSERT_TRUE(Tap("Later"));
        EXPECT_FALSE(Showing());
    }
}

TEST_F(ForceUpdatePopup, NoPopupAtOrAboveBothVersions) {
    Serve("1.5", "1.x");
    Check();
    EXPECT_FALSE(Showing());
    // Searching the persistent root also rules out a popup that exists without a visible button.
    EXPECT_EQ(Scenes::PersistentRoot().GetInChildren<VesparPopupForceUpdate>(), nullptr);
}

}  // namespace
}  // namespace lanehop
