/*
 * Supplies the Christmas sale's fixed terms, which the shared sale templates read through
 * `Terms()` to build its popup and bubbles and to buy and grant its two packs.
 */
#include "shop/packs/seasonal_sale/christmas_sale.h"

#include "sdk/facade/vocabulary.h"

namespace lanehop {

const SaleTerms& WrapperChristmasSale::Terms() {
    // Built on the first call and kept until the program ends: each bubble holds a reference to
    // the `look` inside, which a copy returned by value would leave dangling.
    static const SaleTerms terms{
        .why = Why_SourceSink::ChristmasSale,
        .where = Where_SourceSink::ShopIAP,
        .packs = {{
            {KeyPack_1, SaleOff_1, {{"Gold", 2000, ""}, {"Sort", 1, ""}, {"Shuffle", 1, ""}, {"Vip", 1, ""}}},
            {KeyPack_2, SaleOff_2, {{"Gold", 10000, ""}, {"Sort", 5, ""}, {"Shuffle", 5, ""}, {"Vip", 5, ""}}},
        }},
        .look = {.title = "Christmas Sale {0}",
                 .blurb = "Gifts under the tree: gold and boosters at a Christmas price, for a few days only!",
                 .picture = Sprite("sales/christmas"),
                 .tone = kit::Red,
                 .buttons = {"ChristmasSale1", "ChristmasSale2"},
                 .caption = "Sale",
                 .bubbleTone = kit::Blue,
                 .icons = {Sprite("sales/christmas_stocking"), Sprite("sales/christmas_sack")},
                 .introClip = "idle_2",
                 .idleClip = "idle"},
    };
    return terms;
}

}  // namespace lanehop
