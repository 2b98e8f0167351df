// Decides how a level ends, and warns when one lot is left.
#pragma once

#include <string_view>

#include "core/game/game_manager.h"
#include "engine/base/signal.h"

namespace lanehop {

class Manager_WinLose : public Component, public IManager {
public:
    /// When the last of the leaving vehicles has driven off.
    void DoCheckWin();
    /// After a boarding step in which no queue found a vehicle.
    void DoCheckLoseOrOneSpaceLeft();
    /// A revive or an offer sets `Playing` again after a loss, and giving up sets `Lose`. A loss that is still on
    /// its way to the popup goes no further.
    void ForceChangeGameState(GameState state);

    // The banner and then the popup. The checks start the first two themselves.
    void ShowNotifyWinGame();
    void ShowNotifyLoseGame();
    /// Leaves the state `Playing`, and does nothing in any other.
    void ShowNotifyTimeOut();

    /// Opens the win popup, on a few levels after the review prompt.
    void CheckRateApp();

    /// The banner of the loss under way, "Out of space" or "Out of Time"; empty while there is none.
    std::string_view Loss() const { return loss_; }

    /// First, however the level ends.
    Signal<> CallbackWinLose;
    /// Right after it, on a win.
    Signal<> CallbackWin;
    /// Play goes on after a loss or a time-out.
    Signal<> CallbackRevive;

private:
    Routine Win();
    Routine OutOfSpace();
    Routine OutOfTime();
    Routine OfferToContinue();

    int stateChanges_ = 0;
    std::string_view loss_;
};

}  // namespace lanehop
