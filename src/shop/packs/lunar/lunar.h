// The lunar new year packs: a main pack and a bonus pack, each defined whole by the server and on sale until its end,
// each with a bubble and a banner, sold one at a time by one popup that opens from the bubbles.
#pragma once

#include <vector>

#include "shop/banners/banner_base.h"
#include "shop/packs/pack_purchase.h"
#include "shop/packs/timed_pack.h"

namespace lanehop {

struct LunarData : PData {};
BOOST_DESCRIBE_STRUCT(LunarData, (PData), ())
struct LunarDataBonus : PData {};
BOOST_DESCRIBE_STRUCT(LunarDataBonus, (PData), ())

struct CSLunarUpdate : CSEvent<LunarData> {};
struct CSLunarBonusUpdate : CSEvent<LunarDataBonus> {};

/// Sent with nothing in them when that pack has ended or been bought.
struct EndEventLunar {};
struct EndEventLunarBonus {};

class WrapperLunar : public TimedBannerPack<WrapperLunar, LunarData, CSLunarUpdate, EndEventLunar> {};
class WrapperLunarBonus
    : public TimedBannerPack<WrapperLunarBonus, LunarDataBonus, CSLunarBonusUpdate, EndEventLunarBonus> {};

struct SCLunar : SCPack<SCLunar, WrapperLunar, LunarData> {};
BOOST_DESCRIBE_STRUCT(SCLunar, (VMessage), (data))
struct SCLunarBonus : SCPack<SCLunarBonus, WrapperLunarBonus, LunarDataBonus> {};
BOOST_DESCRIBE_STRUCT(SCLunarBonus, (VMessage), (data))

/// Their banners' rows: a purchase there leaves the pack on sale, and says it was bought.
std::vector<BannerKind> LunarBanners();

}  // namespace lanehop
