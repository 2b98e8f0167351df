// One lot of the boarding zone: open, locked behind a sign that offers it, or kept for the VIP booster.
#pragma once

#include "core/art/lot_model.h"
#include "core/board/blocking.h"
#include "engine/input/picking.h"

namespace lanehop {

class Behavior_ParkingLot : public Behavior_Base, public IPressReceiver {
public:
    explicit Behavior_ParkingLot(LotKind kind) : kind_(kind) {}

    /// Locks the lot; `action` is run when it opens.
    void SetParkingAds(Action action);
    /// Shrinks the offer away and shows the number.
    void SetId(bool immediately);
    /// Hides both signs.
    void SetVip();
    bool IsLocked() const { return static_cast<bool>(actionAds_); }

    /// A tap on the offer. Whichever was tapped, the popups open the first locked lot.
    void OnClickBuy();
    /// Send the slot badge flying to this lot, which opens when it lands.
    void BuyFromGold();
    void BuyFromAds();
    /// Opens a locked lot at once.
    void OnEnableParkingFromAds();

    /// Blinks the warning.
    void NotifyOneSpaceLeft();

    const LotModel& Model() const { return model_; }

    int id = -1;
    /// The number on its sign, from 1.
    int localId = 0;
    /// From the moment a vehicle sets off for the lot until it has backed out of it.
    Behavior_Bus* bus = nullptr;
    /// Held empty for a vehicle a booster has yet to make.
    bool reserved = false;
    bool IsFree() const { return !bus && !reserved; }

private:
    void OnCreated() override;
    void OnPress() override;

    LotKind kind_;
    LotModel model_;
    BoxCollider* offerBox_ = nullptr;
    Action actionAds_;
};

}  // namespace lanehop
