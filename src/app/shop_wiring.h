// Connects the shop, the removal of ads and Super VIP to the layers below them, and grants what the shop sells.
#pragma once

namespace lanehop {

void WireShop();

}  // namespace lanehop
