/*
 * Checks the text form of levels: single records, the JSON that groups their lines under lsEntity,
 * the tree of vehicle groups, and a tool that rewrites level files. Most tests read a text and
 * compare what is written back with the original, so field order, key order and separators all
 * count. Bad input must be refused, and for a bad line the log must name the level, the key and
 * the line.
 */
#include <gmock/gmock.h>

#include "core/level/auto_fix_level_data.h"
#include "core/level/bus_group_tree.h"
#include "core/level/data_level.h"
#include "engine/io/files.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

using LevelFile = EngineTest;
using testing::ElementsAre;

// Takes any type with a static From and a ToString. The text must already be in the form the
// record writes: a leading plus, for example, would read well but not come back. A mismatch does
// not stop the test, so the caller can still check fields.
template <class T>
T ReadAndWrittenBack(const std::string& text) {
    const T record = T::From(text);
    EXPECT_EQ(record.ToString(), text);
    return record;
}

TEST_F(LevelFile, RecordsReadTheirFieldsAndWriteTheSameText) {
    const auto bus = ReadAndWrittenBack<Data_Bus>("3_-1250_4000_90_6_7");
    EXPECT_THAT((std::array{bus.color, bus.x, bus.y, bus.rotate, bus.weight, bus.localId}),
                ElementsAre(3, -1250, 4000, 90, 6, 7));

    const auto garage = ReadAndWrittenBack<Data_Gara>("0_-2000_90_2.4_5.10");
    // After the third underscore each part is a pair, not a decimal: 2.4 is colour 2 with w 4, and
    // 5.10 has w 10.
    EXPECT_EQ(garage.buses.at(0).color, 2);
    EXPECT_EQ(garage.buses.at(1).w, 10);
    // The vehicle list may be left out entirely, and no trailing underscore is then written.
    EXPECT_TRUE(ReadAndWrittenBack<Data_ConveyorBelt>("0_-2000_90").buses.empty());

    const auto gates = ReadAndWrittenBack<Data_BarrierMeta>("0.0.0.1_800.0.90.0").BarrierDatas;
    // The gate that ends in 1 is open and the one that ends in 0 is locked.
    EXPECT_FALSE(gates.at(0).isLock);
    EXPECT_TRUE(gates.at(1).isLock);
    EXPECT_EQ(ReadAndWrittenBack<Data_UnderConstruction>("100.200.0.3.2").BarricadeDatas.at(0).lockTurn, 3);
    // The leading 1 is not among the attached ids; only the numbers after it are.
    EXPECT_THAT(ReadAndWrittenBack<Data_BusConvoy>("1.4.9").attachedBusLocalIDs, ElementsAre(4, 9));
    EXPECT_EQ(ReadAndWrittenBack<Data_SafetyPin>("-5.6.180.10").length, 10);

    EXPECT_EQ(Data_Passenger::From("4_9").color, 4);
    // 3 and +5 are read, then the empty third field ends the reading. 90, 6 and 7 are dropped and
    // the rest keep their defaults, among them -1 for localId.
    EXPECT_EQ(Data_Bus::From("3_+5__90_6_7").ToString(), "3_5_0_0_0_-1") << "reading stops at the first bad field";
}

TEST_F(LevelFile, KeysAndPayloadsKeepTheirOrder) {
    const std::string text = R"({"lsEntity":{"lock_bus":["{\"9\":5,\"4\":3}"],"gara":[],"bus":["1_0_0_0_4_9"]}})";
    const Data_Level level = Data_Level::Parse(text, "sample").value();
    EXPECT_EQ(level.ToString(), text);
    // Keys stay in the order of the text, 9 before 4, where a sorted map would swap them.
    EXPECT_THAT(level.IntMap(Data_Level::LOCK_BUS).Keys(), ElementsAre(9, 4));
    // An empty group is written back, yet it does not count as present.
    EXPECT_FALSE(level.Has(Data_Level::GARA));
}

