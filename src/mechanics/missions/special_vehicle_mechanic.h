// What ambulances, fire trucks and VIP vehicles share: each is one of the level's vehicles with a group of passengers
// all its own, in a special colour.
#pragma once

#include <vector>

#include "core/board/manager_level.h"
#include "core/game/manager.h"
#include "toolkit/sound/sound_key.h"

namespace lanehop {

class SpecialVehicleMechanic : public Component, public IManagerMeta {
public:
    using Group = std::vector<int>;

    /// A vehicle's `localId` to those of its passengers.
    const OrderedMap<int, Group>& DictLocalId() const { return dictLocalId_; }
    /// Those of its vehicles with that many seats that stand on the board.
    std::vector<Behavior_Bus*> VehiclesOnBoard(int seats) const;

protected:
    /// Reads the level's lines and colours every group at once, so that no sort takes its passengers for ordinary
    /// ones. From then on it chooses the templates of its own, and leaves all others to the selectors it replaced.
    void InstallGroups();
    /// Plays the sound, unless one has been played since `isSFX_` was cleared.
    void Announce(SoundKey sound);

    bool isSFX_ = false;

private:
    virtual int ColorOf(const Group& group) const = 0;
    virtual int SeatsOf(const Data_Bus& data, const Group& group) const = 0;
    /// One of its passengers is about to be shown.
    virtual void OnPassengerAppears(int color) = 0;

    Prefab BusPrefab(Data_Bus& data);
    Prefab PassengerPrefab(Data_Passenger& data);
    void OnCallbackWhenLoadDataPassenger(Data_Passenger& passenger) const;

    OrderedMap<int, Group> dictLocalId_;
    Callback<Prefab(Data_Bus&)> otherBusPrefab_;
    Callback<Prefab(Data_Passenger&)> otherPassengerPrefab_;
};

}  // namespace lanehop
