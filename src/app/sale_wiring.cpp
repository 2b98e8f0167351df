/*
 * Wires both seasonal sales through one template, so they differ only in their types and in the
 * key under which the store finds their granter.
 */
#include "app/sale_wiring.h"

#include "common_ui/store/iap_manager.h"
#include "home/bubbles/home_event_manager.h"
#include "net/session/v_client_manager.h"
#include "sdk/facade/vocabulary.h"
#include "shop/packs/seasonal_sale/christmas_sale.h"
#include "shop/packs/seasonal_sale/halloween.h"

namespace lanehop {
namespace {

/// The sale's message, its granter, and a bubble for each of its packs.
template <class SC, class W, class Bubble>
void WireSale(const char* why) {
    VClientManager::Instance().Register<SC>();
    IAPManager::SetGranter(why, &W::Grant);
    // Two bubbles, for packs 0 and 1; a sale with a third pack would need Template(2) here too.
    HomeBubbleScriptable::Instance().Bubbles[typeid(W)] = {Bubble::Template(0), Bubble::Template(1)};
}

}  // namespace

void WireSales() {
    WireSale<SCChristmasSalePack, WrapperChristmasSale, EBubbleChristmasSale>(Why_SourceSink::ChristmasSale);
    WireSale<SCHalloween, WrapperHalloween, EBubbleHalloween>(Why_SourceSink::Halloween);
}

}  // namespace lanehop
