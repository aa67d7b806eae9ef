#pragma once
// The text of every gem amount shown to the player (balance, rewards, prices):
//   below 10000 (negative values too)  the plain integer          "9999", "-20000"
//   10000 ... 999999                    value / 1000 as "{0:0.0}K"  "10.0K", "1000.0K"
//   1000000 and more                    value / 1000000 as "{0:0.0}M" "1.0M"
// The division is in single precision and the decimal follows FormatDecimals (number_format.h):
// halves of the stored value to even, always '.'.

#include <cstdint>
#include <string>

namespace Game::Extensions {

struct FormatExtensions {
    static constexpr std::int32_t ThousandsFrom = 10000;
    static constexpr std::int32_t MillionsFrom = 1000000;

    static std::string ToMoneyFormat(std::int32_t value);
};

} // namespace Game::Extensions
