#include "engine/io/wal_check.h"

#include <cstdint>

namespace lanehop {
namespace {

constexpr std::uint32_t kMagic = 0x377f0682;  // the low bit says in which byte order the checksums read the words
constexpr std::size_t kHeaderBytes = 32, kFrameHeaderBytes = 24;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
    return word;
}

struct Checksum {
    std::uint32_t first = 0, second = 0;
    bool bigEndian = false;

    void Add(std::string_view bytes) {
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            first += Word(bytes, at) + second;
            second += Word(bytes, at + 4) + first;
        }
    }
    std::uint32_t Word(std::string_view bytes, std::size_t at) const {
        const std::uint32_t word = BigEndian(bytes, at);
        return bigEndian ? word : __builtin_bswap32(word);
    }
    bool Matches(std::string_view bytes, std::size_t at) const {
        return BigEndian(bytes, at) == first && BigEndian(bytes, at + 4) == second;
    }
};

}  // namespace

bool IsWalDamaged(std::string_view log) {
    if (log.empty()) return false;
    if (log.size() < kHeaderBytes || (BigEndian(log, 0) & ~1u) != kMagic) return true;
    Checksum sum{.bigEndian = (BigEndian(log, 0) & 1) != 0};
    sum.Add(log.substr(0, 24));
    if (!sum.Matches(log, 24)) return true;

    const std::uint32_t pageBytes = BigEndian(log, 8);
    if (pageBytes < 512 || pageBytes > 65536 || (pageBytes & (pageBytes - 1))) return true;
    const std::string_view salts = log.substr(16, 8);
    bool broken = false;
    for (std::size_t at = kHeaderBytes; at + kFrameHeaderBytes + pageBytes <= log.size();
         at += kFrameHeaderBytes + pageBytes) {
        const bool current = log.substr(at + 8, 8) == salts;
        if (!current) {
            broken = true;  // an older round's frames from here on, unless one of this round follows
            continue;
        }
        if (broken) return true;
        sum.Add(log.substr(at, 8));
        sum.Add(log.substr(at + kFrameHeaderBytes, pageBytes));
        if (!sum.Matches(log, at + 16)) return true;
    }
    return false;
}

}  // namespace lanehop
