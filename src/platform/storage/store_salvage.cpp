/*
 * Reads the store's rows straight from the bytes of the database file and its write-ahead log,
 * without going through SQLite. The bytes are cut into numbered pages, with pages from the log
 * laid over those of the file; every table leaf page is then read on its own, whether or not the
 * table's tree still leads to it. Each cell's payload is joined from its overflow pages and
 * decoded as a key and a value. Whatever does not fit is skipped and reading goes on, so one bad
 * cell or page does not cost the others. The pages are views into the two inputs, which must
 * outlive them.
 */
#include "platform/storage/store_salvage.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>

#include "platform/storage/store_recovery.h"

namespace Platform {

namespace {

// The parts of SQLite's file format that a row of a table needs.
constexpr std::size_t FileHeaderSize = 100;
constexpr std::size_t PageSizeOffset = 16;
constexpr std::size_t ReservedBytesOffset = 20;
constexpr std::uint32_t LargestPageSize = 65536;
constexpr std::uint32_t SmallestPageSize = 512;
constexpr std::uint8_t TableLeafPage = 0x0D;
constexpr std::size_t LeafHeaderSize = 8;
constexpr std::size_t CellCountOffset = 3;
constexpr std::size_t OverflowPointerSize = 4;
constexpr std::size_t LogHeaderSize = 32;
constexpr std::size_t LogPageSizeOffset = 8;
constexpr std::size_t LogFrameHeaderSize = 24;
constexpr std::size_t StoreColumns = 2;
constexpr int LongestVarint = 9;

// Does no bounds check, so callers make sure that `at + width` lies inside `bytes`. A width above
// 4 would lose the high bytes. The bytes 0x10 0x00 give 4096.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A reader over one page's bytes that fails (none) instead of reading past the end.
class Cursor {
public:
    Cursor(std::string_view bytes, std::size_t at) : _bytes(bytes), _at(at) {}

