// Reading what comes from outside. Everything here throws on what it cannot accept, and whoever took the message in
// logs it and drops it.
#pragma once

#include <filesystem>
#include <memory>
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

/// The bytes of the A/B answer's file, many times those of a real one.
inline constexpr std::size_t kLongestAbFile = 1 << 20;

/// The JSON value that the file holds, as Parse takes it, parsed again only once its bytes have changed: a large file
/// then costs one parse, not one at every request. Throws std::runtime_error, naming the file, for one that cannot be
/// read, is longer than `longest` bytes or holds no value that Parse takes. Safe on any thread.
std::shared_ptr<const Json> ReadJsonFile(const std::filesystem::path& file, std::size_t longest);

}  // namespace lanehop::backend
