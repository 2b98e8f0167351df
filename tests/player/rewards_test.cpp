/*
 * Claims rewards of each kind and checks that they reach the right place, then checks that the
 * reward sheets hold known rewards in numbers their screens can show. Both tests turn names and
 * amounts into rewards with CastToRewards, which leaves out names it doesn't know. The first
 * relies on that to drop an entry, the second to find a wrong name by the shorter list.
 */
#include "player/player_test.h"
#include "player/rewards/reward_extensions.h"

namespace lanehop {
namespace {

using namespace RewardExtensions;
using Rewards = PlayerTest;

TEST_F(Rewards, EachKindReachesItsOwnRecord) {
    int doubleSeconds = 0;
    PlayerHooks::Instance().extendDoubleTime = owner.Bind([&](int seconds) { doubleSeconds += seconds; });
    // Starting from zero, the lives read back are the claimed ones alone.
    Lives().data.lives = 0;
    const auto stock = [](const char* name) { return [name] { return Player().BoosterCount(name); }; };
    // The timed kinds store an end time, so the amount owned is that end less this second.
    const auto now = WrapperTime::CurrentSecond();
    const struct {
        const char* name;
        std::function<std::int64_t()> owned;
    } kinds[] = {
        {"Gold", [] { return Player().Data().gold; }},
        {"Sort", stock("SortBooster")},
        {"Shuffle", stock("ShuffleBooster")},
        {"Vip", stock("VIPBooster")},
        {"Merge", stock("MergeBooster")},
        {"SlotBooster", stock("SlotBooster")},
        {"Slot", [&] { return Player().Data().timeEndBonusSlot - now; }},
        {"Double", [&] { return doubleSeconds; }},
        {"Live", [] { return Lives().Data().lives; }},
        {"UnlimitedLive", [&] { return Lives().Data().endTimeUnlimited - now; }},
    };
    for (const auto& kind : kinds) {
        // "Gems" is no known kind and must go together with its 9. That leaves 2 and 3, hence the
        // 5 below; amounts that slipped by one place would give 11. Claiming one kind twice also
        // shows that the second reward adds to the first.
        const RewardList twice = CastToRewards({kind.name, "Gems", kind.name}, {2, 9, 3});
        BaseCollector::Claim(twice, {"PackGreat", "ShopIAP"});
        EXPECT_EQ(kind.owned(), 5) << kind.name;
        EXPECT_EQ(twice.at(1)->Name(), kind.name);
        EXPECT_TRUE(Sprite::Exists(SpriteCommon(kind.name).Name())) << kind.name;
    }
}

TEST_F(Rewards, TheSheetsFitTheScreensThatShowThem) {
    const auto expectRewards = [](const auto& names, const auto& amounts, std::size_t most) {
        EXPECT_EQ(CastToRewards(names, amounts).size(), amounts.size());
        EXPECT_EQ(names.size(), amounts.size());
        EXPECT_TRUE(!names.empty() && names.size() <= most);
    };
    // Rows are looked up by id from 1 to the size, so the ids must have no gaps. The assertion
    // leaves just this helper, not the test.
    const auto forEachRow = [](const auto& sheet, auto check) {
        ASSERT_FALSE(sheet.empty());
        for (int id = 1; id <= std::ssize(sheet); ++id) check(sheet.at(id));
    };
    const auto checkStep = [&](const AdventureSheet& step) {
        expectRewards(step.reward, step.amount1, 1);
        expectRewards(step.reward2, step.amount2, 1);
    };
    forEachRow(Adventure3DaySheet::GetDictionary(), checkStep);
    forEachRow(Adventure4DaySheet::GetDictionary(), checkStep);
    forEachRow(PinataPartySheet::GetDictionary(), [&](const auto& row) { expectRewards(row.reward, row.amount, 5); });
    int below = 0;
    forEachRow(RescueBusSheet::GetDictionary(), [&](const auto& floor) {
        expectRewards(floor.reward, floor.amount, 3);
        // The exchange hands back the previous floor's points while storing this floor's. Points
        // must therefore rise strictly from above 0: 10 followed by 10 would fail.
        EXPECT_GT(floor.point, std::exchange(below, floor.point));
    });
    EXPECT_EQ(PinataPartySheet::GetDictionary().size(), 5u);
    EXPECT_LE(RescueBusSheet::GetDictionary().size(), 10u);
}

}  // namespace
}  // namespace lanehop
