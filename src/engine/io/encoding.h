// Gzip and Base64, over strings of bytes. The decoders take outside input and give nothing for a malformed one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lanehop {

namespace Gzip {

/// The header's time stamp is zero, so equal input gives equal output.
std::string Compress(std::string_view bytes);
/// Also gives nothing when the result would be longer than `maxBytes`.
std::optional<std::string> Decompress(std::string_view packed, std::size_t maxBytes = 64 << 20);

}  // namespace Gzip

namespace Base64 {

/// The standard alphabet, padded, on one line.
std::string Encode(std::string_view bytes);
/// White space is skipped.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Base64

}  // namespace lanehop
