/*
 * Checks the numbers the game derives from remote configuration and from the player's country,
 * level, purchases and campaign. Remote values are changed through ChangeConfig and read after a
 * Restart, and unusable ones give way to defaults. The pacing test is one sequence in which each
 * stage builds on the state before it.
 */
#include "engine/io/settings.h"
#include "player/player_test.h"
#include "player/records/client_data.h"
#include "sdk/facts/attribution_facts.h"

namespace lanehop {
namespace {

using Config = PlayerTest;

TEST_F(Config, AnABValueIsThatOfThePlayersGroupOrElseTheFirst) {
    // The number after lv_ is a zero-based index into the list, so lv_2 in 1_2_3 gives 3. An index
    // outside the list, or none, takes the first entry. One bad or empty entry discards the whole
    // list, and the default then depends on the group: 21 for lv_2, 16 without a group.
    const struct {
        const char *list, *group;
        int expected;
    } cases[] = {{"1_2_3", "", 1},     {"1_2_3", "lv_2", 3},  {"1_2_3", "lv_3", 1}, {"1_2_3", "lv_-1", 1},
                 {"1_2_3", "lv_x", 1}, {"1_two", "lv_2", 21}, {"", "", 16},         {"1_", "", 16}};
    for (const auto& c : cases) {
        ChangeConfig([&](RemoteConfigData& config) {
            config.levelShowGara = c.list;
            config.ab_testing_level = c.group;
        });
        Restart();
        EXPECT_EQ(GameContext::GetDataAB(KeyDataConfig::levelShowGara), c.expected) << c.list << " in " << c.group;
    }
}

TEST_F(Config, AWinStreakListThatIsTooShortGivesTheDefault) {
    ChangeConfig([](RemoteConfigData& config) { config.levelWinStreak = "7"; });
    Restart();
    EXPECT_EQ(Player().LevelUnlockWinStreak(), 21);
}

TEST_F(Config, ARemoteNumberNoPlayReachesIsItsDefault) {
    const struct {
        int maxLives;
        const char* levels;
        int lives, gara;
    } cases[] = {{2'147'483'647, "1_2_3", 10, 1}, {0, "1_2_3", 10, 1}, {-5, "1_2_3", 10, 1}, {5, "1_2_3", 5, 1},
                 {5, "2147483647", 5, 16},        {5, "-5", 5, 16}};
    for (const auto& c : cases) {
        ChangeConfig([&](RemoteConfigData& config) {
            config.maxLives = c.maxLives;
            config.levelShowGara = c.levels;
        });
        Restart();
        EXPECT_EQ(WrapperLive::MaxLives(), c.lives) << c.maxLives;
        EXPECT_EQ(GameContext::GetDataAB(KeyDataConfig::levelShowGara), c.gara) << c.levels;
    }
}

TEST_F(Config, ACountryOutsideTheTableIsOfTheLastTier) {
    // A malformed code such as "S " ends in tier 4 as well and is not an error.
    for (const auto& [code, tier] : {std::pair{"US", 1}, {"NZ", 1}, {"CN", 2}, {"MT", 3}, {"GB", 4}, {"S ", 4}})
        EXPECT_EQ(GameContext::GetCountryTier(code), tier) << code;
}

TEST_F(Config, InterstitialsArePacedByLevelThenPurchasesThenCampaign) {
    phone.device.region = "VN";
    SetLevel(30);
    EXPECT_EQ(GameContext::timeShowInterAgain(), 120);
    SetLevel(31);
    EXPECT_EQ(GameContext::timeShowInterAgain(), 90);

    ClientData::SetUserInfo({.vipPoint = 12});
    GameContext::SaveLastPurchaseTime();
    // Exactly five days after the purchase the level's pace still holds; one second more turns 90
    // into 480.
    WallClock::Skip(5 * WrapperTime::SecondOneDay);
    EXPECT_EQ(GameContext::timeShowInterAgain(), 90);
    WallClock::Skip(1);
    EXPECT_EQ(GameContext::timeShowInterAgain(), 480);

    // The empty entry must not match a player who has no campaign. Once the campaign matches, its
    // 10 outranks the 480.
    Settings().adsCampaignIds = {"", "spring"};
    EXPECT_FALSE(GameContext::IsAppsFlyerAdsCampaignID());
    AttributionFacts::Set({.appsflyerCampaignID = "spring"});
    EXPECT_EQ(GameContext::timeShowInterAgain(), 10);
    // The facts are static, so they are emptied for the tests that follow.
    AttributionFacts::Set({});
}

}  // namespace
}  // namespace lanehop
