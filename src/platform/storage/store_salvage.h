#pragma once
// Reads the rows of the store's table straight from the pages of a damaged database file and of
// its write-ahead log, for when SQLite itself refuses the file (a file cut short loses the
// pages its tree starts from, so no query reaches the rows that are still there). Only what
// looks like a row of the store (a text key and one value) is taken; of several rows of one key
// the latest written (the highest row id) wins.

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

/// A stored value as SQLite keeps it: an integer, a real number, a text or a blob.
struct SalvagedBlob {
    std::string bytes;
    friend bool operator==(const SalvagedBlob&, const SalvagedBlob&) = default;
};
using SalvagedValue = std::variant<std::int64_t, double, std::string, SalvagedBlob>;

struct SalvagedRow {
    std::int64_t rowId = 0;
    std::string key;
    SalvagedValue value;
};

/// The rows found in `store` and its log, one per key, in the order of their row ids. A file
/// that cannot be read gives none.
std::vector<SalvagedRow> SalvageRows(const std::filesystem::path& store);

/// The same over the bytes of a database file and of its log (for tests and fuzzing).
std::vector<SalvagedRow> SalvageRows(std::string_view database, std::string_view log);

} // namespace Platform
