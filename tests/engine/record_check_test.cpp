/*
 * Checks that JSON read into a described struct obeys a table of rules, and that the first broken
 * one is reported with the path to its field. Fault turns the outcome into text, empty when the
 * record passes, so the tests are tables of input and expected message. Numbers may not be
 * negative unless a rule allows it, and a field may be left out unless a rule requires it.
 */
#include "engine/io/record_check.h"

#include <gmock/gmock.h>

#include "engine/base/ordered_map.h"

namespace lanehop {
namespace {

struct Base {
    int sequence = 0;
    std::int64_t endTime = 0;
};
// Only members listed here are visible to the reader and the rules, so a new field has to be added
// to the struct and to this list.
BOOST_DESCRIBE_STRUCT(Base, (), (sequence, endTime))

struct Prize {
    int amount = 0;
    double share = 0;
};
BOOST_DESCRIBE_STRUCT(Prize, (), (amount, share))

struct Progress : Base {
    int level = 1;
    int streak = 0;
    bool done = false;
    std::string name;
    OrderedMap<std::string, int> stock;
    std::vector<Prize> prizes;
    std::optional<Prize> bonus;
    Json extra;
};
// Base is named as a base so that its members are read too, and so that its rules hold here.
BOOST_DESCRIBE_STRUCT(Progress, (Base), (level, streak, done, name, stock, prizes, bonus, extra))

constexpr std::string_view kStockKeys[] = {"Sort", "Slot"};
// Rules find their record and field by name, so renaming either means changing the table as well.
// A field may have several rules: level is required and must lie between 1 and 9999.
constexpr FieldRule kRules[] = {
    {"Base", "endTime", FieldRule::Required},  // a base's rule holds for whatever is built on it
    {"Progress", "level", FieldRule::Required},
    {"Progress", "level", FieldRule::AtLeast, 1},
    {"Progress", "level", FieldRule::AtMost, 9999},
    {"Progress", "streak", FieldRule::AnySign},
    {"Progress", "stock", FieldRule::KeysFrom, 0, kStockKeys},
    {"Progress", "name", FieldRule::Longest, 4},
};

// Only a JsonError becomes text. Any other exception leaves the function and fails the test.
std::string Fault(std::string_view text) {
    try {
        FromCheckedJson<Progress>(Json::Parse(text), RecordRules(kRules));
        return "";
    } catch (const JsonError& error) {
        return error.what();
    }
}

}  // namespace

TEST(RecordCheck, ARecordWithinItsRulesPasses) {
    // The first record holds just the two required fields. The second has a negative streak, which
    // AnySign allows, and a negative number within extra, which is free JSON without rules.
    for (const char* text : {
             R"({"endTime": 0, "level": 1})",
             R"({"endTime": 9, "level": 5, "streak": -3, "done": true, "name": "x", "stock": {"Sort": 2, "Slot": 0},
                 "prizes": [{"amount": 4, "share": 0.5}], "bonus": null, "extra": {"anything": -1}})",
         })
        EXPECT_EQ(Fault(text), "") << text;
}

TEST(RecordCheck, ABrokenRuleIsNamedWithItsPlace) {
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {R"({"level": 3})", "Progress: endTime: is missing"},
        {R"({"endTime": 1})", "Progress: level: is missing"},
        {R"({"endTime": 1, "level": null})", "Progress: level: is missing"},
        {R"({"endTime": 1, "level": 0})", "Progress: level: 0 is below 1"},
        {R"({"endTime": 1, "level": 10000})", "Progress: level: 10000 is above 9999"},
        {R"({"endTime": 1, "level": "9"})", "Progress: level: expected a number, found \"9\""},
        {R"({"endTime": -1, "level": 2})", "Progress: endTime: -1 is below 0"},
        {R"({"endTime": 1, "level": 2, "sequence": -5})", "Progress: sequence: -5 is below 0"},
        {R"({"endTime": 1, "level": 2, "done": 1})", "Progress: done: expected true or false, found 1"},
        {R"({"endTime": 1, "level": 2, "name": 5})", "Progress: name: expected a string, found 5"},
        {R"({"endTime": 1, "level": 2, "name": "abcde"})", "Progress: name: 5 bytes is longer than 4"},
        {R"({"endTime": 1, "level": 2, "stock": {"Nope": 1}})", "Progress: stock: \"Nope\" is not a known key"},
        {R"({"endTime": 1, "level": 2, "stock": {"Sort": -7}})", "Progress: stock: Sort: -7 is below 0"},
        {R"({"endTime": 1, "level": 2, "prizes": [{"amount": -1}]})", "Progress: prizes: amount: -1 is below 0"},
        {R"({"endTime": 1, "level": 2, "bonus": {"share": 1e308}})", "Progress: bonus: share: 1e+308 is out of range"},
        {R"({"endTime": 1, "level": 2, "bonus": {"share": -0.5}})", "Progress: bonus: share: -0.5 is below 0"},
        {R"([1])", "expected an object, found [1]"},
    };
    // The path goes through nested records and map keys but has no index for list items, and null
    // counts as missing. The limit on name is in bytes. sequence and the share of a prize have no
    // rule of their own, so their refusals come from the ban on negative numbers.
    for (const auto& c : cases) EXPECT_EQ(Fault(c.text), c.fault) << c.text;
}

TEST(RecordCheck, ReadingStillRefusesWhatDoesNotFit) {
    // 2147483648 is one more than a 32-bit int holds, so the message is about the type's range and
    // not about the rule's 9999.
    EXPECT_THAT(Fault(R"({"endTime": 1, "level": 2147483648})"), testing::HasSubstr("out of range"));
    EXPECT_THAT(Fault(R"({"endTime": 1, "level": 1e308})"), testing::HasSubstr("level"));
}

}  // namespace lanehop
