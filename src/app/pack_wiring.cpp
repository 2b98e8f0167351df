#include "app/pack_wiring.h"

#include "common_ui/feature_hooks.h"
#include "common_ui/flow/flow_manager.h"
#include "common_ui/store/iap_manager.h"
#include "engine/ui/controls/scroll_view.h"
#include "home/bubbles/home_event_manager.h"
#include "home/screen/home_tab_manager.h"
#include "net/session/v_client_manager.h"
#include "sdk/facade/vocabulary.h"
#include "shop/banners/banner_carousels.h"
#include "shop/packs/class_packs/class_banners.h"
#include "shop/packs/class_packs/class_packs.h"
#include "shop/packs/class_packs/e_bubble_great_pack.h"
#include "shop/packs/pack_purchase.h"

namespace lanehop {
namespace {

/// The place of the group after those of the other offers in the login and back-home flows.
constexpr int kGreatPackPriority = 16;

using Types = BannerTables::Types;

template <class... Wrappers>
Types TypesOf() {
    return {typeid(Wrappers)...};
}

void WireClassPacks() {
    VClientManager::Instance()
        .Register<SCEconomyClass, SCReclinerClass, SCSleeperClass, SCDeluxeClass, SCVipClass, SCPresidentClass>();

    using namespace Why_SourceSink;
    IAPManager::SetGranter(EconomyClassPack, &PackPurchase::Grant<WrapperEconomyClass>);
    IAPManager::SetGranter(ReclinerClassPack, &PackPurchase::Grant<WrapperReclinerClass>);
    IAPManager::SetGranter(SleeperClassPack, &PackPurchase::Grant<WrapperSleeperClass>);
    IAPManager::SetGranter(DeluxeClassPack, &PackPurchase::Grant<WrapperDeluxeClass>);
    IAPManager::SetGranter(VipClassPack, &PackPurchase::Grant<WrapperVipClass>);
    IAPManager::SetGranter(PresidentClassPack, &PackPurchase::Grant<WrapperPresidentClass>);

    for (const BannerKind& kind : ClassBanners()) {
        BannerSO::Named(BannerSO::kLists).Banners[kind.wrapper] = BannerBase::Template(kind, BannerFrom::Home);
        BannerSO::Named(BannerSO::kPopups).Banners[kind.wrapper] =
            BannerBase::Template(kind, BannerFrom::PopupContinue);
    }

    HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperGroupClassPack)] = {EBubbleGreatPack::Template()};
    FlowPriorityManager& flows = FlowPriorityManager::Instance();
    flows.BackHomePopupsPriority[typeid(WrapperGroupClassPack)] = kGreatPackPriority;
    flows.LoginPopupsPriority[typeid(WrapperGroupClassPack)] = kGreatPackPriority;
}

/// The order of each list. The women's day, starter, revival and booster packs join them as they come.
void WireBannerTables() {
    const Types classes = TypesOf<WrapperEconomyClass, WrapperReclinerClass, WrapperSleeperClass, WrapperDeluxeClass,
                                  WrapperVipClass, WrapperPresidentClass>();
    BannerTables& tables = BannerTables::Instance();
    tables.outOfLevel = classes;
    tables.inLevelGroups[0] = [] {
        return TypesOf<WrapperEconomyClass, WrapperReclinerClass, WrapperSleeperClass, WrapperDeluxeClass,
                       WrapperVipClass, WrapperPresidentClass>();
    };
    tables.popupGroups[0] = [] {
        return TypesOf<WrapperPresidentClass, WrapperVipClass, WrapperDeluxeClass, WrapperSleeperClass,
                       WrapperReclinerClass, WrapperEconomyClass>();
    };
}

/// The level popups' carousels: the revival packs first after a loss, the booster packs beside the boosters.
bool FillPackSlot(ui::Node& slot, PackSlotOf popup) {
    switch (popup) {
        case PackSlotOf::LosePopup: slot.Add<RandomBannerController>(BannerFrom::PopupContinue, 2); break;
        case PackSlotOf::BuyBooster: slot.Add<RandomBannerController>(BannerFrom::PopupBuyBooster, 4); break;
        case PackSlotOf::AddSlot: slot.Add<RandomBannerController>(BannerFrom::PopupAddSlot, 4); break;
        case PackSlotOf::QuitWarning: slot.Add<RandomBannerPopup>(0); break;
    }
    return true;
}

}  // namespace

void WirePacks() {
    WireClassPacks();
    WireBannerTables();
    FeatureHooks::Instance().fillPackSlot = &FillPackSlot;
}

}  // namespace lanehop
