// The driver's `free` against the game itself: on boards with garages, belts, pins, locks, turn counters and convoys,
// things are tapped at random, free or not, and each tap on a vehicle sends one off exactly when the state called it
// free, and a pin comes out exactly when it was.
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "greedy/games.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

constexpr int kMostTaps = 120;
/// Long enough for a tap to act, too short for anything else to be sent off meanwhile.
constexpr char kAfterTap[] = "wait 0.2\nstate\n";

std::filesystem::path Programs() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../bin"; }

std::string JourneyBoard(std::string_view name) {
    return (Programs() / "../../../tests/journeys/levels" / name).string();
}

bool IsOver(const Json& state) { return state["gameState"].AsString() != "Playing" || state["loss"].IsString(); }

/// What can be tapped: "tap-vehicle N" or "tap-pin N", with whether the state calls it free.
std::vector<std::pair<std::string, bool>> Tappable(const Json& state) {
    std::vector<std::pair<std::string, bool>> things;
    for (const Json& vehicle : state["vehicles"].Items())
        things.emplace_back(fmt::format("tap-vehicle {}", vehicle["localId"].AsInt()), vehicle["free"].AsBool());
    for (const Json& pin : state["pins"].Items())
        things.emplace_back(fmt::format("tap-pin {}", pin["id"].AsInt()), pin["free"].AsBool());
    return things;
}

bool HasPin(const Json& state, int id) {
    return std::ranges::any_of(state["pins"].Items(), [&](const Json& pin) { return pin["id"].AsInt() == id; });
}

TEST(Free, IsWhatTheGameDoesWithATap) {
    const struct {
        int level;
        const char* board;
    } cases[] = {{3, "garage.txt"}, {80, "belt.txt"}, {9, "obstacles.txt"}, {9, "special_vehicles.txt"}};
    int freeTaps = 0, heldTaps = 0;
    for (const auto& c : cases) {
        for (const std::uint64_t seed : {1, 2}) {
            SCOPED_TRACE(fmt::format("{}, seed {}", c.board, seed));
            greedy::DriverProcess driver(Programs() / "lanehop-drive",
                                         {"--level", std::to_string(c.level), "--level-file", JourneyBoard(c.board),
                                          "--seed", std::to_string(seed)});
            Rng random(seed);
            std::optional<Json> state = driver.Ask("ready\nsettle\nstate\n");
            ASSERT_TRUE(state);
            for (int taps = 0; taps < kMostTaps && !IsOver(*state); ++taps) {
                auto things = Tappable(*state);
                if (things.empty()) {  // a belt with none in sight
                    state = driver.Ask("wait 0.25\nstate\n");
                    ASSERT_TRUE(state);
                    continue;
                }
                // Half the taps go to free things, so that play goes on.
                std::vector<std::pair<std::string, bool>> choices;
                const bool wantFree = random.Chance(0.5f);
                std::ranges::copy_if(things, std::back_inserter(choices),
                                     [&](const auto& t) { return t.second == wantFree; });
                const auto& [tap, free] = random.Pick(choices.empty() ? things : choices);
                (free ? freeTaps : heldTaps)++;

                const std::optional<Json> after = driver.Ask(tap + "\n" + kAfterTap);
                ASSERT_TRUE(after) << tap;
                if (tap.starts_with("tap-vehicle")) {
                    EXPECT_EQ((*after)["moves"].AsInt() > (*state)["moves"].AsInt(), free)
                        << tap << " in " << state->Dump();
                }
                state = driver.Ask("settle\nstate\n");
                ASSERT_TRUE(state);
                if (tap.starts_with("tap-pin")) EXPECT_EQ(!HasPin(*state, std::stoi(tap.substr(8))), free) << tap;
            }
        }
    }
    EXPECT_GT(freeTaps, 20);
    EXPECT_GT(heldTaps, 20);
}

}  // namespace
}  // namespace lanehop
