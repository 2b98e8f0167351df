// The rules that every built-in level keeps, read from the files themselves. That each can be won is shown by playing
// it: see scripts/play-levels.
#include <gmock/gmock.h>

#include "core/board/dimensions.h"
#include "core/level/load_level_extensions.h"
#include "levelgen/generator.h"
#include "levelgen/layout.h"
#include "levelgen/level_file.h"
#include "levelgen/players.h"
#include "mechanics/conveyor/conveyor_model.h"
#include "mechanics/obstacle/dimensions.h"

namespace lanehop::levelgen {
namespace {

using L = Data_Level;

// The name serves twice, to find the stored level and to unpack it. Both steps need the same one.
std::string TextOf(int level) {
    using namespace LoadLevelExtensions;
    const std::string name = std::to_string(level);
    return Decompress(name, LoadLocalLevelData(kBuiltInVersion, name).value());
}

// Stops before the next level once the running test has failed, so one bad level reports all its
// own failures but not those of the levels after it. The trace adds the level's number to each
// message, since the check is given just the parsed level.
void ForEachLevel(auto check) {
    for (int number = 1; number <= kLastLevel && !testing::Test::HasFailure(); ++number) {
        SCOPED_TRACE(fmt::format("level {}", number));
        check(L::Parse(TextOf(number), "built in").value());
    }
}

Plot PlotOf(int x, int y, int degrees, Vec2 size) { return {Board::PositionFromFile(x, y), float(degrees), size}; }

TEST(BuiltInLevels, AreWhatTheGeneratorMakes) {
    // The comparison is of the exact text, so a change to the generator, to a recipe or to how a
    // level is written fails here until the files are made anew.
    for (const int level : {1, 4, 32, 80, 131, 500, 998})
        EXPECT_EQ(TextOf(level), ToLevel(Generate(RecipeFor(level))).ToString()) << "level " << level;
}

TEST(BuiltInLevels, ComeNearTheirMarkOnShufflesTheyWereNotChosenBy) {
    // Every full-sized board of level 218 is too hard for a greedy player, whatever its queue: it was once kept at 25
    // %.
    const Recipe recipe = RecipeFor(218);
    // The tolerance is an absolute share of games won: a mark of 0.25 would accept 0.17 to 0.33.
    EXPECT_NEAR(MeasureOdds(Generate(recipe), recipe.level, 400, 1).greedyWins, recipe.greedyWins, 0.08f);
}

TEST(BuiltInLevels, HaveASeatForEachPassenger) {
    ForEachLevel([](const L& level) {
        // Both maps go from colour to count, and must agree on the colours as well as the numbers.
        // Red vehicles with 4, 6 and 10 seats need exactly 20 red passengers, and a colour found
        // on one side alone fails.
        std::map<int, int> seats, passengers;
        for (const auto& bus : level.Records<Data_Bus>(L::BUS)) seats[bus.color] += bus.weight;
        // A belt's record is read as a garage's here, because the list of vehicles is all that is
        // needed from either.
        for (const char* key : {L::GARA, L::CONVEYOR})
            for (const auto& source : level.Records<Data_Gara>(key))
                for (const auto& bus : source.buses) seats[bus.color] += bus.w;
        for (const auto& each : level.Records<Data_Passenger>(L::Indexed(L::PASSENGER))) ++passengers[each.color];
        EXPECT_EQ(seats, passengers);
        // The map is ordered, so its first key is the lowest colour and one check covers them all.
        EXPECT_GT(seats.begin()->first, 0);
    });
}

TEST(BuiltInLevels, HaveLanesThatArePlainToTheEye) {
    ForEachLevel([](const L& level) {
        std::vector<Plot> vehicles, walls;
        for (const auto& bus : level.Records<Data_Bus>(L::BUS))
            vehicles.push_back(PlotOf(bus.x, bus.y, bus.rotate, Board::VehicleSize(bus.weight)));
        for (const auto& garage : level.Records<Data_Gara>(L::GARA))
            walls.push_back(PlotOf(garage.x, garage.y, garage.r, Board::kGarageSize));
        for (const auto& belt : level.Records<Data_ConveyorBelt>(L::CONVEYOR))
            walls.push_back(PlotOf(belt.x, belt.y, belt.r, Conveyor::kSize));

        // A convoy leaves as a whole, so a lane may graze one of its vehicles while it runs into the next.
        std::set<const Plot*> coupled;
        // Taking a vehicle by its localId needs the records to be listed in that order, from 0.
        // The set keeps addresses into the vector, so no vehicle may be added after this.
        for (const auto& convoy : level.Records<Data_BusConvoy>(L::BUS_CONVOY))
            for (const int localId : convoy.attachedBusLocalIDs) coupled.insert(&vehicles.at(localId));

        // The roof of a vehicle just below a pin would hide the pin's middle, where it is tapped.
        for (const auto& pin : level.Records<Data_SafetyPin>(L::SAFETY_PIN)) {
            const Vec3 size = Board::PinSize(pin.length);
            // The margin is added twice because the plot is centred on the pin, which gives each
            // side one margin.
            const Plot sightlines = PlotOf(pin.x, pin.y, pin.r, {size.x, size.y + 2 * kPinSightline});
            for (const Plot& vehicle : vehicles) EXPECT_GT(Gap(sightlines, vehicle), 0) << pin.ToString();
        }
        for (const Plot& vehicle : vehicles) {
            EXPECT_TRUE(Board::kField.Contains(vehicle.Center()));
            for (const Plot& wall : walls) EXPECT_GT(Gap(vehicle.Lane(), wall), 0);
            for (const Plot& other : vehicles) {
                if (&other == &vehicle) continue;
                EXPECT_GT(Gap(vehicle, other), 0.03f);
                // A lane must plainly hit or plainly miss. A gap of -0.2 is a clear block and 0.05
                // a clear pass, but -0.01 is a graze that a player could misjudge. The exemption
                // goes by the vehicle in the way, not by the one whose lane it is.
                EXPECT_TRUE(coupled.contains(&other) || std::abs(Gap(vehicle.Lane(), other)) > 0.03f);
            }
        }
    });
}

TEST(BuiltInLevels, LayTheirRingsEachItsOwnWay) {
    // Rings of one size would put their vehicles on the same spots, and come every 17 levels. Of the smaller board of
    // two, at most this share of the vehicles may stand where one of the other does.
    constexpr float kMostShared = 0.4f;
    std::map<std::tuple<int, int, int>, std::vector<int>> levelsAt;
    // Indexed by level number, so place 0 stays unused.
    std::vector<int> vehicles(kLastLevel + 1);
    std::set<int> rings;
    for (int number = 1; number <= kLastLevel; ++number) {
        if (RecipeFor(number).family->name == "ring") rings.insert(number);
        for (const auto& bus : L::Parse(TextOf(number), "built in").value().Records<Data_Bus>(L::BUS)) {
            // Half a turn leaves a vehicle on the same spot, so directions are folded into 0 to
            // 179. The remainder keeps the sign in C++, hence the added 180: -90 becomes 90, and
            // so does 270.
            levelsAt[{bus.x, bus.y, (bus.rotate % 180 + 180) % 180}].push_back(number);
            ++vehicles[number];
        }
    }
    // Levels were read in rising order, so the lower number comes first in each pair and no pair
    // is counted under two keys.
    std::map<std::pair<int, int>, int> shared;
    for (const auto& [spot, levels] : levelsAt)
        for (std::size_t a = 0; a < levels.size(); ++a)
            for (std::size_t b = a + 1; b < levels.size(); ++b)
                if (rings.contains(levels[a]) || rings.contains(levels[b])) ++shared[{levels[a], levels[b]}];
    // The limit follows the board with fewer vehicles: for boards of 30 and 20 it is 0.4 * 20 = 8,
    // so nine shared spots are reported and eight are not.
    std::vector<std::string> alike;
    for (const auto& [pair, count] : shared)
        if (count > kMostShared * std::min(vehicles[pair.first], vehicles[pair.second]))
            alike.push_back(fmt::format("{} and {}: {} spots", pair.first, pair.second, count));
    // Without enough rings the comparison would have nothing to compare and would pass for that
    // reason alone.
    EXPECT_GT(rings.size(), 50);
    EXPECT_THAT(alike, testing::IsEmpty());
}

TEST(BuiltInLevels, GiveAVehicleOneNumberAndAtMostOneRole) {
    ForEachLevel([](const L& level) {
        std::set<int> plain;
        for (const auto& bus : level.Records<Data_Bus>(L::BUS)) EXPECT_TRUE(plain.insert(bus.localId).second);
        // Taking a role removes the vehicle from the plain ones. A second role then finds nothing
        // to erase and fails, as does a number that no vehicle on the board has.
        const auto cast = [&](const std::vector<int>& ids) {
            for (const int id : ids) EXPECT_TRUE(plain.erase(id)) << "vehicle " << id;
        };
        for (const char* key : {L::HIDE_COLOR_BUS, L::CHAOS_BUS}) cast(level.IntList(key));
        // In these maps the keys are the vehicles, while the key maps below name a vehicle on both
        // sides.
        for (const char* key : {L::LOCK_BUS, L::BUS_HIDDEN_TURN_BASED}) cast(level.IntMap(key).Keys());
        for (const char* key : {L::KEY_BUS, L::BUS_HIDDEN_LOCK_KEY})
            for (const auto& [carrier, locked] : level.IntMap(key)) cast({carrier, locked});
        for (const auto& convoy : level.Records<Data_BusConvoy>(L::BUS_CONVOY)) cast(convoy.attachedBusLocalIDs);
        for (const auto& party : level.IntLists(L::VIP_BUS)) cast({party[0]});
        for (const auto& party : level.IntLists(L::TIME_MISSION_BUS)) {
            cast({party[0]});
            EXPECT_GT(party[1], 18) << "the clock would run from the start";
            // The list is the vehicle followed by its passengers' places in rising order. For {7,
            // 20, 21, 22, 23} the ends differ by 3, which equals 5 - 2, so there is no hole
            // between them.
            EXPECT_EQ(party.back() - party[1], std::ssize(party) - 2) << "the passengers stand apart";
        }
    });
}

TEST(BuiltInLevels, BringEachObstacleInWhereItIsIntroduced) {
    const std::pair<const char*, int> debuts[] = {
        {L::VIP_BUS, 5},   {L::HIDE_COLOR_BUS, 10}, {L::GARA, 16},     {L::TIME_MISSION_BUS, 21},   {L::LOCK_BUS, 75},
        {L::CONVEYOR, 80}, {L::KEY_BUS, 124},       {L::BARRIER, 998}, {L::UNDER_CONSTRUCTION, 999}};
    std::map<std::string, int> first;
    int number = 0;
    ForEachLevel([&](const L& level) {
        // Counted here because the check is not told the number; it stays right as long as the
        // levels are visited from 1 without a gap.
        ++number;
        for (const auto& [key, lines] : level.lsEntity) first.try_emplace(key, number);
    });
    // A kind that was not met at all reads as 0 and fails too.
    for (const auto& [key, level] : debuts) EXPECT_EQ(first[key], level) << key;
}

}  // namespace
}  // namespace lanehop::levelgen
