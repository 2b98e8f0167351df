// The two packs of boosters sold inside levels, from the buy-booster and add-slot popups: on sale only to a player at
// or past the level the server names, and only as many times a day as it allows.
#pragma once

#include <string_view>

#include "sdk/facade/vocabulary.h"
#include "shop/packs/level_pack.h"
#include "shop/packs/pack_purchase.h"

namespace lanehop {

/// A booster pack's wrapper. A copy from the server that leaves it locked takes it out of the registry at once, so no
/// banner can sell it.
template <class Wrapper, class Record, class CS>
class BoosterPack : public LevelPack<Wrapper, Record, CS, false> {
protected:
    void OnSyncFromServerComplete() override {
        LevelPack<Wrapper, Record, CS, false>::OnSyncFromServerComplete();
        if (!this->Unlock()) GameDataCenter::Remove<Wrapper>();
    }
};

// clang-format off
struct BoosterPack1Data : PData {};
BOOST_DESCRIBE_STRUCT(BoosterPack1Data, (PData), ())
struct BoosterPack2Data : PData {};
BOOST_DESCRIBE_STRUCT(BoosterPack2Data, (PData), ())

struct CSBoosterPack1Update : CSEvent<BoosterPack1Data> {};
struct CSBoosterPack2Update : CSEvent<BoosterPack2Data> {};

class WrapperBoosterPack1 : public BoosterPack<WrapperBoosterPack1, BoosterPack1Data, CSBoosterPack1Update> {
public:
    static constexpr std::string_view kBanner = "BannerBoosterPack1", kWhy = Why_SourceSink::BoosterPack1;
    static constexpr std::string_view kTitle = "Booster Pack";
};
class WrapperBoosterPack2 : public BoosterPack<WrapperBoosterPack2, BoosterPack2Data, CSBoosterPack2Update> {
public:
    static constexpr std::string_view kBanner = "BannerBoosterPack2", kWhy = Why_SourceSink::BoosterPack2;
    static constexpr std::string_view kTitle = "Mega Booster Pack";
};

struct SCBoosterPack1 : SCPack<SCBoosterPack1, WrapperBoosterPack1, BoosterPack1Data> {};
BOOST_DESCRIBE_STRUCT(SCBoosterPack1, (VMessage), (data))
struct SCBoosterPack2 : SCPack<SCBoosterPack2, WrapperBoosterPack2, BoosterPack2Data> {};
BOOST_DESCRIBE_STRUCT(SCBoosterPack2, (VMessage), (data))
// clang-format on

}  // namespace lanehop