TEST_F(LevelFile, AMalformedLineIsRefusedAndNamed) {
    // Each pair is a key and one bad line for it. Some are close to valid: the second differs from
    // a line accepted elsewhere only in its weight, 5 instead of 4, and the third has an x too
    // large for an int.
    const std::pair<std::string, std::string> cases[] = {
        {"bus", "1_0_x_90_4_0"},   {"bus", "1_0_0_90_5_0"},    {"bus", "1_99999999999_0_90_4_0"},
        {"gara", "0_0"},           {"gara", "0_0_0_1.7"},      {"conveyor", "0_0_0_"},
        {"passenger0", "red"},     {"rule_passenger0", "[8]"}, {"rule_passenger0", "[-2]"},
        {"bus_s0", "{}"},          {"lock_bus", "[1]"},        {"key_bus", R"({"a":1})"},
        {"barrier", "0.0.0"},      {"under_construction", ""}, {"vip_bus", "[1,\"a\"]"},
        {"time_mission_bus", "7"}, {"passenger1", "red"},      {"traffic_cone", "[1,1,1,1,1]"},
        {"safety_pin", "1.2"},     {"bus_convoy", "0.a"},
    };
    for (const auto& [key, line] : cases) {
        Data_Level level;
        // A valid passenger list leaves the case's own line as the only thing to refuse. When the
        // case is passenger0 itself, the next assignment replaces this list.
        level.lsEntity["passenger0"] = {"1", "1"};
        level.lsEntity[key] = {line};
        EXPECT_FALSE(Data_Level::Parse(level.ToString(), "level 7")) << line;
        EXPECT_TRUE(Logged(fmt::format("\"level 7\" is malformed: line 1 of \"{}\" ({})", key, line))) << line;
    }
    for (const char* text :
         {"", "null", "[]", "{}", R"({"lsEntity":{"bus":7}})", R"({"lsEntity":{"passenger1":["1"]}})"})
        EXPECT_FALSE(Data_Level::Parse(text, "level 7")) << text;
}

// A group without lines and a line that holds an empty array are both accepted.
TEST_F(LevelFile, EmptyGroupsAndASecondDoorsLineAreRead) {
    const auto level = Data_Level::Parse(
        R"({"lsEntity":{"bus":["1_0_0_90_4_0"],"passenger0":["1","1"],"passenger1":["1","1"],"vip_bus":["[]"],)"
        R"("time_mission_bus":[]}})",
        "level 7");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Lines("passenger1").size(), 2);
}

TEST_F(LevelFile, AGroupTreeHoldsOnlyGroupsAndVehicles) {
    const BusGroupEditorData inner{{Data_Bus(3, 1, 2, 90, 6)}};
    const std::string text = Data_BusGroupTree(BusGroupEditorData{{inner, Data_Bus(1, 0, 0, 0, 4)}}).ToString();
    auto tree = ReadAndWrittenBack<Data_BusGroupTree>(text);
    EXPECT_EQ(std::get<Data_Bus>(tree.Tree->Children.at(1)).weight, 4);

    // The child names a type that a group may not hold, so the conversion logs it and the tree
    // still writes its former text.
    EXPECT_EQ(tree.ToData(R"({"Children":[{"$type":"Data_Gara, LaneHop"}]})").ToString(), text);
    EXPECT_TRUE(Logged("Can't convert"));
}

TEST_F(LevelFile, TheFixToolScalesPositionsInFilesOfItsOwnName) {
    const std::string text = R"({"lsEntity":{"bus":["3_-125_400_90_6_7"],"gara":["1_2_0_1.4"]}})";
    for (const char* name : {"level_12.txt", "level 12.txt"}) ASSERT_TRUE(Files::Write(TempDir() / name, text));

    EXPECT_TRUE(AutoFixLevelData::FixBusLocalPosition(AutoFixLevelData::TextsIn(TempDir())));
    // Only the bus's x and y are multiplied by ten, -125 to -1250 and 400 to 4000. Its other
    // fields and the garage line stay.
    EXPECT_EQ(Files::Read(TempDir() / "level_12.txt"),
              R"({"lsEntity":{"bus":["3_-1250_4000_90_6_7"],"gara":["1_2_0_1.4"]}})");
    // The same content under a name with a space instead of the underscore is left alone.
    EXPECT_EQ(Files::Read(TempDir() / "level 12.txt"), text);
}

}  // namespace
}  // namespace lanehop
