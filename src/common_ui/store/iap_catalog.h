// Every product the game sells, with the price shown while the store has none and the VIP points it earns.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

namespace lanehop {

struct IAPCatalog {
    /// The member's name is the store's product id; the value its place in the list.
    enum class Enum {
        inapp_remove_ads,
        inapp_2_usd,
        inapp_8_usd,
        inapp_10_usd,
        inapp_15_usd,
        inapp_30_usd,
        inapp_50_usd,
        inapp_100_usd,
        inapp_3_usd,
        inapp_4_usd,
        inapp_5_usd,
        inapp_6_usd,
        inapp_9_usd,
        inapp_20_usd,
        inapp_25_usd,
        inapp_40_usd,
        inapp_60_usd,
        inapp_80_usd,
        inapp_90_usd,
        inapp_1_usd,
    };
    BOOST_DESCRIBE_NESTED_ENUM(Enum, inapp_remove_ads, inapp_2_usd, inapp_8_usd, inapp_10_usd, inapp_15_usd,
                               inapp_30_usd, inapp_50_usd, inapp_100_usd, inapp_3_usd, inapp_4_usd, inapp_5_usd,
                               inapp_6_usd, inapp_9_usd, inapp_20_usd, inapp_25_usd, inapp_40_usd, inapp_60_usd,
                               inapp_80_usd, inapp_90_usd, inapp_1_usd)

    struct Product {
        std::string name;  // the product id
        int type = 0;      // 1 for the one that is bought once (removing ads); 0 for the others
        int id = 0;        // the Enum value
    };

    /// One product per member, in order.
    static const std::vector<Product>& ListProduct();
    /// "$1.99" for inapp_2_usd; "$4.99" for removing ads.
    static std::string DefaultPrice(Enum product);
    /// N for inapp_N_usd, 5 for removing ads, 0 for a text that names no product.
    static int GetVipPoint(std::string_view packID);
    /// The member of that name.
    static std::optional<Enum> Find(std::string_view productId);
    static std::string Name(Enum product);
    /// What a player is told they buy, from the kind of offer: "PackGoldIAP" is "Gold Pack", "RevivalPack_2"
    /// "Revival Pack 2".
    static std::string OfferTitle(std::string_view detail);
};

}  // namespace lanehop
