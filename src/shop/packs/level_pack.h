// The base of the packs sold inside levels, from the level popups' banners: each may be bought as often a day as
// the server allows, and its purchases start again when it is made on a later day.
#pragma once

#include "shop/packs/wrapper_pack.h"
#include "toolkit/context/game_data_center.h"

namespace lanehop {

template <class Wrapper, class Record, class CS, bool BonusRevival>
class LevelPack : public WrapperPack<Wrapper, Record, CS>, public IPackBanner {
public:
    // What its banner needs to know beside the wrapper's type and Wrapper::kBanner, kWhy and kTitle.
    static constexpr bool kUnlimited = false;
    /// A purchase in a level also sorts the queue and closes the popups.
    static constexpr bool kBonusRevival = BonusRevival;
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
};

}  // namespace lanehop
