#include "engine/io/wal_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace lanehop {
namespace {

constexpr std::uint32_t kMagic = 0x377f0682;  // the low bit says in which byte order the checksums read the words
constexpr std::size_t kHeaderBytes = 32, kFrameHeaderBytes = 24;
constexpr std::size_t kIndexHeaderBytes = 48;  // the index file starts with two copies of its header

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
    /// Carries on from the sum a frame header holds at `at`.
    Checksum From(std::string_view bytes, std::size_t at) const {
        return {BigEndian(bytes, at), BigEndian(bytes, at + 4), bigEndian};
    }
};

/// The index's header, where the index is whole. Its words are in the machine's own byte order.
std::optional<std::string_view> IndexHeader(std::string_view index) {
    if (index.size() < 2 * kIndexHeaderBytes) return std::nullopt;
    const std::string_view header = index.substr(0, kIndexHeaderBytes);
    if (header != index.substr(kIndexHeaderBytes, kIndexHeaderBytes) || header[12] != 1) return std::nullopt;
    return header;
}

std::uint32_t FramesOf(std::string_view indexHeader) {
    std::uint32_t frames = 0;
    std::memcpy(&frames, indexHeader.data() + 16, sizeof frames);
    return frames;
}

/// How many frames of the round with these salts the index counts as written, where the index is whole and of
/// that round.
std::optional<std::uint32_t> FramesInIndex(std::string_view index, std::string_view salts) {
    const auto header = IndexHeader(index);
    if (!header || header->substr(32, 8) != salts) return std::nullopt;
    return FramesOf(*header);
}

bool IsPageSize(std::uint32_t bytes) { return bytes >= 512 && bytes <= 65536 && !(bytes & (bytes - 1)); }

/// Whether the frame at `at` checks: it carries these salts and the running sum from `running` over itself.
bool FrameChecks(std::string_view log, std::size_t at, std::uint32_t pageBytes, Checksum running,
                 std::string_view salts) {
    if (log.substr(at + 8, 8) != salts) return false;
    running.Add(log.substr(at, 8));
    running.Add(log.substr(at + kFrameHeaderBytes, pageBytes));
    return running.Matches(log, at + 16);
}

/// For a log whose header is bad, so that SQLite reads none of it: whether saves were lost with it. A whole index
/// says whether it counted frames as written. Without one, a file that begins as a log was one, cut or damaged; and
/// a frame that checks against the one before it, in either byte order and at any page size, shows a log whose
/// header alone is gone. Any other file was never a log of this store, and nothing was lost with it.
bool LostWithItsHeader(std::string_view log, std::string_view index) {
    if (const auto header = IndexHeader(index)) return FramesOf(*header) > 0;
    if (log.size() >= 4 && (BigEndian(log, 0) & ~1u) == kMagic) return true;
    for (const bool bigEndian : {false, true}) {
        for (std::uint32_t pageBytes = 512; pageBytes <= 65536; pageBytes *= 2) {
            const std::size_t frameBytes = kFrameHeaderBytes + pageBytes;
            // The first frame goes on from the sum and salts in the header, and each later one from the frame before.
            for (std::size_t at = kHeaderBytes, before = 0; at + frameBytes <= log.size();
                 before = at, at += frameBytes) {
                const std::size_t from = before == 0 ? 24 : before + 16, salts = before == 0 ? 16 : before + 8;
                const Checksum running{BigEndian(log, from), BigEndian(log, from + 4), bigEndian};
                if (FrameChecks(log, at, pageBytes, running, log.substr(salts, 8))) return true;
            }
        }
    }
    return false;
}

/// The running sum after the header, where the header is whole; with the page size it gives.
std::optional<std::pair<Checksum, std::uint32_t>> WholeHeader(std::string_view log) {
    const std::uint32_t pageBytes = log.size() < kHeaderBytes ? 0 : BigEndian(log, 8);
    Checksum sum{.bigEndian = log.size() >= 4 && (BigEndian(log, 0) & 1) != 0};
    sum.Add(log.substr(0, std::min<std::size_t>(log.size(), 24)));
    if (log.size() < kHeaderBytes || (BigEndian(log, 0) & ~1u) != kMagic || !sum.Matches(log, 24) ||
        !IsPageSize(pageBytes))
        return std::nullopt;
    return std::pair(sum, pageBytes);
}

}  // namespace

SavedPages PagesSavedIn(std::string_view log) {
    const auto header = WholeHeader(log);
    if (!header) return {};
    auto [sum, pageBytes] = *header;
    const std::size_t frameBytes = kFrameHeaderBytes + pageBytes;
    const std::string_view salts = log.substr(16, 8);
    SavedPages saved{.pageBytes = pageBytes};
    std::map<std::uint32_t, std::string_view> unsaved;  // since the last frame that ends a save
    for (std::size_t at = kHeaderBytes; at + frameBytes <= log.size() && FrameChecks(log, at, pageBytes, sum, salts);
         at += frameBytes) {
        sum = sum.From(log, at + 16);
        unsaved[BigEndian(log, at)] = log.substr(at + kFrameHeaderBytes, pageBytes);
        if (BigEndian(log, at + 4) == 0) continue;
        for (const auto& [number, page] : unsaved) saved.pages[number] = page;
        unsaved.clear();
    }
    return saved;
}

bool IsWalDamaged(std::string_view log, std::string_view index) {
    if (log.empty()) return false;
    const auto header = WholeHeader(log);
    if (!header) return LostWithItsHeader(log, index);
    auto [sum, pageBytes] = *header;

    const std::size_t frameBytes = kFrameHeaderBytes + pageBytes;
    const std::string_view salts = log.substr(16, 8);

    // The frames SQLite will read: those of this round that check, one after the other.
    std::size_t at = kHeaderBytes;
    std::uint32_t goodFrames = 0;
    for (; at + frameBytes <= log.size() && FrameChecks(log, at, pageBytes, sum, salts); at += frameBytes, ++goodFrames)
        sum = sum.From(log, at + 16);

    if (const auto written = FramesInIndex(index, salts)) return *written > goodFrames;
    // Without an index, a later frame of this round that ends a save and checks against the one before it shows
    // that saves were lost. Each frame header holds the running sum, so a frame can be checked on its own.
    for (at += frameBytes; at + frameBytes <= log.size(); at += frameBytes) {
        const bool endsASave = BigEndian(log, at + 4) != 0;
        if (endsASave && FrameChecks(log, at, pageBytes, sum.From(log, at - frameBytes + 16), salts)) return true;
    }
    return false;
}

}  // namespace lanehop
