/*
 * Checks which taps NextTap may pick on a board written as JSON, with a queue, vehicles and pins.
 * The small builders make the boards, and Choices draws from one board many times to gather the
 * distinct taps, which the table compares with an expected set. Another test counts how often one
 * tap comes up, which a set cannot tell.
 */
#include "greedy/choice.h"

#include <gmock/gmock.h>

namespace lanehop::greedy {
namespace {

constexpr int kRed = 1, kBlue = 2, kVip = -1, kAmbulance = -2;

Json Vehicle(int localId, int color, bool free, Json convoy = {}, bool hidden = false) {
    return Json::Object(
        {{"localId", localId}, {"color", color}, {"hidden", hidden}, {"free", free}, {"convoy", std::move(convoy)}});
}

// Blue stands second in the queue and is not wanted for that: with red in front, a free blue
// vehicle is passed over for a free red one, and ranks with the free pins if there is none.
Json State(std::vector<Json> vehicles, std::vector<Json> pins = {}, int front = kRed) {
    return Json::Object({{"queue", Json::Array({Json::Array({front, kBlue})})},
                         {"vehicles", Json::Array(std::move(vehicles))},
                         {"pins", Json::Array(std::move(pins))}});
}

Json Pin(int id, bool free) { return Json::Object({{"id", id}, {"free", free}}); }

/// Every choice that many draws make.
std::set<std::string> Choices(const Json& state) {
    // One generator serves all the draws, as a fresh one with the same seed would repeat the same
    // draw.
    Rng random(7);
    std::set<std::string> choices;
    for (int i = 0; i < 200; ++i)
        if (const auto tap = NextTap(state, random)) choices.insert(*tap);
    return choices;
}

TEST(Greedy, TapsAWantedColourFirstThenAnythingFree) {
    using Set = std::set<std::string>;
    const struct {
        const char* name;
        Json state;
        Set choices;
    } cases[] = {
        {"the front's colour", State({Vehicle(0, kBlue, true), Vehicle(1, kRed, true), Vehicle(2, kRed, false)}),
         Set{"tap-vehicle 1"}},
        {"none wanted is free: any free vehicle or pin",
         State({Vehicle(0, kBlue, true), Vehicle(1, kRed, false)}, {Pin(0, true), Pin(1, false)}),
         Set{"tap-vehicle 0", "tap-pin 0"}},
        {"a hidden colour is not seen", State({Vehicle(0, kRed, true, {}, true), Vehicle(1, kBlue, true)}),
         Set{"tap-vehicle 0", "tap-vehicle 1"}},
        {"the VIP's passengers want the VIP's car", State({Vehicle(0, kRed, true), Vehicle(1, kVip, true)}, {}, kVip),
         Set{"tap-vehicle 1"}},
        {"the ambulance's passengers want the ambulance",
         State({Vehicle(0, kRed, true), Vehicle(1, kAmbulance, true), Vehicle(2, kVip, true)}, {}, kAmbulance),
         Set{"tap-vehicle 1"}},
        {"a convoy is one choice, wanted for any of its colours",
         State({Vehicle(4, kBlue, true, 4), Vehicle(5, kRed, true, 4), Vehicle(6, kBlue, true)}), Set{"tap-vehicle 4"}},
        {"nothing free", State({Vehicle(0, kRed, false)}, {Pin(0, false)}), Set{}},
    };
    for (const auto& c : cases) EXPECT_EQ(Choices(c.state), c.choices) << c.name;
}

TEST(Greedy, AConvoyWeighsAsOneVehicleAmongTheRest) {
    const Json state = State({Vehicle(4, kBlue, true, 4), Vehicle(5, kBlue, true, 4), Vehicle(6, kBlue, true)});
    Rng random(3);
    int convoy = 0;
    for (int i = 0; i < 1000; ++i) convoy += NextTap(state, random) == "tap-vehicle 4";
    // Nothing is red, so any free vehicle will do: the convoy or vehicle 6, about 500 times each.
    // Counting the convoy's two vehicles apart would give it about 667, well outside the 60
    // allowed.
    EXPECT_NEAR(convoy, 500, 60);
}

}  // namespace
}  // namespace lanehop::greedy
