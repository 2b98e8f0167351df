#include "greedy/choice.h"

#include <set>

namespace lanehop::greedy {

std::optional<std::string> NextTap(const Json& state, Rng& random) {
    std::set<int> wanted;
    for (const Json& door : state["queue"].Items())
        // A special vehicle's passengers carry its colour below 0: the VIP's -1, the ambulance's -2, the fire truck's
        // -3. A passenger also reads -1 while the shuffle booster hides its colour, which this player never uses.
        if (door.Size() > 0) wanted.insert(door.Items().front().AsInt());

    // Each convoy is named by its first vehicle, so that its vehicles make one choice between them.
    std::set<int> convoysSeen, convoysWanted;
    std::vector<std::string> wantedTaps, anyTaps;
    for (const Json& vehicle : state["vehicles"].Items()) {
        if (!vehicle["free"].AsBool()) continue;
        const bool seen = !vehicle["hidden"].AsBool() && wanted.contains(vehicle["color"].AsInt());
        const Json& convoy = vehicle["convoy"];
        const int choice = convoy.IsNull() ? vehicle["localId"].AsInt() : convoy.AsInt();
        const std::string tap = "tap-vehicle " + std::to_string(choice);
        if (!convoy.IsNull()) {
            if (seen && convoysWanted.insert(choice).second) wantedTaps.push_back(tap);
            if (!convoysSeen.insert(choice).second) continue;
        } else if (seen) {
            wantedTaps.push_back(tap);
        }
        anyTaps.push_back(tap);
    }
    for (const Json& pin : state["pins"].Items())
        if (pin["free"].AsBool()) anyTaps.push_back("tap-pin " + std::to_string(pin["id"].AsInt()));

    if (!wantedTaps.empty()) return random.Pick(wantedTaps);
    if (!anyTaps.empty()) return random.Pick(anyTaps);
    return std::nullopt;
}

}  // namespace lanehop::greedy
