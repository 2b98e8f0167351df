/*
 * Connects the class, starter, revival and booster packs to the store, the home screen and the
 * popups. Each pack's BannerKind becomes banner templates, stored under the wrapper's type in the
 * sets kLists and kPopups. WireBannerTables then lists the same wrapper types in order, so the
 * type is what joins a place in a list to its banner. The revival and booster packs get only their
 * banners and places here; level_pack_wiring.cpp registers their messages and granters.
 */
#include "app/pack_wiring.h"

#include "common_ui/feature_hooks.h"
#include "common_ui/flow/flow_manager.h"
#include "common_ui/store/iap_manager.h"
#include "core/game/level_hooks.h"
#include "engine/ui/controls/scroll_view.h"
#include "home/bubbles/home_event_manager.h"
#include "home/screen/home_tab_manager.h"
#include "net/session/v_client_manager.h"
#include "sdk/facade/vocabulary.h"
#include "shop/banners/banner_carousels.h"
#include "shop/gold_offer.h"
#include "shop/packs/booster_packs/booster_packs.h"
#include "shop/packs/class_packs/class_banners.h"
#include "shop/packs/class_packs/class_packs.h"
#include "shop/packs/class_packs/e_bubble_great_pack.h"
#include "shop/packs/pack_purchase.h"
#include "shop/packs/pack_purchase_counter.h"
#include "shop/packs/revival/revival_packs.h"
#include "shop/packs/starter_pack/e_bubble_starter_pack.h"
#include "shop/packs/starter_pack/popup_starter_pack.h"
#include "shop/packs/starter_pack/starter_pack.h"

namespace lanehop {
namespace {

/// The place of the group after those of the other offers in the login and back-home flows.
constexpr int kGreatPackPriority = 16;

using Types = BannerTables::Types;

// Keeps the order of its arguments, so the order written in a call is the order of the list.
template <class... Wrappers>
Types TypesOf() {
    return {typeid(Wrappers)...};
}

void WireClassPacks() {
    VClientManager::Instance()
        .Register<SCEconomyClass, SCReclinerClass, SCSleeperClass, SCDeluxeClass, SCVipClass, SCPresidentClass>();

    PackClassExtension::SetGranters();

    for (const BannerKind& kind : ClassBanners()) {
        // One kind gives two templates under the same key: the Home form for the lists, the
        // PopupContinue form for the popups.
        BannerSO::Named(BannerSO::kLists).Banners[kind.wrapper] = BannerBase::Template(kind, BannerFrom::Home);
        BannerSO::Named(BannerSO::kPopups).Banners[kind.wrapper] =
            BannerBase::Template(kind, BannerFrom::PopupContinue);
    }

    // The class packs share a single bubble and a single place in each flow, held by their group's
    // wrapper.
    HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperGroupClassPack)] = {EBubbleGreatPack::Template()};
    FlowPriorityManager& flows = FlowPriorityManager::Instance();
    flows.BackHomePopupsPriority[typeid(WrapperGroupClassPack)] = kGreatPackPriority;
    flows.LoginPopupsPriority[typeid(WrapperGroupClassPack)] = kGreatPackPriority;
}

/// First in the login and back-home flows; at a level's start after the companion.
constexpr int kStarterPackPriority = 1, kStarterPackStartLevelPriority = 2;

void WireStarterPack() {
    VClientManager::Instance().Register<SCStarterPack>();
    IAPManager::SetGranter(Why_SourceSink::StarterPack, &WrapperStarterPack::Grant);

    const BannerKind kind = StarterPackBanner();
    BannerSO::Named(BannerSO::kLists).Banners[kind.wrapper] = BannerBase::Template(kind, BannerFrom::Home);
    BannerSO::Named(BannerSO::kPopups).Banners[kind.wrapper] = BannerBase::Template(kind, BannerFrom::PopupContinue);

    HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperStarterPack)] = {EBubbleStarterPack::Template()};
    FlowPriorityManager& flows = FlowPriorityManager::Instance();
    flows.StartLevelPopupsPriority[typeid(WrapperStarterPack)] = kStarterPackStartLevelPriority;
    flows.BackHomePopupsPriority[typeid(WrapperStarterPack)] = kStarterPackPriority;
    flows.LoginPopupsPriority[typeid(WrapperStarterPack)] = kStarterPackPriority;

    // Too little gold in a level offers the pack while it is on sale.
    GoldOffer::StarterPackInLevel() = [] {
        const WrapperStarterPack* pack = GameDataCenter::Get<WrapperStarterPack>();
        // False means that no popup was opened: there is no record of the pack yet, or it is not
        // unlocked.
        if (!pack || !pack->Unlock()) return false;
        // Closing this popup hands over to nothing, unlike the lives intro in home_wiring.cpp,
        // which passes on to QueueActionShow.
        PopupStarterPack::Get().SetOnBack({}).ShowPopup();
        return true;
    };
    // The function is stored, not its answer, so the day is judged whenever a level asks.
    LevelHooks::Instance().isX2GoldDay = &StarterPackManager::IsX2GoldDay;
}

