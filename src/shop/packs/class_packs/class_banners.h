// The banners of the six class packs: one row each of the family's table, and the great-pack popup's order.
#pragma once

#include <vector>

#include "shop/banners/banner_base.h"

namespace lanehop {

/// From Economy to President. A class pack is never withdrawn, and every purchase of one is announced as
/// PackClassExtension::BuyPack.
const std::vector<BannerKind>& ClassBanners();

}  // namespace lanehop
