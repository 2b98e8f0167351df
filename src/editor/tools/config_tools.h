// Turns the text of a data-sheet cell, with its column's type name, into a typed value or array.
//
//     ConfigTools::SourceValue2Object("int[]", "1,2,3")  // an array of three ints
//     ConfigTools::SourceValue2Object("bool", "no")      // true: only "0" and the spellings of false are false
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lanehop::ConfigTools {

/// The element types of a column. The obscured kinds of the sheets read as the plain ones.
enum class SheetType { String, Int, UInt, Short, UShort, Long, ULong, Byte, SByte, Float, Double, Bool };

using SheetValue = std::variant<std::string, std::int32_t, std::uint32_t, std::int16_t, std::uint16_t, std::int64_t,
                                std::uint64_t, std::uint8_t, std::int8_t, float, double, bool>;

struct SheetArray {
    SheetType elementType;
    std::vector<SheetValue> items;  // each of elementType
    friend bool operator==(const SheetArray&, const SheetArray&) = default;
};

using SheetObject = std::variant<SheetValue, SheetArray>;

/// A number that does not read as its type, or lies outside it.
struct ConversionError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

/// The element type of a base type name; none for a name outside the table.
std::optional<SheetType> SourceBaseType2Type(std::string_view sourceBaseType);
/// By the table; a name outside it gives the text itself. Numbers read in the invariant form ("1.5"), blanks around
/// them allowed. Throws ConversionError.
SheetValue SourceValue2BaseObject(std::string_view sourceBaseType, std::string_view sourceValue);
/// Whether the name holds "["; `sourceBaseType` is then the part before the last "[", otherwise the whole name.
bool IsArrayType(std::string_view sourceType, std::string& sourceBaseType);
/// An array for an array type (none where SourceValue2ArrayObject gives none), otherwise the base value. Throws
/// ConversionError.
std::optional<SheetObject> SourceValue2Object(std::string_view sourceType, std::string_view sourceValue);
/// The pieces between commas, each converted; none for "" or "0", or for a base type outside the table.
/// Throws ConversionError.
std::optional<SheetArray> SourceValue2ArrayObject(std::string_view sourceValue, std::string_view sourceBaseType);

}  // namespace lanehop::ConfigTools
