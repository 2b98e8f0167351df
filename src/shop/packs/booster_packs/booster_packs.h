// The two packs of boosters sold inside levels, from the buy-booster and add-slot popups: on sale only to a player at
// or past the level the server names, and only as many times a day as it allows.
#pragma once

#include <string_view>

#include "sdk/facade/vocabulary.h"
#include "shop/packs/wrapper_pack.h"

namespace lanehop {

/// A booster pack's wrapper. Its banner is listed in levels only; a copy from the server that leaves it locked takes
/// it out of the registry at once, so no banner can sell it.
template <class Wrapper, class Record, class CS>
class BoosterPack : public WrapperPack<Wrapper, Record, CS>, public IPackBanner {
    using Base = WrapperPack<Wrapper, Record, CS>;

public:
    // What its banner needs to know beside the wrapper's type and Wrapper::kBanner, kWhy and kTitle.
    static constexpr bool kUnlimited = false;
    static constexpr bool kBonusRevival = false;
    /// Its banner's withdrawal test after a purchase: the day's purchases are used up.
    static bool CheckLimited() {
        const Wrapper* pack = GameDataCenter::Get<Wrapper>();
        return pack && pack->data && pack->data->buy >= pack->data->primaryPackData.limitedBuy;
    }

    bool ShowInGame() const override { return true; }
    bool ShowOutGame() const override { return false; }
    bool HaveBubble() const override { return false; }

protected:
    /// Only when the wrapper is made on a later day: a running one does not notice midnight.
    void OnInitNewDay() override { this->data->buy = 0; }
    void OnSyncFromServerComplete() override {
        Base::OnSyncFromServerComplete();
        if (!this->Unlock()) GameDataCenter::Remove<Wrapper>();
    }
};

/// Its server message: makes the pack and hands it the server's copy.
template <class Self, class Wrapper, class Record>
struct SCBoosterPack : WithFields<Self, SCMessage> {
    void OnData() override { GameDataCenter::GetOrCreate<Wrapper>().SyncFromServer(data); }
    Record data;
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

struct SCBoosterPack1 : SCBoosterPack<SCBoosterPack1, WrapperBoosterPack1, BoosterPack1Data> {};
BOOST_DESCRIBE_STRUCT(SCBoosterPack1, (VMessage), (data))
struct SCBoosterPack2 : SCBoosterPack<SCBoosterPack2, WrapperBoosterPack2, BoosterPack2Data> {};
BOOST_DESCRIBE_STRUCT(SCBoosterPack2, (VMessage), (data))
// clang-format on

}  // namespace lanehop
