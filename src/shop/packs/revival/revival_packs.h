// The three revival packs: sold only inside a level, to a player who has run out of space, and buying one revives
// the level on the spot. Each may be bought as many times a day as the server allows.
#pragma once

#include <string_view>
#include <typeindex>
#include <vector>

#include "common_ui/flow/flow_roles.h"
#include "common_ui/store/iap_manager.h"
#include "sdk/facade/vocabulary.h"
#include "shop/packs/level_pack.h"
#include "shop/packs/pack_purchase.h"

namespace lanehop {

/// What the revival offers know of the level, and in which order their banners stand.
class RevivePackManager {
public:
    /// Passengers of the level when it was built.
    static inline int TotalPassengers = 0;
    /// Passengers still waiting at the last loss for lack of space or time.
    static inline int PassengersLess = 0;
    /// Revival packs bought since the game started; never saved.
    static inline int BuyCount = 0;

    /// Banners 1, 2, 3 (WrapperRevival_3 first), or 3, 2, 1: a new list at each call, decided by how the level went.
    static std::vector<std::type_index> GetOrder();
    static std::vector<std::type_index> Order1_2_3();
    static std::vector<std::type_index> Order3_2_1();
};

/// A revival pack's wrapper: a pack of the levels whose purchase also revives the level.
template <class Wrapper, class Record, class CS>
using RevivalPack = LevelPack<Wrapper, Record, CS, true>;

/// Offers one of the revival packs when a level runs out of space: on the first loss of an attempt, and on every
/// second one after.
class WrapperGroupRevivalPack : public Object, public IShowPopupOutOfSpace {
public:
    bool ConditionOutOfSpacePopup() override;
    void ActionShowPopup() override;
};

// clang-format off
struct RevivalData : PData {};
BOOST_DESCRIBE_STRUCT(RevivalData, (PData), ())
struct Revival2Data : PData {};
BOOST_DESCRIBE_STRUCT(Revival2Data, (PData), ())
struct Revival3Data : PData {};
BOOST_DESCRIBE_STRUCT(Revival3Data, (PData), ())

struct CSRevivalUpdate : CSEvent<RevivalData> {};
struct CSRevival2Update : CSEvent<Revival2Data> {};
struct CSRevival3Update : CSEvent<Revival3Data> {};

// The banners' numbers run against the packs': BannerRevival_1 sells WrapperRevival_3's pack.
class WrapperRevival : public RevivalPack<WrapperRevival, RevivalData, CSRevivalUpdate> {
public:
    static constexpr std::string_view kBanner = "BannerRevival_3", kWhy = Why_SourceSink::RevivalPack_1;
    static constexpr std::string_view kTitle = "Quick Revival";
};
class WrapperRevival_2 : public RevivalPack<WrapperRevival_2, Revival2Data, CSRevival2Update> {
public:
    static constexpr std::string_view kBanner = "BannerRevival_2", kWhy = Why_SourceSink::RevivalPack_2;
    static constexpr std::string_view kTitle = "Big Revival";
};
class WrapperRevival_3 : public RevivalPack<WrapperRevival_3, Revival3Data, CSRevival3Update> {
public:
    static constexpr std::string_view kBanner = "BannerRevival_1", kWhy = Why_SourceSink::RevivalPack_3;
    static constexpr std::string_view kTitle = "Mega Revival";
};

struct SCRevival : SCPack<SCRevival, WrapperRevival, RevivalData, WrapperGroupRevivalPack> {};
BOOST_DESCRIBE_STRUCT(SCRevival, (VMessage), (data))
struct SCRevival2 : SCPack<SCRevival2, WrapperRevival_2, Revival2Data, WrapperGroupRevivalPack> {};
BOOST_DESCRIBE_STRUCT(SCRevival2, (VMessage), (data))
struct SCRevival3 : SCPack<SCRevival3, WrapperRevival_3, Revival3Data, WrapperGroupRevivalPack> {};
BOOST_DESCRIBE_STRUCT(SCRevival3, (VMessage), (data))
// clang-format on

namespace RevivalPurchase {

/// Whether a purchase was made in this run, inside a level: one granted at start-up was paid before the last stop.
bool InThisLevel();

/// The granter of a revival pack, which also counts the run's revival purchases.
template <class W>
void Grant(const PurchaseRequest& paid) {
    PackPurchase::Grant<W>(paid);
    if (InThisLevel()) ++RevivePackManager::BuyCount;
}

}  // namespace RevivalPurchase

}  // namespace lanehop
