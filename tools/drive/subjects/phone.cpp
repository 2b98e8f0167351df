/*
 * Script commands that treat the game as an app on a phone: they let time pass, end the process
 * and launch it again, move the clock and switch the network. Each handler turns its words into
 * one call or one field write on the Driver, which does the real work. The two state readings ask
 * the game's own Network and WallClock instead, so they show what the game sees.
 */
#include <cmath>

#include "drive/subjects/subjects.h"
#include "engine/base/time.h"

namespace lanehop::drive {
namespace {

void Wait(Driver& driver, const Words& arguments) { driver.RunSeconds(ToNumber(arguments[0])); }
void SkipTime(Driver& driver, const Words& arguments) { driver.Suspend(ToNumber(arguments[0])); }
void Restart(Driver& driver, const Words&) { driver.Restart(Driver::Ending::Quit); }
/// The owner sets the phone's clock, which the game first reads at its next launch; the server's keeps true time.
void ClockBack(Driver& driver, const Words& arguments) {
    // Driver::Restart takes the shift in whole seconds, and the minus sign turns it back: "3600"
    // gives -3600, and "1.5" rounds away from zero to -2.
    driver.Restart(Driver::Ending::Quit, -std::llround(ToNumber(arguments[0])));
}
void ClockForward(Driver& driver, const Words& arguments) {
    driver.Restart(Driver::Ending::Quit, std::llround(ToNumber(arguments[0])));
}
void Kill(Driver& driver, const Words&) { driver.Restart(Driver::Ending::Killed); }
void KillWithin(Driver& driver, const Words& arguments) { driver.KillWithin(ToNumber(arguments[0])); }
void KillByNow(Driver& driver, const Words&) { driver.KillByNow(); }
// Only the flag changes and no frame runs here, so a script has to let frames pass before it can
// expect the game to react.
void Offline(Driver& driver, const Words&) { driver.phone.network.reachable = false; }
void Online(Driver& driver, const Words&) { driver.phone.network.reachable = true; }

}  // namespace

Subject PhoneSubject() {
    return {
        .commands = {{"wait SECONDS", "runs frames", Wait},
                     {"skip-time SECONDS", "suspends the app for that long", SkipTime},
                     {"restart", "quits, and launches a new process on the same saves and clock", Restart},
                     {"clock-back SECONDS", "quits, sets the phone's clock back that far, and launches again",
                      ClockBack},
                     {"clock-forward SECONDS", "the same, setting the phone's clock forward", ClockForward},
                     {"kill", "the same with no chance to save", Kill},
                     {"kill-within SECONDS",
                      "kills at a random frame (from the seed) of the next SECONDS of play, or at the next "
                      "kill-by-now; the script goes on after that line",
                      KillWithin},
                     {"kill-by-now", "the kill that kill-within set, if it has not come yet", KillByNow},
                     {"offline", "takes the network away", Offline},
                     {"online", "brings it back", Online}},
        .state = {{"online", [] { return Json(Network::IsReachable()); }},
                  {"deviceTime", [] { return Json(WallClock::NowSeconds()); }}},
    };
}

}  // namespace lanehop::drive
