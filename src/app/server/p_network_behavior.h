// What the game does with each new session: sets its clock by the server's, logs in, and asks for new levels.
#pragma once

#include "net/net_monobehavior.h"

namespace lanehop {

class PNetworkBehavior : public NetMonobehavior {
public:
    /// The login waits for this, since its answer is compared with the player's records.
    void OnRecordsReady() { recordsReady_ = true; }
    /// Drops the downloaded levels if the app has been updated, and tells the server which ones are left.
    void DoCheckLevel();

private:
    void OnInstanceCreated() override;
    void OnInitializedSession() override;
    void OnFocus(bool focused);

    void GetSystemTime();
    Routine LogIn();

    bool recordsReady_ = false;
    RoutineHandle login_;
};

/// Sets the game's clock by the device's.
void GetSystemTimeByLocal();

}  // namespace lanehop
