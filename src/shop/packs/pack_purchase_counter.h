// How many packs were bought through their banners at the current level. The starter pack waits for ten levels
// without such a purchase before it offers itself again; purchases in a pack's own popup do not count.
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

    /// With nothing stored, {current level, 0} is stored and returned; a stored text that cannot be read gives the
    /// same, unstored.
    static StarterPackCheckBuyPack GetBuyCount();
    static void SetBuyCount(const StarterPackCheckBuyPack& record);
    /// One more purchase through a banner, at the current level.
    static void BuyRandomPack();
};

}  // namespace lanehop
