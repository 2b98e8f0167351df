/*
 * Checks how the text of a sheet cell becomes a typed value, chosen by the type name of its
 * column. Single cells go through SourceValue2BaseObject; SourceValue2Object also accepts array
 * types, which it splits into items of the base type. Text that does not fit its type throws
 * ConversionError, while an array cell that holds nothing gives an empty optional.
 */
#include "editor/tools/config_tools.h"

#include <gtest/gtest.h>

namespace lanehop {
namespace {

using namespace ConfigTools;

TEST(ConfigTools, CellsBecomeValuesOfTheirColumnsType) {
    const struct {
        std::string_view type, text;
        SheetValue expected;
    } cases[] = {
        {"string", " a b ", std::string(" a b ")},
        {"int", "-42", std::int32_t{-42}},
        {"int", " 7 ", std::int32_t{7}},
        {"int", "+7", std::int32_t{7}},
        {"uint", "4000000000", std::uint32_t{4000000000u}},
        {"short", "-300", std::int16_t{-300}},
        {"ushort", "65535", std::uint16_t{65535}},
        {"long", "9007199254740993", std::int64_t{9007199254740993}},
        {"ulong", "18446744073709551615", std::uint64_t{18446744073709551615u}},
        {"byte", "255", std::uint8_t{255}},
        {"sbyte", "-128", std::int8_t{-128}},
        {"float", "1.5", 1.5f},
        {"double", "-0.25", -0.25},
        {"ObscuredInt", "3", std::int32_t{3}},
        {"ObscuredLong", "3", std::int64_t{3}},
        {"ObscuredFloat", "0.5", 0.5f},
        {"ObscuredDouble", "2", 2.0},
        {"bool", "0", false},
        {"bool", "false", false},
        {"bool", "False", false},
        {"bool", "FALSE", false},
        {"bool", "no", true},
        {"bool", "", true},
        {"Vector3", "1,2", std::string("1,2")},
    };
    // Numbers may have blanks around them, but strings keep theirs. 9007199254740993 is 2^53 + 1,
    // which a detour through double would round. Only "0" and the spellings of "false" make a bool
    // false, so even an empty cell is true, and an unknown type keeps its text.
    for (const auto& c : cases)
        EXPECT_EQ(SourceValue2BaseObject(c.type, c.text), c.expected) << c.type << " " << c.text;

    for (const auto& [type, text] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"int", "1.5"}, {"int", "x"}, {"int", ""}, {"byte", "256"}, {"uint", "-1"}, {"float", "1,5"}})
        EXPECT_THROW(SourceValue2BaseObject(type, text), ConversionError) << type << " " << text;
}

TEST(ConfigTools, ArrayColumnsSplitAtCommas) {
    std::string base;
    // One trailing "[]" is taken off per call, and base is written even when the answer is false.
    EXPECT_TRUE(IsArrayType("int[]", base));
    EXPECT_EQ(base, "int");
    EXPECT_TRUE(IsArrayType("float[][]", base));
    EXPECT_EQ(base, "float[]");
    EXPECT_FALSE(IsArrayType("string", base));
    EXPECT_EQ(base, "string");

    const std::optional<SheetObject> ints = SourceValue2Object("int[]", "1,2,3");
    ASSERT_TRUE(ints && std::holds_alternative<SheetArray>(*ints));
    const SheetArray& array = std::get<SheetArray>(*ints);
    EXPECT_EQ(array.elementType, SheetType::Int);
    EXPECT_EQ(array.items, (std::vector<SheetValue>{std::int32_t{1}, std::int32_t{2}, std::int32_t{3}}));

    // The text comes first here and the type second, the reverse of SourceValue2Object. An empty
    // piece between commas stays as an empty item.
    const std::optional<SheetArray> texts = SourceValue2ArrayObject("a,,b", "string");
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->items, (std::vector<SheetValue>{std::string("a"), std::string(), std::string("b")}));

    // A lone "0" in an array column means no array, not an array with one zero. In a plain column,
    // as in the last check, it is the number 0.
    EXPECT_FALSE(SourceValue2Object("int[]", "0"));
    EXPECT_FALSE(SourceValue2Object("int[]", ""));
    EXPECT_FALSE(SourceValue2ArrayObject("1,2", "Vector3"));  // no element type
    EXPECT_THROW(SourceValue2Object("int[]", "1,x"), ConversionError);
    EXPECT_EQ(SourceValue2Object("double", "0"), SheetObject(SheetValue(0.0)));
}

}  // namespace
}  // namespace lanehop
