// The women's day packs: a main pack and a bonus pack, each defined whole by the server and on sale until its end,
// each with a bubble and a banner, sold one at a time by one popup. A small group ties them together: it knows when
// both are gone, and can open the popup on one of those still on sale.
#pragma once

#include <vector>

#include "common_ui/flow/flow_roles.h"
#include "shop/banners/banner_base.h"
#include "shop/packs/pack_purchase.h"
#include "shop/packs/timed_pack.h"

namespace lanehop {

struct WomenDayData : PData {};
BOOST_DESCRIBE_STRUCT(WomenDayData, (PData), ())
struct WomenDayBonusData : PData {};
BOOST_DESCRIBE_STRUCT(WomenDayBonusData, (PData), ())

struct CSWomenDayUpdate : CSEvent<WomenDayData> {};
struct CSWomenDayBonusUpdate : CSEvent<WomenDayBonusData> {};

/// Sent with nothing in them when that pack has ended or been bought.
struct EndEventWomenDay {};
struct EndEventWomenDayBonus {};

class WrapperWomenDay : public TimedBannerPack<WrapperWomenDay, WomenDayData, CSWomenDayUpdate, EndEventWomenDay> {};
class WrapperWomenDayBonus
    : public TimedBannerPack<WrapperWomenDayBonus, WomenDayBonusData, CSWomenDayBonusUpdate, EndEventWomenDayBonus> {};

/// The two packs as one offer, from level 5 on. Its moments of the popup flows are ready, though no flow lists it.
class WrapperGroupWomenPack : public Object,
                              public IShowPopupStartLevel,
                              public IShowPopupBackHome,
                              public IShowPopupLogin {
public:
    static constexpr int levelUnlockPack = 5;
    /// Finished levels since the last popup at a level's start, before this one may show there.
    static constexpr int kLevelsBetweenStartPopups = 3;

    bool ConditionStartLevelPopup() override;
    /// The popup on one of the packs still on sale, each as likely; its closing lets the queue go on.
    void ActionShowPopup() override;
    bool ConditionBackHomePopup() override { return Unlock() && !AllPackBought(); }
    bool ConditionLoginPopup() override { return Unlock() && !AllPackBought(); }

    static bool Unlock();
    /// Neither pack is in the registry: each has ended, been bought from the popup, or is above the player's level.
    static bool AllPackBought();
    /// The group leaves the registry once both packs have gone.
    static void RemoveIfAllGone();
    /// The packs on sale, by their number: 1 the main pack, 2 the bonus pack.
    static std::vector<int> LivePacks();
};

// Each message makes sure the group exists.
struct SCWomenDay : SCPack<SCWomenDay, WrapperWomenDay, WomenDayData, WrapperGroupWomenPack> {};
BOOST_DESCRIBE_STRUCT(SCWomenDay, (VMessage), (data))
struct SCWomenDayBonus : SCPack<SCWomenDayBonus, WrapperWomenDayBonus, WomenDayBonusData, WrapperGroupWomenPack> {};
BOOST_DESCRIBE_STRUCT(SCWomenDayBonus, (VMessage), (data))

/// Their banners' rows: a purchase there leaves the pack on sale, and says it was bought.
std::vector<BannerKind> WomenDayBanners();

}  // namespace lanehop
