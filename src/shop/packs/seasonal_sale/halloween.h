// The Halloween sale: two packs of gold and boosters, each with its own bubble on the home screen while it is
// unbought, for as long as the server keeps the sale open. Its popup warns of the sale's last days.
#pragma once

#include "shop/packs/seasonal_sale/sale_bubble.h"
#include "shop/packs/seasonal_sale/sale_popup.h"
#include "shop/packs/seasonal_sale/seasonal_sale.h"

namespace lanehop {

struct HalloweenData : SaleData {};
BOOST_DESCRIBE_STRUCT(HalloweenData, (SaleData), ())

struct CSHalloweenUpdate : CSEvent<HalloweenData> {};

class WrapperHalloween : public SeasonalSale<WrapperHalloween, HalloweenData, CSHalloweenUpdate> {
public:
    static constexpr char KeyPack_1[] = "inapp_2_usd", KeyPack_2[] = "inapp_8_usd";

    /// Its packs, their reason and place, and its look.
    static const SaleTerms& Terms();
};

struct SCHalloween : SCSale<SCHalloween, WrapperHalloween, HalloweenData> {};
BOOST_DESCRIBE_STRUCT(SCHalloween, (VMessage), (data))

class PopupHalloween final : public SalePopup<PopupHalloween, WrapperHalloween> {};

class EBubbleHalloween final : public SaleBubble<EBubbleHalloween, WrapperHalloween, PopupHalloween> {
public:
    using SaleBubble::SaleBubble;
};

}  // namespace lanehop
