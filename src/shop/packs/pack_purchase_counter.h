// What the starter pack keeps beside its record: how many packs were bought through their banners at the current
// level, and the day of gold doubled that its purchase starts. The starter pack waits for ten levels without a banner
// purchase before it offers itself at a level's start again; purchases in a pack's own popup do not count.
#pragma once

#include <boost/describe.hpp>

namespace lanehop {

/// Saved under StarterPackManager::kKey.
struct StarterPackCheckBuyPack {
    int level = 0;  // of the last purchase through a banner
    int count = 0;  // of such purchases at that level
};
BOOST_DESCRIBE_STRUCT(StarterPackCheckBuyPack, (), (level, count))

class StarterPackManager {
public:
    static constexpr char kKey[] = "count_starter_pack_check_buy_pack";
    /// The clock's day of the last purchase that doubled the win gold.
    static constexpr char kKeyX2Gold[] = "day_xw_gold_starter_pack_buff";
    /// Levels without a banner purchase after which the pack may open at a level's start.
    static constexpr int kLevelsWithoutPurchase = 10;

    /// Every level won today pays twice its gold.
    static void SetDayX2Gold();
    static int GetDayX2Gold();
    /// True on the day of the purchase only.
    static bool IsX2GoldDay();

    /// Whether the pack may open at a level's start: on every second loss in a row, or after ten levels in which no
    /// pack was bought through a banner, when none ever was since the count began.
    static bool ConditionShowPopup();

    /// With nothing stored, {current level, 0} is stored and returned; a stored text that cannot be read gives the
    /// same, unstored.
    static StarterPackCheckBuyPack GetBuyCount();
    static void SetBuyCount(const StarterPackCheckBuyPack& record);
    /// One more purchase through a banner, at the current level.
    static void BuyRandomPack();
};

}  // namespace lanehop
