// The Christmas sale: two packs of gold and boosters at 60 % and 70 % off, each with its own bubble on the home
// screen while it is unbought, for as long as the server keeps the sale open.
#pragma once

#include "shop/packs/seasonal_sale/sale_bubble.h"
#include "shop/packs/seasonal_sale/sale_popup.h"
#include "shop/packs/seasonal_sale/seasonal_sale.h"

namespace lanehop {

struct ChristmasSalePackData : SaleData {};
BOOST_DESCRIBE_STRUCT(ChristmasSalePackData, (SaleData), ())

struct CSChristmasSalePackUpdate : CSEvent<ChristmasSalePackData> {};

class WrapperChristmasSale
    : public SeasonalSale<WrapperChristmasSale, ChristmasSalePackData, CSChristmasSalePackUpdate> {
public:
    /// The savings each pack's popup states, in percent.
    static constexpr int SaleOff_1 = 60, SaleOff_2 = 70;
    static constexpr char KeyPack_1[] = "inapp_2_usd", KeyPack_2[] = "inapp_8_usd";

    /// Its packs, their reason and place, and its look.
    static const SaleTerms& Terms();
};

struct SCChristmasSalePack : SCSale<SCChristmasSalePack, WrapperChristmasSale, ChristmasSalePackData> {};
BOOST_DESCRIBE_STRUCT(SCChristmasSalePack, (VMessage), (data))

class PopupChristmasSalePack final : public SalePopup<PopupChristmasSalePack, WrapperChristmasSale> {};

class EBubbleChristmasSale final
    : public SaleBubble<EBubbleChristmasSale, WrapperChristmasSale, PopupChristmasSalePack> {
public:
    using SaleBubble::SaleBubble;
};

}  // namespace lanehop
