#include "engine/io/store_salvage.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/wal_check.h"

namespace lanehop {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHeaderBytes = 100;
constexpr std::uint32_t kPageSizes[] = {4096, 1024, 2048, 8192, 16384, 32768, 65536, 512};  // SQLite's default first

std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The page size the header gives, where it gives a valid one.
std::optional<std::uint32_t> PageBytesOf(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes) return std::nullopt;
    const auto written = static_cast<std::uint32_t>(BigEndian(bytes, 16, 2));
    const std::uint32_t size = written == 1 ? 65536 : written;
    if (size < 512 || size > 65536 || !std::has_single_bit(size)) return std::nullopt;
    return size;
}

/// SQLite's header for a file of pages of that size, with all that SQLite can work out for itself left at zero.
std::string FreshHeader(std::uint32_t pageBytes) {
    std::string header(kHeaderBytes, '\0');
    header.replace(0, 16, std::string_view("SQLite format 3\0", 16));
    header[16] = static_cast<char>(pageBytes >> 8 & 0xff);  // 65536 is written as 1
    header[17] = static_cast<char>(pageBytes >> 16 & 0xff);
    header[18] = header[19] = 1;  // a rollback journal; SQLite still reads a log that lies beside the file
    header[21] = 64;              // the fixed shares of a page that a row may take
    header[22] = 32;
    header[23] = 32;
    header[47] = 4;  // the format of the schema
    header[59] = 1;  // UTF-8
    return header;
}

struct Varint {
    std::uint64_t value = 0;
    std::size_t bytes = 0;
};

/// SQLite's varint: big-endian groups of seven bits, the top bit saying that more follow; a ninth byte is whole.
std::optional<Varint> ReadVarint(std::string_view bytes, std::size_t at) {
    Varint varint;
    while (at + varint.bytes < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[at + varint.bytes++]);
        if (varint.bytes == 9) return Varint{varint.value << 8 | byte, 9};
        varint.value = varint.value << 7 | (byte & 0x7f);
        if (!(byte & 0x80)) return varint;
    }
    return std::nullopt;
}

/// The bytes of a column of that serial type; nothing for types the table never holds (null, blobs, reserved).
std::optional<std::size_t> ColumnBytes(std::uint64_t type) {
    constexpr std::size_t kIntegerBytes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};  // 7 is a double
    if (type >= 1 && type <= 9) return kIntegerBytes[type];
    if (type >= 13 && type % 2 == 1) return (type - 13) / 2;
    return std::nullopt;
}

StoreValue ColumnValue(std::uint64_t type, std::string_view bytes) {
    if (type >= 13) return std::string(bytes);
    if (type == 8 || type == 9) return std::int64_t{type == 9};
    const std::uint64_t raw = BigEndian(bytes, 0, bytes.size());
    if (type == 7) return std::bit_cast<double>(raw);
    const unsigned unused = 64 - 8 * static_cast<unsigned>(bytes.size());
    return static_cast<std::int64_t>(raw << unused) >> unused;  // widens the sign
}

/// A row as SQLite records it: a header of varints (its own size, then each column's serial type), then the columns,
/// here the key's text and the value.
struct Layout {
    std::size_t headerBytes = 0, keyBytes = 0;
    std::uint64_t valueType = 0;

    /// Nothing unless the header at the front of these bytes gives exactly `payloadBytes` in all.
    static std::optional<Layout> Of(std::string_view front, std::uint64_t payloadBytes) {
        const auto header = ReadVarint(front, 0);
        const auto keyType = header ? ReadVarint(front, header->bytes) : std::nullopt;
        const auto valueType = keyType ? ReadVarint(front, header->bytes + keyType->bytes) : std::nullopt;
        if (!valueType || header->value != header->bytes + keyType->bytes + valueType->bytes) return std::nullopt;
        const auto valueBytes = ColumnBytes(valueType->value);
        if (keyType->value < 15 || keyType->value % 2 == 0 || !valueBytes) return std::nullopt;
        const Layout layout{header->value, (keyType->value - 13) / 2, valueType->value};
        if (layout.headerBytes + layout.keyBytes + *valueBytes != payloadBytes) return std::nullopt;
        return layout;
    }

