/*
 * Takes a JSON file in a temporary directory through writing, reading, appending and failing, each
 * step starting from what the one before left, then checks a cloned vector of pointers and a view
 * over a map.
 */
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "support/engine_test.h"
#include "toolkit/extensions/data/deep_clone.h"
#include "toolkit/extensions/data/json_file.h"
#include "toolkit/extensions/data/read_only_dictionary.h"

namespace lanehop {
namespace {

using Numbers = std::vector<int>;
using JsonFile = EngineTest;

TEST_F(JsonFile, WritesReadsAndAppends) {
    const auto file = TempDir() / "new" / "list.json";
    EXPECT_EQ(JSON::Read<Numbers>(file), std::nullopt);
    JSON::Write(file, Numbers{1, 2});
    EXPECT_EQ(Files::Read(file), "[1,2]");
    // An array is extended rather than replaced: 3 lands behind the stored 1 and 2.
    JSON::Overwrite(file, Numbers{3});
    EXPECT_EQ(JSON::Read<Numbers>(file), (Numbers{1, 2, 3}));

    JSON::Write(file, "null");
    // The stored null is no array to extend, so the file keeps its text.
    JSON::Overwrite(file, Numbers{3});
    EXPECT_EQ(Files::Read(file), "null");

    JSON::Write(file, "[1,");
    EXPECT_THROW(JSON::Read<Numbers>(file), JsonError);
    EXPECT_THROW(JSON::Write(file / "below-a-file.json", "1"), std::runtime_error);
}

TEST(DeepClone, SharesNothing) {
    const std::vector<std::shared_ptr<int>> source{std::make_shared<int>(4), nullptr};
    EXPECT_THAT(DeepClone::Clone(source),
                testing::ElementsAre(testing::AllOf(testing::Pointee(4), testing::Ne(source[0])), nullptr));
}

TEST(ReadOnlyDictionary, SeesChangesButMakesNone) {
    std::map<std::string, int> seats;
    ReadOnlyDictionary view(seats);
    EXPECT_THROW(view.Add("van", 6), std::logic_error);
    // The key arrives after the view was built, so a view that had copied the map would miss it.
    seats["car"] = 4;
    EXPECT_TRUE(view.Contains({"car", 4}));
    EXPECT_THAT(view.Keys(), testing::ElementsAre("car"));
}

}  // namespace
}  // namespace lanehop
