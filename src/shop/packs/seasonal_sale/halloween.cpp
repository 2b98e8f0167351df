/*
 * Supplies the Halloween sale's fixed terms, which the shared popup, bubble and purchase code read
 * through `Terms()`.
 */
#include "shop/packs/seasonal_sale/halloween.h"

#include "sdk/facade/vocabulary.h"

namespace lanehop {

const SaleTerms& WrapperHalloween::Terms() {
    // One lasting object, since the bubbles keep a reference to its `look`. With `saleOff` at 0
    // the popup asks for no earlier price. `warnsLastDays` shows the warning once fewer than 4
    // whole days are left: 3 days and 23 hours count as 3, so it shows.
    static const SaleTerms terms{
        .why = Why_SourceSink::Halloween,
        .where = Where_SourceSink::Event,
        .packs = {{
            {KeyPack_1, 0, {{"Gold", 3000, ""}, {"Sort", 1, ""}, {"Shuffle", 1, ""}, {"Vip", 1, ""}}},
            {KeyPack_2, 0, {{"Gold", 10000, ""}, {"Sort", 6, ""}, {"Shuffle", 6, ""}, {"Vip", 6, ""}}},
        }},
        .look = {.title = "Halloween Sale {0}",
                 .blurb = "Treats, no tricks: a pumpkin full of gold and boosters while the spooky season lasts!",
                 .picture = Sprite("sales/halloween"),
                 .tone = kit::Purple,
                 .warnsLastDays = true,
                 .buttons = {"Halloween1", "Halloween2"},
                 .caption = "Sale",
                 .bubbleTone = kit::Purple,
                 .icons = {Sprite("sales/pumpkin"), Sprite("sales/cauldron")},
                 // Both bubbles carry both pictures, and wear that of their pack.
                 .skins = {"icon1", "icon2"},
                 .introClip = "idle2",
                 .idleClip = "idle"},
    };
    return terms;
}

}  // namespace lanehop
