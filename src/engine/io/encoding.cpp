/*
 * Packs and unpacks gzip streams and translates bytes to and from Base64 text, all in memory. Both
 * gzip directions share one loop, which calls zlib until the stream ends and collects the output
 * chunk by chunk. Base64 works by bit shifts alone: encoding takes up to three bytes at a time,
 * decoding gathers 6 bits per digit and gives out a byte whenever 8 are ready.
 */
#include "engine/io/encoding.h"

#include <algorithm>
#include <cstdint>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace lanehop {
namespace {

// Adding 16 makes zlib write, and demand, a gzip header and trailer instead of its own wrapper.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Feeds `input` through `step` to the end of the stream; nothing on an error or too long an output.
std::optional<std::string> Pump(z_stream& stream, std::string_view input, std::size_t maxBytes, auto step) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        char chunk[16 * 1024];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        // Truncated input ends here: with nothing left to read, inflate makes no progress and
        // returns Z_BUF_ERROR, so the loop cannot spin.
        status = step();
        output.append(chunk, sizeof chunk - stream.avail_out);
        if ((status != Z_OK && status != Z_STREAM_END) || output.size() > maxBytes) return std::nullopt;
    }
    return output;
}

}  // namespace

std::string Gzip::Compress(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY))
        throw std::bad_alloc();
    auto packed = Pump(stream, bytes, SIZE_MAX, [&] { return deflate(&stream, Z_FINISH); });
    deflateEnd(&stream);
    return std::move(packed).value();
}

std::optional<std::string> Gzip::Decompress(std::string_view packed, std::size_t maxBytes) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits)) throw std::bad_alloc();
    auto bytes = Pump(stream, packed, maxBytes, [&] { return inflate(&stream, Z_NO_FLUSH); });
    inflateEnd(&stream);
    return bytes;
}

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < count; ++i) group |= static_cast<std::uint8_t>(bytes[at + i]) << (16 - 8 * i);
        // One more digit than there are bytes carries data, the rest is padding: "M" (0x4D) makes
        // the group 0x4D0000, whose first digits are 19 and 16, giving "TQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= count ? kAlphabet[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string bytes;
    std::uint32_t pending = 0;
    std::size_t pendingBits = 0, digits = 0, padding = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const std::size_t digit = kAlphabet.find(c);
        if (digit == kAlphabet.npos || padding > 0) return std::nullopt;
        ++digits;
        pending = pending << 6 | digit;
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            // The cast keeps the low 8 bits, so older bits still in `pending` do no harm: for
            // "TQ", 19 << 6 | 16 is 1232, and 1232 >> 4 is 77, "M".
            bytes += static_cast<char>(pending >> pendingBits);
        }
    }
    if (padding > 2 || (digits + padding) % 4 != 0) return std::nullopt;
    return bytes;
}

}  // namespace lanehop
