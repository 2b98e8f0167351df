// What the game does with each new session: sets its clock by the server's, logs in, and asks for new levels.
#pragma once

#include <string>

#include "net/message.h"
#include "net/net_monobehavior.h"

namespace lanehop {

/// Answered through its future, with the milliseconds since 1970 as the answer's `message`.
struct CSSystemTime : CSMessage {
    std::string GetEvent() const override { return "cs_system_time"; }
};

class PNetworkBehavior : public NetMonobehavior {
public:
    /// The login waits for this, since its answer is compared with the player's records.
    void OnRecordsReady() { recordsReady_ = true; }
    /// Drops the downloaded levels if the app has been updated, and tells the server which ones are left.
    void DoCheckLevel();
    /// Shortly sets the clock by the server's, or by the device's if there is no session by then.
    void RefreshClock();

private:
    void OnInitializedSession() override;

    void GetSystemTime();
    Routine LogIn();

    bool recordsReady_ = false;
    RoutineHandle login_, clockRefresh_;
};

/// Sets the game's clock by the device's until the server gives its own, so that no feature ever sees 1970, and has it
/// set again whenever the game returns to the player.
void WireClock();

}  // namespace lanehop
