// Reading what comes from outside. Everything here throws on what it cannot accept, and whoever took the message in
// logs it and drops it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lanehop::backend {

using Json = nlohmann::ordered_json;

/// Throws std::invalid_argument with the complaint unless the condition holds.
void Require(bool condition, const char* complaint);

/// Refuses a text that is nested too deeply, or has too many members, to be one of ours.
Json Parse(std::string_view text);
/// Bytes that are not UTF-8 are replaced.
std::string Dump(const Json& value);

/// A member that must be a whole number of 32 bits.
int IntOf(const Json& object, const char* key);
/// A member that must be a text, or else null or missing, which give the empty text.
std::string TextOf(const Json& object, const char* key);

std::string ReadFile(const std::filesystem::path& file);

}  // namespace lanehop::backend
