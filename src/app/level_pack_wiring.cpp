/*
 * Enters the packs sold during play in the network client, the store, the popup priorities and the
 * hooks. The wiring itself sells and shows nothing: it stores functions that run when a purchase
 * or a hook calls them. The companion answers questions about free revives and full slots, while
 * the passenger counts flow from the level into RevivePackManager.
 */
#include "app/level_pack_wiring.h"

#include "common_ui/feature_hooks.h"
#include "common_ui/flow/flow_manager.h"
#include "core/game/level_hooks.h"
#include "net/session/v_client_manager.h"
#include "shop/packs/booster_packs/booster_packs.h"
#include "shop/packs/companion/companion.h"
#include "shop/packs/revival/revival_packs.h"

namespace lanehop {
namespace {

using ActiveType = WrapperCompanion::ActiveType;

// Looked up at each use, so a hook wired before the record exists can still find it later. It may
// be null, and the hooks below check for that.
WrapperCompanion* Companion() { return GameDataCenter::Get<WrapperCompanion>(); }

template <class W>
void SetGranter(void (*granter)(const PurchaseRequest&)) {
    IAPManager::SetGranter(std::string(W::kWhy), granter);
}

void WireGranters() {
    IAPManager::SetGranter(Why_SourceSink::Companion, &CompanionPurchase::Grant);
    SetGranter<WrapperRevival>(&RevivalPurchase::Grant<WrapperRevival>);
    SetGranter<WrapperRevival_2>(&RevivalPurchase::Grant<WrapperRevival_2>);
    SetGranter<WrapperRevival_3>(&RevivalPurchase::Grant<WrapperRevival_3>);
    SetGranter<WrapperBoosterPack1>(&PackPurchase::Grant<WrapperBoosterPack1>);
    SetGranter<WrapperBoosterPack2>(&PackPurchase::Grant<WrapperBoosterPack2>);
}

void WireFlows() {
    FlowPriorityManager& priorities = FlowPriorityManager::Instance();
    // The 0 puts it ahead of the starter pack, which pack_wiring.cpp enters in this table at 2.
    priorities.StartLevelPopupsPriority[typeid(WrapperCompanion)] = 0;
    // Level with the single bonus slot, which stays silent while the companion's charges last.
    priorities.FlowBonusPriority[typeid(WrapperBonusTripleSlot)] = 2;
}

void WireHooks() {
    FeatureHooks& features = FeatureHooks::Instance();
    features.freeRevives = [] {
        const WrapperCompanion* companion = Companion();
        return companion ? companion->Charges(ActiveType::FreeRevive) : 0;
    };
    features.useFreeRevive = [] {
        if (WrapperCompanion* companion = Companion()) companion->UpdateActiveData(ActiveType::FreeRevive, -1);
    };
    features.isFullSlotBonus = [] {
        const WrapperCompanion* companion = Companion();
        // One charge left is enough; no companion counts as none.
        return companion && companion->Charges(ActiveType::Full3Slot) > 0;
    };

    LevelHooks& level = LevelHooks::Instance();
    // Each report replaces the one before it; nothing is summed.
    level.onTotalPassengers.Add([](int passengers) { RevivePackManager::TotalPassengers = passengers; });
    level.onPassengersLess.Add([](int passengers) { RevivePackManager::PassengersLess = passengers; });
}

}  // namespace

void WireLevelPacks() {
    VClientManager::Instance()
        .Register<SCCompanion, SCRevival, SCRevival2, SCRevival3, SCBoosterPack1, SCBoosterPack2>();
    WireGranters();
    WireFlows();
    WireHooks();
}

}  // namespace lanehop
