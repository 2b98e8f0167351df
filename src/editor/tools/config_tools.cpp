/*
 * Converts cell text to typed values by looking the column's type name up in a table and reading
 * the text as the type found there. SourceValue2Object is the way in for a whole cell: it splits
 * off the array bracket, then sends the text either straight to the base conversion or to the
 * array reader, which converts piece by piece through the same function. A bad number leaves as an
 * exception, while an absent array is an empty optional.
 */
#include "editor/tools/config_tools.h"

#include <charconv>
#include <limits>

#include <fmt/format.h>

namespace lanehop::ConfigTools {
namespace {

struct TypeName {
    std::string_view name;
    SheetType type;
};

// Names match exactly, case included. The Obscured names share a SheetType with the plain ones,
// but an error message still shows the name the sheet used.
constexpr TypeName kTypeNames[] = {
    {"string", SheetType::String},         {"int", SheetType::Int},           {"uint", SheetType::UInt},
    {"short", SheetType::Short},           {"ushort", SheetType::UShort},     {"long", SheetType::Long},
    {"ulong", SheetType::ULong},           {"byte", SheetType::Byte},         {"sbyte", SheetType::SByte},
    {"float", SheetType::Float},           {"double", SheetType::Double},     {"bool", SheetType::Bool},
    {"ObscuredInt", SheetType::Int},       {"ObscuredLong", SheetType::Long}, {"ObscuredFloat", SheetType::Float},
    {"ObscuredDouble", SheetType::Double},
};

// Compared with the text as it stands, blanks included, so " 0" and an empty cell both read as
// true.
constexpr std::string_view kFalse[] = {"0", "false", "False", "FALSE"};

std::string_view Trimmed(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == text.npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

template <class Number>
Number Parse(std::string_view text, std::string_view typeName) {
    // " +12 " is cut to "12", while "+-5" keeps its plus and is refused.
    std::string_view digits = Trimmed(text);
    // A leading plus reads as the number, as the sheets' own number parse has it; from_chars knows only minus.
    if (digits.starts_with('+') && digits.size() > 1 && digits[1] != '-') digits.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up, so "12x" fails, as do 300 for a byte and -1 for an unsigned
    // type.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        throw ConversionError(fmt::format("\"{}\" is no {}", text, typeName));
    return value;
}

}  // namespace

std::optional<SheetType> SourceBaseType2Type(std::string_view sourceBaseType) {
    for (const TypeName& entry : kTypeNames)
        if (entry.name == sourceBaseType) return entry.type;
    return std::nullopt;
}

SheetValue SourceValue2BaseObject(std::string_view sourceBaseType, std::string_view sourceValue) {
    const std::optional<SheetType> type = SourceBaseType2Type(sourceBaseType);
    if (!type) return std::string(sourceValue);
    switch (*type) {
        case SheetType::String: return std::string(sourceValue);
        case SheetType::Int: return Parse<std::int32_t>(sourceValue, sourceBaseType);
        case SheetType::UInt: return Parse<std::uint32_t>(sourceValue, sourceBaseType);
        case SheetType::Short: return Parse<std::int16_t>(sourceValue, sourceBaseType);
        case SheetType::UShort: return Parse<std::uint16_t>(sourceValue, sourceBaseType);
        case SheetType::Long: return Parse<std::int64_t>(sourceValue, sourceBaseType);
        case SheetType::ULong: return Parse<std::uint64_t>(sourceValue, sourceBaseType);
        case SheetType::Byte: return Parse<std::uint8_t>(sourceValue, sourceBaseType);
        case SheetType::SByte: return Parse<std::int8_t>(sourceValue, sourceBaseType);
        case SheetType::Float: return Parse<float>(sourceValue, sourceBaseType);
        case SheetType::Double: return Parse<double>(sourceValue, sourceBaseType);
        case SheetType::Bool: return std::ranges::find(kFalse, sourceValue) == std::end(kFalse);
    }
    return std::string(sourceValue);
}

bool IsArrayType(std::string_view sourceType, std::string& sourceBaseType) {
    const std::size_t bracket = sourceType.rfind('[');
    // Without a bracket the position is npos, and substr then gives the whole name. "int[][]"
    // gives "int[]", which the table does not hold, so such a column yields no array.
    sourceBaseType = sourceType.substr(0, bracket);
    return bracket != sourceType.npos;
}

std::optional<SheetObject> SourceValue2Object(std::string_view sourceType, std::string_view sourceValue) {
    std::string base;
    if (!IsArrayType(sourceType, base)) return SourceValue2BaseObject(sourceType, sourceValue);
    if (std::optional<SheetArray> array = SourceValue2ArrayObject(sourceValue, base)) return *std::move(array);
    return std::nullopt;
}

std::optional<SheetArray> SourceValue2ArrayObject(std::string_view sourceValue, std::string_view sourceBaseType) {
    const std::optional<SheetType> type = SourceBaseType2Type(sourceBaseType);
    // A lone "0" means no array, even for int[]; "0,0" is an array of two zeros.
    if (sourceValue.empty() || sourceValue == "0" || !type) return std::nullopt;
    SheetArray array{*type, {}};
    for (std::size_t at = 0;;) {
        const std::size_t comma = sourceValue.find(',', at);
        // For the last piece comma is npos, and substr cuts the oversized length to what is left.
        // "1," ends in an empty piece, which is an empty string for string columns and an error
        // for numbers.
        array.items.push_back(SourceValue2BaseObject(sourceBaseType, sourceValue.substr(at, comma - at)));
        if (comma == sourceValue.npos) break;
        at = comma + 1;
    }
    return array;
}

}  // namespace lanehop::ConfigTools