    std::optional<std::pair<std::string, StoreValue>> Row(std::string_view payload) const {
        const std::string_view key = payload.substr(headerBytes, keyBytes);
        // The game's keys are names, and a random byte is unlikely to read as one.
        if (!std::ranges::all_of(key, [](char c) { return c >= ' ' && c <= '~'; })) return std::nullopt;
        return std::pair(std::string(key), ColumnValue(valueType, payload.substr(headerBytes + keyBytes)));
    }
};

/// A store's bytes as SQLite's pages, numbered from 1.
class Pages {
public:
    explicit Pages(std::string_view bytes)
        : bytes_(bytes),
          pageBytes_(PageBytesOf(bytes).value_or(kPageSizes[0])),
          usable_(pageBytes_ - (PageBytesOf(bytes) ? static_cast<unsigned char>(bytes[20]) : 0)),
          count_(bytes.size() / pageBytes_) {}

    std::uint32_t PageBytes() const { return pageBytes_; }

    /// The free list's trunks and the pages they list, as far as the header and the trunks can be followed.
    std::set<std::uint64_t> FreePages() const {
        std::set<std::uint64_t> free;
        if (!PageBytesOf(bytes_)) return free;
        for (std::uint64_t trunk = BigEndian(bytes_, 32, 4); Holds(trunk) && free.insert(trunk).second;) {
            const std::size_t at = Offset(trunk);
            const std::uint64_t listed = std::min<std::uint64_t>(BigEndian(bytes_, at + 4, 4), usable_ / 4 - 2);
            for (std::uint64_t i = 0; i < listed; ++i)
                if (const std::uint64_t page = BigEndian(bytes_, at + 8 + 4 * i, 4); Holds(page)) free.insert(page);
            trunk = BigEndian(bytes_, at, 4);
        }
        return free;
    }

    /// The row of a cell that would begin at that byte: its payload's size, then a record of two columns (the key's
    /// text and the value), all within one page but for the share that spills into a chain of overflow pages.
    std::optional<std::pair<std::string, StoreValue>> RowAt(std::size_t at) const {
        const auto size = ReadVarint(bytes_, at);
        if (!size || size->value < 3 || size->value > bytes_.size()) return std::nullopt;
        const std::size_t start = at + size->bytes, local = LocalBytes(size->value);
        const bool spills = local < size->value;
        const std::size_t end = start + local + (spills ? 4 : 0);
        if (end > bytes_.size() || end > (at / pageBytes_ + 1) * pageBytes_) return std::nullopt;
        // The record's header lies in the page's share, and must fit before any overflow page is read.
        const auto layout = Layout::Of(bytes_.substr(start, local), size->value);
        if (!layout) return std::nullopt;

        std::string payload(bytes_.substr(start, local));
        std::uint64_t next = spills ? BigEndian(bytes_, start + local, 4) : 0;
        for (std::size_t pages = 0; payload.size() < size->value; ++pages) {
            if (!Holds(next) || pages == count_) return std::nullopt;
            const std::size_t take = std::min<std::size_t>(size->value - payload.size(), usable_ - 4);
            payload += bytes_.substr(Offset(next) + 4, take);
            next = BigEndian(bytes_, Offset(next), 4);
        }
        if (next != 0) return std::nullopt;  // a chain ends with the payload
        return layout->Row(payload);
    }

    /// The rows of the table's cells on a page, as its header and cell pointers give them: its live rows alone.
    std::vector<std::pair<std::string, StoreValue>> RowsOnPage(std::uint64_t page) const {
        constexpr unsigned char kLeaf = 10, kInterior = 2;  // of an index tree, which a table without rowids is
        std::vector<std::pair<std::string, StoreValue>> rows;
        if (!Holds(page)) return rows;
        const std::size_t start = Offset(page), header = start + (page == 1 ? kHeaderBytes : 0);
        const auto kind = static_cast<unsigned char>(bytes_[header]);
        if (kind != kLeaf && kind != kInterior) return rows;
        const std::size_t pointers = header + (kind == kLeaf ? 8 : 12), child = kind == kLeaf ? 0 : 4;
        const std::uint64_t cells = BigEndian(bytes_, header + 3, 2);
        for (std::uint64_t i = 0; i < cells && pointers + 2 * i + 2 <= start + pageBytes_; ++i) {
            const std::uint64_t cell = BigEndian(bytes_, pointers + 2 * i, 2);
            if (cell + child >= pageBytes_) continue;
            if (auto row = RowAt(start + cell + child)) rows.push_back(std::move(*row));
        }
        return rows;
    }

private:
    bool Holds(std::uint64_t page) const { return page >= 1 && page <= count_; }
    std::size_t Offset(std::uint64_t page) const { return (page - 1) * pageBytes_; }

