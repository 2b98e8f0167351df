/*
 * Treats the class packs as one family, through a single list of their wrapper types, and gives
 * the group its bubble, its unlock level and its popup. Once no class pack is registered, asking
 * whether all are bought also removes the group.
 */
#include "shop/packs/class_packs/class_packs.h"

#include "common_ui/flow/queue_action_show.h"
#include "sdk/facade/vocabulary.h"
#include "shop/packs/class_packs/popup_great_pack.h"
#include "toolkit/context/messenger.h"

namespace lanehop {
namespace {

template <class... Wrappers>
struct ClassWrappers {
    static bool AnyRegistered() { return (... || GameDataCenter::Get<Wrappers>()); }
    static bool AllBought() {
        // A pack that is missing or has no data counts as not bought: five bought and one
        // unregistered give false.
        const auto bought = []<class W>(W* pack) { return pack && pack->data && pack->data->buy > 0; };
        return (... && bought(GameDataCenter::Get<Wrappers>()));
    }
};
using Classes = ClassWrappers<WrapperEconomyClass, WrapperReclinerClass, WrapperSleeperClass, WrapperDeluxeClass,
                              WrapperVipClass, WrapperPresidentClass>;

}  // namespace

// Sent under the interface's type and not the wrapper's own, so it reaches those who listen for
// bubbles in general.
void WrapperGroupClassPack::OnInitialize() { Messenger::Send(typeid(IBubble), static_cast<Object*>(this)); }

bool WrapperGroupClassPack::Unlocked() { return GameContext::LevelCurrent() >= levelUnlockPackClass; }

void WrapperGroupClassPack::ActionShowPopup() {
    PopupGreatPack::Get().SetOnBack(&QueueActionShow::HandOver).ShowPopup();
}

bool PackClassExtension::AllPackBought() {
    // Needs its own case, since AllBought answers false when wrappers are missing.
    if (!Classes::AnyRegistered()) {
        GameDataCenter::Remove<WrapperGroupClassPack>();
        return true;
    }
    return Classes::AllBought();
}

void PackClassExtension::SetGranters() {
    using namespace Why_SourceSink;
    // The constant and the wrapper must name the same class, or a purchase would grant another
    // class's pack.
    IAPManager::SetGranter(EconomyClassPack, &PackPurchase::Grant<WrapperEconomyClass>);
    IAPManager::SetGranter(ReclinerClassPack, &PackPurchase::Grant<WrapperReclinerClass>);
    IAPManager::SetGranter(SleeperClassPack, &PackPurchase::Grant<WrapperSleeperClass>);
    IAPManager::SetGranter(DeluxeClassPack, &PackPurchase::Grant<WrapperDeluxeClass>);
    IAPManager::SetGranter(VipClassPack, &PackPurchase::Grant<WrapperVipClass>);
    IAPManager::SetGranter(PresidentClassPack, &PackPurchase::Grant<WrapperPresidentClass>);
}

}  // namespace lanehop
