// The six travel classes, from Economy to President: packs the server defines, on sale once it has sent them for as
// long as the game runs, however often they are bought.
#pragma once

#include "common_ui/flow/flow_roles.h"
#include "player/home_roles.h"
#include "shop/packs/pack_purchase.h"
#include "shop/packs/wrapper_pack.h"

namespace lanehop {

/// A class pack's wrapper: the pack's own rules, listed in and out of levels.
template <class Wrapper, class Record, class CS>
class ClassPack : public WrapperPack<Wrapper, Record, CS>, public IPackBanner {
public:
    bool ShowInGame() const override { return true; }
    bool ShowOutGame() const override { return true; }
};

// clang-format off
struct EconomyClassData : PData {};
BOOST_DESCRIBE_STRUCT(EconomyClassData, (PData), ())
struct ReclinerClassData : PData {};
BOOST_DESCRIBE_STRUCT(ReclinerClassData, (PData), ())
struct SleeperClassData : PData {};
BOOST_DESCRIBE_STRUCT(SleeperClassData, (PData), ())
struct DeluxeClassData : PData {};
BOOST_DESCRIBE_STRUCT(DeluxeClassData, (PData), ())
struct VipClassData : PData {};
BOOST_DESCRIBE_STRUCT(VipClassData, (PData), ())
struct PresidentClassData : PData {};
BOOST_DESCRIBE_STRUCT(PresidentClassData, (PData), ())

struct CSEconomyClassUpdate : CSEvent<EconomyClassData> {};
struct CSReclinerClassUpdate : CSEvent<ReclinerClassData> {};
struct CSSleeperClassUpdate : CSEvent<SleeperClassData> {};
struct CSDeluxeClassUpdate : CSEvent<DeluxeClassData> {};
struct CSVipClassUpdate : CSEvent<VipClassData> {};
struct CSPresidentClassUpdate : CSEvent<PresidentClassData> {};

class WrapperEconomyClass : public ClassPack<WrapperEconomyClass, EconomyClassData, CSEconomyClassUpdate> {};
class WrapperReclinerClass : public ClassPack<WrapperReclinerClass, ReclinerClassData, CSReclinerClassUpdate> {};
class WrapperSleeperClass : public ClassPack<WrapperSleeperClass, SleeperClassData, CSSleeperClassUpdate> {};
class WrapperDeluxeClass : public ClassPack<WrapperDeluxeClass, DeluxeClassData, CSDeluxeClassUpdate> {};
class WrapperVipClass : public ClassPack<WrapperVipClass, VipClassData, CSVipClassUpdate> {};
class WrapperPresidentClass : public ClassPack<WrapperPresidentClass, PresidentClassData, CSPresidentClassUpdate> {};

// clang-format on

/// Offers the great pack once in the login and back-home flows, from the first class pack of the run on, and owns
/// its bubble in the home screen's left column.
class WrapperGroupClassPack : public Object,
                              public IInitialize,
                              public IShowPopupBackHome,
                              public IShowPopupLogin,
                              public IBubbleLeft {
public:
    static constexpr int levelUnlockPackClass = 1;

    bool ConditionBackHomePopup() override { return Unlocked(); }
    bool ConditionLoginPopup() override { return Unlocked(); }
    /// The great-pack popup; its closing lets the home queue go on.
    void ActionShowPopup() override;

private:
    /// A home screen that is already open gets the bubble now.
    void OnInitialize() override;
    static bool Unlocked();
};

/// What the class packs have in common beyond their records.
struct PackClassExtension {
    /// Sent on the messenger, with nothing in it, after every purchase of a class pack.
    struct BuyPack {};

    /// Whether the server has sent all six class packs and each has been bought. With none of them here the group
    /// has nothing to offer, and leaves the registry.
    static bool AllPackBought();
    /// Each class pack's granter, under the reason of its purchases.
    static void SetGranters();
};

// Each message of a class pack makes sure the group exists.
// clang-format off
struct SCEconomyClass : SCPack<SCEconomyClass, WrapperEconomyClass, EconomyClassData, WrapperGroupClassPack> {};
BOOST_DESCRIBE_STRUCT(SCEconomyClass, (VMessage), (data))
struct SCReclinerClass : SCPack<SCReclinerClass, WrapperReclinerClass, ReclinerClassData, WrapperGroupClassPack> {};
BOOST_DESCRIBE_STRUCT(SCReclinerClass, (VMessage), (data))
struct SCSleeperClass : SCPack<SCSleeperClass, WrapperSleeperClass, SleeperClassData, WrapperGroupClassPack> {};
BOOST_DESCRIBE_STRUCT(SCSleeperClass, (VMessage), (data))
struct SCDeluxeClass : SCPack<SCDeluxeClass, WrapperDeluxeClass, DeluxeClassData, WrapperGroupClassPack> {};
BOOST_DESCRIBE_STRUCT(SCDeluxeClass, (VMessage), (data))
struct SCVipClass : SCPack<SCVipClass, WrapperVipClass, VipClassData, WrapperGroupClassPack> {};
BOOST_DESCRIBE_STRUCT(SCVipClass, (VMessage), (data))
struct SCPresidentClass : SCPack<SCPresidentClass, WrapperPresidentClass, PresidentClassData, WrapperGroupClassPack> {};
BOOST_DESCRIBE_STRUCT(SCPresidentClass, (VMessage), (data))
// clang-format on

}  // namespace lanehop