    /// The share of a payload that a page of the table holds itself.
    std::size_t LocalBytes(std::uint64_t payload) const {
        const std::uint64_t most = (usable_ - 12) * 64 / 255 - 23, least = (usable_ - 12) * 32 / 255 - 23;
        if (payload <= most) return payload;
        const std::uint64_t local = least + (payload - least) % (usable_ - 4);
        return local <= most ? local : least;
    }

    std::string_view bytes_;
    std::uint32_t pageBytes_, usable_;
    std::size_t count_;
};

/// The header's own page size first, where it gives one.
std::vector<std::uint32_t> PageSizesToTry(std::string_view bytes) {
    std::vector<std::uint32_t> sizes;
    if (const auto own = PageBytesOf(bytes)) sizes.push_back(*own);
    for (const std::uint32_t size : kPageSizes)
        if (std::ranges::find(sizes, size) == sizes.end()) sizes.push_back(size);
    return sizes;
}

using Found = std::map<std::string, std::vector<StoreValue>, std::less<>>;

/// The keys found with one value alone.
StoreValues FoundOnce(Found found) {
    StoreValues rows;
    for (auto& [key, values] : found)
        if (values.size() == 1) rows.emplace(key, std::move(values.front()));
    return rows;
}

}  // namespace

StoreValues ReadWhatSurvives(const fs::path& file, const StoreKeys& known) {
    const std::string bytes = Files::Read(file).value_or("");
    const std::optional<std::string> log = Files::Read(WithSuffix(file, "-wal"));
    const fs::path scratch = WithSuffix(file, ".salvage");
    StoreFile::Reached reached;
    const auto reach = [&](const std::string& copy) {
        RemoveStoreFile(scratch);
        if (!Files::Write(scratch, copy) || (log && !Files::Write(WithSuffix(scratch, "-wal"), *log))) return false;
        try {
            reached = StoreFile(scratch).LoadAround(known);
        } catch (const StoreError&) {
            reached = {};
        }
        return !reached.values.empty();
    };
    if (!reach(bytes) && bytes.size() > kHeaderBytes)
        for (const std::uint32_t size : PageSizesToTry(bytes))
            if (reach(FreshHeader(size) + bytes.substr(kHeaderBytes))) break;
    RemoveStoreFile(scratch);

    if (!reached.whole)
        for (auto& [key, value] : FindRows(bytes)) reached.values.try_emplace(key, std::move(value));
    return std::move(reached.values);
}

StoreValues FindRows(std::string_view bytes) {
    const Pages pages(bytes);
    const std::set<std::uint64_t> free = pages.FreePages();
    Found found;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (free.contains(at / pages.PageBytes() + 1)) {
            at += pages.PageBytes() - at % pages.PageBytes() - 1;
            continue;
        }
        if (auto row = pages.RowAt(at)) {
            std::vector<StoreValue>& values = found[row->first];
            if (std::ranges::find(values, row->second) == values.end()) values.push_back(std::move(row->second));
        }
    }
    return FoundOnce(std::move(found));
}

StoreValues RowsInLog(std::string_view log) {
    const SavedPages saved = PagesSavedIn(log);
    if (saved.pages.empty()) return {};
    // The pages where the store would hold them; a first page that the log lacks gives only the page size.
    std::string image(std::size_t{saved.pages.rbegin()->first} * saved.pageBytes, '\0');
    image.replace(0, kHeaderBytes, FreshHeader(saved.pageBytes));
    for (const auto& [number, page] : saved.pages) image.replace((number - 1) * saved.pageBytes, page.size(), page);
    const Pages pages(image);
    Found found;
    for (const auto& [number, page] : saved.pages)
        for (auto& [key, value] : pages.RowsOnPage(number)) found[key].push_back(std::move(value));
    // A key on two pages moved between saves, and which of its values is the later cannot be told.
    return FoundOnce(std::move(found));
}

}  // namespace lanehop