    // Each byte adds seven bits, high ones first, and its top bit says that another follows: 0x81
    // 0x00 gives 1, then 1 * 128 + 0 = 128. A ninth byte adds all its eight bits, which makes 64
    // in total.
    std::optional<std::uint64_t> Varint() {
        std::uint64_t value = 0;
        for (int i = 0; i < LongestVarint; ++i) {
            if (_at >= _bytes.size()) return std::nullopt;
            const auto byte = static_cast<unsigned char>(_bytes[_at++]);
            if (i == LongestVarint - 1) return (value << 8) | byte;
            value = (value << 7) | (byte & 0x7F);
            if ((byte & 0x80) == 0) return value;
        }
        return value;
    }
    std::size_t Position() const { return _at; }

private:
    std::string_view _bytes;
    std::size_t _at;
};

struct Pages {
    std::uint32_t size = 0;
    // The page size less the bytes reserved at the end of each page; the split between local and
    // overflow payload is worked out from this, not from the full size.
    std::uint32_t usable = 0;
    // Page number → bytes; a page in the log replaces the file's.
    std::map<std::uint32_t, std::string_view> byNumber;
};

// 65536 does not fit the header's two bytes, so the format stores it as 1.
std::uint32_t PageSizeOf(std::uint32_t stored) { return stored == 1 ? LargestPageSize : stored; }

bool IsPageSize(std::uint32_t size) {
    return size >= SmallestPageSize && size <= LargestPageSize && std::has_single_bit(size);
}

Pages ReadPages(std::string_view database, std::string_view log) {
    Pages pages;
    if (database.size() >= FileHeaderSize) {
        pages.size = PageSizeOf(BigEndian(database, PageSizeOffset, 2));
        if (IsPageSize(pages.size)) {
            const auto reserved = static_cast<unsigned char>(database[ReservedBytesOffset]);
            pages.usable = pages.size - reserved;
            // Pages are numbered from 1, and an incomplete page at the end of a cut-off file is
            // left out.
            for (std::size_t at = 0, number = 1; at + pages.size <= database.size(); at += pages.size, ++number)
                pages.byNumber[static_cast<std::uint32_t>(number)] = database.substr(at, pages.size);
        }
    }
    if (log.size() >= LogHeaderSize) {
        const std::uint32_t logPageSize = BigEndian(log, LogPageSizeOffset, 4);
        // The log must agree with the file's page size. When the file is too short to give one,
        // the log's own size is used, with no reserved bytes.
        if (IsPageSize(logPageSize) && (pages.size == 0 || logPageSize == pages.size)) {
            if (pages.size == 0) pages.usable = logPageSize;
            pages.size = logPageSize;
            // Frames are taken in the order of the log, so the last copy of a page replaces
            // earlier ones.
            for (std::size_t at = LogHeaderSize; at + LogFrameHeaderSize + pages.size <= log.size();
                 at += LogFrameHeaderSize + pages.size) {
                const std::uint32_t number = BigEndian(log, at, 4);
                // No page has the number 0, and Payload relies on its absence from the map.
                if (number != 0) pages.byNumber[number] = log.substr(at + LogFrameHeaderSize, pages.size);
            }
        }
    }
    return pages;
}

// The payload of a cell whose start is local and whose rest follows a chain of overflow pages.
std::optional<std::string> Payload(const Pages& pages, std::string_view page, std::size_t at, std::uint64_t size) {
    const std::uint64_t usable = pages.usable;
    // Keeps the unsigned subtractions below from wrapping around.
    if (usable < FileHeaderSize) return std::nullopt;
    const std::uint64_t maxLocal = usable - 35;
    const std::uint64_t minLocal = (usable - 12) * 32 / 255 - 23;
    std::uint64_t local = size;
    if (size > maxLocal) {
        const std::uint64_t k = minLocal + (size - minLocal) % (usable - 4);
        local = k <= maxLocal ? k : minLocal;
    }
    if (at + local > page.size()) return std::nullopt;
    std::string payload(page.substr(at, local));
    if (local == size) return payload;
    if (at + local + OverflowPointerSize > page.size()) return std::nullopt;
    std::uint32_t next = BigEndian(page, at + local, OverflowPointerSize);
    // A chain can be no longer than the pages there are; a loop ends there too.
    for (std::size_t hops = 0; payload.size() < size && hops <= pages.byNumber.size(); ++hops) {
        const auto found = pages.byNumber.find(next);
        // A chain ends with page number 0, which is not in the map, so a chain that ends too early
        // also gives none here.
        if (found == pages.byNumber.end()) return std::nullopt;
        const std::string_view overflow = found->second;
        const std::size_t take = static_cast<std::size_t>(
            std::min<std::uint64_t>(size - payload.size(), usable - OverflowPointerSize));
        if (OverflowPointerSize + take > overflow.size()) return std::nullopt;
        payload.append(overflow.substr(OverflowPointerSize, take));
        next = BigEndian(overflow, 0, OverflowPointerSize);
    }
    if (payload.size() != size) return std::nullopt;
    return payload;
}

// Decodes one value by its serial type and moves `at` past its bytes. From 12 up, even types are
// blobs and odd ones texts, with the length in the type: 23 is a text of (23 - 12) / 2 = 5 bytes,
// 22 a blob of 5. Null (0) and the reserved types 10 and 11 give none.
std::optional<SalvagedValue> Column(std::string_view record, std::size_t& at, std::uint64_t type) {
    auto take = [&](std::size_t width) -> std::optional<std::string_view> {
        if (at + width > record.size()) return std::nullopt;
        const std::string_view bytes = record.substr(at, width);
        at += width;
        return bytes;
    };
    static constexpr std::size_t IntegerWidths[] = {0, 1, 2, 3, 4, 6, 8};
    if (type >= 1 && type <= 6) {
        const auto bytes = take(IntegerWidths[type]);
        if (!bytes) return std::nullopt;
        std::uint64_t value = 0;
        for (char byte : *bytes) value = (value << 8) | static_cast<unsigned char>(byte);
        // The single byte 0xFE is shifted left by 56, which puts its sign bit on top, and the
        // shift back fills with that sign, giving -2.
        const int unused = 64 - static_cast<int>(8 * bytes->size());
        // Sign-extends the big-endian integer of its width.
        return static_cast<std::int64_t>(value << unused) >> unused;
    }
    if (type == 7) {
        const auto bytes = take(8);
        if (!bytes) return std::nullopt;
        std::uint64_t bits = 0;
        for (char byte : *bytes) bits = (bits << 8) | static_cast<unsigned char>(byte);
        return std::bit_cast<double>(bits);
    }
    // Types 8 and 9 are the constants 0 and 1 and take no bytes of the record.
    if (type == 8) return std::int64_t{0};
    if (type == 9) return std::int64_t{1};
    if (type >= 12) {
        const auto bytes = take(static_cast<std::size_t>((type - 12) / 2));
        if (!bytes) return std::nullopt;
        if (type % 2 == 1) return std::string(*bytes);
        return SalvagedBlob{std::string(*bytes)};
    }
    return std::nullopt;
}

// A record of the store's shape: a text key and a value that is not null.
std::optional<SalvagedRow> StoreRow(std::string_view record, std::int64_t rowId) {
    Cursor header(record, 0);
    const auto headerSize = header.Varint();
    if (!headerSize || *headerSize > record.size()) return std::nullopt;
    std::vector<std::uint64_t> types;
    while (header.Position() < *headerSize) {
        const auto type = header.Varint();
        if (!type || types.size() == StoreColumns) return std::nullopt;
        types.push_back(*type);
    }
    // The key's type must be odd and at least 13, a text, which is what makes the std::get below
    // valid.
    if (types.size() != StoreColumns || types[0] < 13 || types[0] % 2 == 0 || types[1] == 0) return std::nullopt;
    std::size_t at = static_cast<std::size_t>(*headerSize);
    auto key = Column(record, at, types[0]);
    auto value = Column(record, at, types[1]);
    // The two values must fill the record exactly; bytes left over mean that the header does not
    // describe it.
    if (!key || !value || at != record.size()) return std::nullopt;
    return SalvagedRow{rowId, std::get<std::string>(*key), std::move(*value)};
}

void ReadLeaf(const Pages& pages, std::uint32_t number, std::string_view page,
              std::map<std::string, SalvagedRow, std::less<>>& latest) {
    // Page 1 begins with the file header, so its page header comes after that. Cell offsets still
    // count from the start of the page.
    const std::size_t start = number == 1 ? FileHeaderSize : 0;
    if (page.size() < start + LeafHeaderSize || static_cast<unsigned char>(page[start]) != TableLeafPage) return;
    const std::uint32_t cells = BigEndian(page, start + CellCountOffset, 2);
    for (std::uint32_t i = 0; i < cells; ++i) {
        const std::size_t pointer = start + LeafHeaderSize + 2 * i;
        if (pointer + 2 > page.size()) return;
        Cursor cell(page, BigEndian(page, pointer, 2));
        const auto size = cell.Varint();
        const auto rowId = cell.Varint();
        // Lengths above 2^31 are beyond what SQLite stores, so such a cell is taken as damaged.
        if (!size || !rowId || *size > std::uint64_t{1} << 31) continue;
        const auto payload = Payload(pages, page, cell.Position(), *size);
        if (!payload) continue;
        auto row = StoreRow(*payload, static_cast<std::int64_t>(*rowId));
        if (!row) continue;
        // The same key can turn up on several pages, for instance on one no longer in use. The
        // higher row id wins; on equal ids the row read last does, which is the one on the higher
        // page number.
        auto found = latest.find(row->key);
        if (found == latest.end())
            latest.emplace(row->key, std::move(*row));
        else if (found->second.rowId <= row->rowId)
            found->second = std::move(*row);
    }
}

// A file that is missing or cannot be opened reads as empty, and ReadPages passes over an empty
// input, so a store without a log needs no special case.
std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return {};
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

} // namespace

std::vector<SalvagedRow> SalvageRows(std::string_view database, std::string_view log) {
    const Pages pages = ReadPages(database, log);
    std::map<std::string, SalvagedRow, std::less<>> latest;
    for (const auto& [number, page] : pages.byNumber) ReadLeaf(pages, number, page, latest);
    std::vector<SalvagedRow> rows;
    rows.reserve(latest.size());
    for (auto& [key, row] : latest) rows.push_back(std::move(row));
    // The map is ordered by key; sorting puts the rows back in the order of their row ids.
    std::sort(rows.begin(), rows.end(), [](const SalvagedRow& a, const SalvagedRow& b) { return a.rowId < b.rowId; });
    return rows;
}

std::vector<SalvagedRow> SalvageRows(const std::filesystem::path& store) {
    // Both temporary strings live until the call returns, as long as the page views into them are
    // used.
    return SalvageRows(ReadWhole(store), ReadWhole(StoreFiles::LogOf(store)));
}

} // namespace Platform
