#pragma once
// What the fuzz targets share: the assets folder their corpora and fixed inputs come from, and
// a quiet log (a target's own warnings would flood the fuzzer's output).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Fuzz {

/// RUNNER_ASSETS when set, else the checkout's assets folder known at build time.
std::filesystem::path AssetsFolder();

/// Silences the engine log for the whole run (call once, from LLVMFuzzerInitialize).
void QuietLog();

/// The input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace Fuzz
