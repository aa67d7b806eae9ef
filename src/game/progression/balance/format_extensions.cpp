/*
 * Turns a gem amount into short text, picking plain digits, thousands or millions by comparing the
 * value with two limits.
 */
#include "game/progression/balance/format_extensions.h"

#include "framework/values/number_format.h"

namespace Game::Extensions {

namespace {

constexpr float Thousand = 1000.0f;
constexpr float Million = 1000000.0f;
constexpr int ShownDecimals = 1;

} // namespace

std::string FormatExtensions::ToMoneyFormat(std::int32_t value) {
    if (value < ThousandsFrom) return std::to_string(value);
    if (value < MillionsFrom) return Tavix::Basics::FormatDecimals(static_cast<float>(value) / Thousand, ShownDecimals) + "K";
    // 1250000 becomes 1.25 and prints as "1.2M", since halves go to even.
    return Tavix::Basics::FormatDecimals(static_cast<float>(value) / Million, ShownDecimals) + "M";
}

} // namespace Game::Extensions
