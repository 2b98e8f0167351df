// A whole file as the JSON of one value.
#pragma once

#include <concepts>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/io/record.h"

namespace lanehop {

namespace JSON {

/// Makes the folder and replaces the file with the text. Throws when the path names no folder, or writing fails.
void Write(const std::filesystem::path& path, std::string_view text);

/// The same with the value's compact JSON.
template <class T>
    requires(!std::convertible_to<T, std::string_view>)
void Write(const std::filesystem::path& path, const T& data) {
    Write(path, ToJson(data));
}

/// Null when there is no such file. Throws when it cannot be read or parsed.
Json ReadValue(const std::filesystem::path& path);

/// Nothing when there is no such file, or it holds null.
template <class T>
std::optional<T> Read(const std::filesystem::path& path) {
    return FromJsonValue<std::optional<T>>(ReadValue(path));
}

/// Appends to the list in the file, or starts one, and writes it indented. A file that holds null is left alone.
template <class List>
void Overwrite(const std::filesystem::path& path, const List& newData) {
    std::optional<List> list = std::filesystem::exists(path) ? Read<List>(path) : List{};
    if (!list) return;
    list->insert(list->end(), newData.begin(), newData.end());
    Write(path, ToJson(*list, JsonLayout::Indented));
}

}  // namespace JSON

namespace CustomIndentingJsonTextWriter {

/// Containers deeper than `maxIndentDepth` each stand on one line; without it, everything is indented.
template <class T>
std::string SerializeWithCustomIndenting(const T& value, std::optional<int> maxIndentDepth) {
    return maxIndentDepth ? ToJsonValue(value).DumpIndenting(*maxIndentDepth) : ToJson(value, JsonLayout::Indented);
}

}  // namespace CustomIndentingJsonTextWriter

}  // namespace lanehop
