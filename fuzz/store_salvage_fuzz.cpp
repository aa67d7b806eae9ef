// Rows read straight from the pages of a damaged store file and its log: the input is a 4-byte
// length, the database file's bytes and then the log's.

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "fuzz_support.h"
#include "platform/storage/store_salvage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t LengthBytes = 4;
    if (size < LengthBytes) return 0;
    std::uint32_t databaseSize = 0;
    std::memcpy(&databaseSize, data, LengthBytes);
    const std::string_view rest = Fuzz::Text(data + LengthBytes, size - LengthBytes);
    const std::string_view database = rest.substr(0, std::min<std::size_t>(databaseSize, rest.size()));
    const std::string_view log = rest.substr(database.size());
    std::set<std::string> keys;
    for (const Platform::SalvagedRow& row : Platform::SalvageRows(database, log))
        if (!keys.insert(row.key).second) std::abort();  // one row per key
    return 0;
}
