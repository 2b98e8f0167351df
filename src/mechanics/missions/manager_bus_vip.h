// VIP vehicles, which pay gold when they leave full. They come on a level's first attempt only; a retry plays with the
// ordinary vehicles and passengers that they stand in for.
#pragma once

#include "core/board/colors.h"
#include "mechanics/missions/special_vehicle_mechanic.h"
#include "toolkit/context/messenger.h"

namespace lanehop {

class Manager_BusVIP : public SpecialVehicleMechanic {
public:
    std::string_view Key() const override { return Data_Level::VIP_BUS; }
    void PrepareOnAwake() override;
    void Load() override;

private:
    int ColorOf(const Group&) const override { return kVipColor; }
    int SeatsOf(const Data_Bus& data, const Group&) const override { return data.weight; }
    void OnPassengerAppears(int) override { Announce(SoundKey::Element_VIP_Appear); }

    void DoBonusGoldWhenFullCar(Behavior_Bus& car);
    void CallbackGetCar(Behavior_Bus& car);
    void UpdateVIPTrail(const MessageCenter::ChangeVIPCarTrailRendererState& message);
};

}  // namespace lanehop