/// A pack sold in levels, from what its wrapper says of its banner.
template <class W>
BannerKind LevelPackBanner(kit::Tone tone, Color card, const char* emblem) {
    // Designated initialisers must follow the order in which BannerKind declares its fields. The
    // wrapper's constants are read once, here, but conditionLimited is a function, so the limit is
    // checked anew at each call.
    return {.name = std::string(W::kBanner),
            .wrapper = typeid(W),
            .why = std::string(W::kWhy),
            .title = std::string(W::kTitle),
            .tone = tone,
            .card = card,
            .emblem = Sprite(emblem),
            .unlimited = W::kUnlimited,
            .conditionLimited = [] { return W::CheckLimited(); },
            .bonusRevival = W::kBonusRevival};
}

void WireLevelPackBanners() {
    const BannerKind kinds[] = {
        LevelPackBanner<WrapperRevival>(kit::Red, Rgb(0xF0536C), "popups/revival"),
        LevelPackBanner<WrapperRevival_2>(kit::Orange, Rgb(0xFF9A3C), "popups/revival"),
        LevelPackBanner<WrapperRevival_3>(kit::Purple, Rgb(0x9068E8), "popups/revival"),
        LevelPackBanner<WrapperBoosterPack1>(kit::Blue, Rgb(0x4AA8F6), "icons/shuffle"),
        LevelPackBanner<WrapperBoosterPack2>(kit::Green, Rgb(0x5CCB6B), "icons/merge"),
    };
    for (const BannerKind& kind : kinds) {
        // Even the list gets the PopupContinue form, where the class and starter packs put the
        // Home form.
        BannerSO::Named(BannerSO::kLists).Banners[kind.wrapper] = BannerBase::Template(kind, BannerFrom::PopupContinue);
        // The revival packs are also sold by the carousel of a level popup of its own.
        if (kind.bonusRevival)
            BannerSO::Named(BannerSO::kPopups).Banners[kind.wrapper] =
                BannerBase::Template(kind, BannerFrom::PopupContinue);
    }
}

/// The order of each list. The packs of the seasons join them in seasonal_pack_wiring.cpp.
void WireBannerTables() {
    // The list for outside levels is filled at once, while the groups are functions that build
    // theirs when asked. That lets RevivePackManager::GetOrder give another order later.
    BannerTables& tables = BannerTables::Instance();
    tables.outOfLevel = TypesOf<WrapperStarterPack, WrapperEconomyClass, WrapperReclinerClass, WrapperSleeperClass,
                                WrapperDeluxeClass, WrapperVipClass, WrapperPresidentClass>();
    // Group numbers agree between the two tables: 0 holds the class packs and 2 the revival packs.
    // Group 1 is not set here, so do not renumber the others to close the gap.
    tables.inLevelGroups[0] = [] {
        return TypesOf<WrapperEconomyClass, WrapperReclinerClass, WrapperSleeperClass, WrapperDeluxeClass,
                       WrapperVipClass, WrapperPresidentClass>();
    };
    tables.inLevelGroups[2] = [] { return RevivePackManager::GetOrder(); };
    tables.inLevelGroups[3] = [] { return TypesOf<WrapperStarterPack>(); };
    tables.inLevelGroups[4] = [] { return TypesOf<WrapperBoosterPack1, WrapperBoosterPack2>(); };
    // The class packs in exactly the reverse of their order in levels: President first, Economy
    // last.
    tables.popupGroups[0] = [] {
        return TypesOf<WrapperPresidentClass, WrapperVipClass, WrapperDeluxeClass, WrapperSleeperClass,
                       WrapperReclinerClass, WrapperEconomyClass>();
    };
    // A fixed order here, whereas in levels GetOrder decides.
    tables.popupGroups[2] = [] { return TypesOf<WrapperRevival, WrapperRevival_3, WrapperRevival_2>(); };
}

/// The level popups' carousels: the revival packs first after a loss, the booster packs beside the boosters.
bool FillPackSlot(ui::Node& slot, PackSlotOf popup) {
    // The numbers given to RandomBannerController match the groups of WireBannerTables: 2 for the
    // revival packs, 4 for the booster packs.
    switch (popup) {
        case PackSlotOf::LosePopup: slot.Add<RandomBannerController>(BannerFrom::PopupContinue, 2); break;
        case PackSlotOf::BuyBooster: slot.Add<RandomBannerController>(BannerFrom::PopupBuyBooster, 4); break;
        case PackSlotOf::AddSlot: slot.Add<RandomBannerController>(BannerFrom::PopupAddSlot, 4); break;
        case PackSlotOf::QuitWarning: slot.Add<RandomBannerPopup>(0); break;
    }
    // Each of the four cases adds a node, so the answer is true. A new PackSlotOf value needs its
    // own case: without one it would arrive here with nothing added.
    return true;
}

}  // namespace

void WirePacks() {
    WireClassPacks();
    WireStarterPack();
    WireLevelPackBanners();
    WireBannerTables();
    FeatureHooks::Instance().fillPackSlot = &FillPackSlot;
}

}  // namespace lanehop
