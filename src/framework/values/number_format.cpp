#include "framework/values/number_format.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace Tavix::Basics {
namespace {

constexpr std::string_view MultiplierPrefix = "X";
constexpr std::string_view NotANumberText = "NaN";
constexpr std::string_view InfinityText = "Infinity";
// Digits of the largest float (39) and the point, with room for many decimals.
constexpr std::size_t FormatBufferSize = 128;
constexpr int MaxDecimals = 60;

} // namespace

std::string FormatDecimals(float value, int decimals) {
    if (std::isnan(value)) return std::string(NotANumberText);
    if (std::isinf(value)) {
        std::string text(value < 0 ? "-" : "");
        text += InfinityText;
        return text;
    }
    if (decimals < 0 || decimals > MaxDecimals)
        throw std::invalid_argument("FormatDecimals: decimals must be within 0 ... 60");

    // The float converts to double exactly; to_chars rounds that exact value correctly, ties to
    // even, and never consults the locale.
    char buffer[FormatBufferSize];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(std::fabs(value)),
                                            std::chars_format::fixed, decimals);
    if (error != std::errc{}) throw std::logic_error("FormatDecimals: digit conversion failed");
    const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    const bool shownAsZero = digits.find_first_not_of("0.") == std::string_view::npos;
    std::string text;
    if (value < 0 && !shownAsZero) text.push_back('-');
    text.append(digits);
    return text;
}

std::string MultiplierLabel(float value) {
    std::string label(MultiplierPrefix);
    label += FormatDecimals(value, 1);
    return label;
}

} // namespace Tavix::Basics
