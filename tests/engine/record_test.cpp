/*
 * Checks that described structs turn into JSON and back without loss, that partial input leaves
 * other members alone, and that bad input is refused with its place. Sample has one member of each
 * supported kind, including a base, an optional, containers, free JSON and a type with its own
 * converter. The Json tests cover the layer below: writing, repeated keys and the limits on what
 * is parsed.
 */
#include "engine/io/record.h"

#include <gmock/gmock.h>

#include "engine/base/ordered_map.h"

namespace lanehop {
namespace {

enum class Tier { Low, High = 7 };

struct Stamp {
    int minutes = 0;
};

struct Header {
    std::int64_t id = 0;
};
BOOST_DESCRIBE_STRUCT(Header, (), (id))

struct Sample : Header {
    bool on = true;
    float ratio = 0.1f;
    Tier tier = Tier::High;
    std::string name = "bus";
    std::optional<std::vector<int>> absent;
    std::vector<Header> rows{{1}};
    std::array<std::uint8_t, 2> pair{};
    std::set<int> seen;
    OrderedMap<int, std::string> byLevel;
    Json extra;
    Stamp stamp;
};
// The order here is the order of the keys when writing, after those of the base.
BOOST_DESCRIBE_STRUCT(Sample, (Header), (on, ratio, tier, name, absent, rows, pair, seen, byLevel, extra, stamp))

}  // namespace

// A specialisation has to stand in a namespace that encloses the template, hence the break in the
// unnamed one. It also has to come before the first conversion of a Sample.
template <>
struct JsonConverter<Stamp> {
    // Kept in minutes but written in seconds: 2 minutes become 120. Reading divides whole numbers,
    // so 119 would give 1.
    static Json Write(const Stamp& stamp) { return stamp.minutes * 60; }
    static void Read(const Json& json, Stamp& stamp) { stamp.minutes = json.AsInt() / 60; }
};

namespace {

static_assert(kRecordName<Sample> == "Sample");

// The id is 2^53 + 1, which a double cannot hold, so it shows that integers are not read through
// one. The keys 9 and 2 stay in the order given, 1.0 keeps its fraction, and an empty list stays
// distinct from an absent one.
TEST(Record, EveryKindOfMemberRoundTripsExactly) {
    const std::string text =
        R"({"id":9007199254740993,"on":false,"ratio":0.3,"tier":0,"name":"xe buýt\n","absent":[],"rows":[{"id":2}],)"
        R"("pair":[1,255],"seen":[3,4],"byLevel":{"9":"a","2":"b"},"extra":{"z":[1.0,null],"a":{}},"stamp":120})";
    EXPECT_EQ(ToJson(FromJson<Sample>(text)), text);
    EXPECT_EQ(ToJson(FromJson<Sample>(ToJson(FromJson<Sample>(text), JsonLayout::Indented))), text);
}

TEST(Record, MissingNullAndUnknownKeysKeepWhatWasThere) {
    Sample sample{.name = "van", .absent = {{1}}};
    // A null leaves a plain member as it was but empties an optional. A number in quotes is
    // accepted for an integer.
    Populate(R"({"id":"12","name":null,"absent":null,"later":1})", sample);
    EXPECT_EQ(sample.id, 12);
    EXPECT_EQ(sample.name, "van");
    EXPECT_EQ(sample.ratio, 0.1f);
    EXPECT_FALSE(sample.absent);
}

TEST(Record, BadInputIsRefusedWithItsPlace) {
    // 256 is one too many for a byte, and the key "x" cannot become the map's int. The 100,000
    // brackets must end in a JsonError about depth.
    const std::pair<std::string, std::string> cases[] = {
        {"", "malformed"},
        {"{} x", "malformed"},
        {"[]", "Sample: expected an object"},
        {R"({"rows":[{"id":1.5}]})", "Sample: rows: id: expected an integer, found 1.5"},
        {R"({"pair":[256]})", "pair: 256 is out of range"},
        {R"({"byLevel":{"x":""}})", "byLevel: expected an integer"},
        {std::string(100'000, '['), "nested deeper"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { FromJson<Sample>(c.first); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(c.second)));
}

TEST(Json, WritingNeverFailsAndIndentsToADepth) {
    // A byte that is not valid UTF-8 becomes the replacement character, and NaN becomes null, as
    // JSON has no such number.
    EXPECT_EQ(Json::Array({"a\xFF", std::nan("")}).Dump(), "[\"a\uFFFD\",null]");
    // Only the first level is broken into lines, so the inner array stays on one.
    EXPECT_EQ(Json::Object({{"a", Json::Array({1, 2})}}).DumpIndenting(1), "{\n  \"a\": [1,2]\n}");
}

TEST(Json, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":{"a":2,"a":3},"a":[4]})").Dump(), R"({"a":[4],"b":{"a":3}})");
}

TEST(Json, ATextPastALimitIsRefusedAndOneAtItReads) {
    // A null fault below marks a text that sits exactly at a limit and must be read. The repeated
    // "a" counts once, so that object has 2 members. Keys obey the text limit as well as values.
    // The last array has 20 ones, 19 commas and 2 brackets, 41 bytes, and is refused for its size
    // before its items are counted.
    const JsonLimits limits{.depth = 3, .bytes = 40, .members = 2, .items = 3, .text = 4};
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":{"b":[]}})", nullptr},
        {R"({"a":{"b":[[]]}})", "nested deeper than 3"},
        {R"([{"a":1,"b":2,"a":3},[1,2,3]])", nullptr},
        {R"({"a":1,"b":2,"c":3})", "more than 2 members"},
        {R"([1,2,3,4])", "more than 3 items"},
        {R"(["abcd",{"abcd":"x"}])", nullptr},
        {R"(["abcde"])", "5 bytes is longer than 4"},
        {R"({"abcde":1})", "5 bytes is longer than 4"},
        {R"([1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1])", "41 bytes is longer than 40"},
    };
    for (const auto& [text, fault] : cases) {
        if (!fault) {
            EXPECT_NO_THROW(Json::Parse(text, limits)) << text;
        } else {
            EXPECT_THAT([&] { Json::Parse(text, limits); },
                        testing::ThrowsMessage<JsonError>(testing::HasSubstr(fault)))
                << text;
        }
    }
}

TEST(Record, AMapOfLinearLookUpsReadsKeysThatMeanTheSameAsItsOwnLookUpsWould) {
    // "9" and "09" are different JSON keys but the same int, so "c" replaces "a" in the first
    // place. The second "2" likewise replaces "b" with "e".
    const auto byLevel = FromJson<Sample>(R"({"byLevel":{"9":"a","2":"b","09":"c","7":"d","2":"e"}})").byLevel;
    EXPECT_EQ(byLevel.Keys(), (std::vector<int>{9, 2, 7}));
    EXPECT_EQ(byLevel.Values(), (std::vector<std::string>{"c", "e", "d"}));
}

}  // namespace
}  // namespace lanehop
