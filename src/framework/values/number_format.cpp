/*
 * Turns a float into fixed-decimal text by working on decimal digits held as characters, so both
 * rounding steps happen in base ten. ToDisplayDigits produces seven digits and a point position,
 * RoundHalfUp cuts them to the wanted decimals, and FormatDecimals writes them out with DigitAt
 * filling the gaps. The sign is left out of the digits and decided last, from the rounded result.
 */
#include "framework/values/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace Tavix::Basics {
namespace {

constexpr int DisplayDigits = 7;
constexpr std::string_view MultiplierPrefix = "X";
constexpr std::string_view NotANumberText = "NaN";
constexpr std::string_view InfinityText = "Infinity";

// Decimal digits d1 d2 ... with the point after `pointAt` of them (pointAt may be <= 0 or
// beyond the digits: zeros fill in).
struct DecimalDigits {
    std::string digits;
    int pointAt = 0;
};

DecimalDigits ToDisplayDigits(float magnitude) {
    // Scientific with 6 decimals is 7 significant digits, correctly rounded (ties to even);
    // the float converts to double exactly.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer,
                                      static_cast<double>(magnitude),
                                      std::chars_format::scientific, DisplayDigits - 1);
    if (error != std::errc{}) throw std::logic_error("FormatDecimals: digit conversion failed");
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer)); // "d.dddddde+XX"
    const std::size_t exponentAt = text.find('e');
    DecimalDigits result;
    result.digits.push_back(text[0]);
    result.digits.append(text.substr(2, exponentAt - 2));
    int exponent = 0;
    const char* exponentBegin = text.data() + exponentAt + 1;
    // from_chars accepts a minus but no plus; unskipped, a plus would leave exponent at 0.
    if (*exponentBegin == '+') ++exponentBegin;
    std::from_chars(exponentBegin, text.data() + text.size(), exponent);
    result.pointAt = exponent + 1;
    return result;
}

// Keeps `decimals` digits after the point, rounding the first dropped digit half up.
void RoundHalfUp(DecimalDigits& number, int decimals) {
    // Can be 0: 0.05 at one decimal keeps no digit, but its '5' rounds up, so the carry branch
    // inserts '1' and the text is "0.1".
    const int keep = number.pointAt + decimals;
    if (keep >= static_cast<int>(number.digits.size())) return;
    // Here the first dropped place lies before the first stored digit, so it is an implied zero
    // and nothing rounds up.
    if (keep < 0) {
        number.digits.clear();
        return;
    }
    const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (!up) return;
    // The carry turns trailing nines into zeros. 9.96 at one decimal keeps "99", which becomes
    // "00" and then "100" with pointAt 2, hence "10.0".
    int at = keep - 1;
    while (at >= 0 && number.digits[static_cast<std::size_t>(at)] == '9')
        number.digits[static_cast<std::size_t>(at--)] = '0';
    if (at >= 0) {
        ++number.digits[static_cast<std::size_t>(at)];
    } else {
        number.digits.insert(number.digits.begin(), '1');
        ++number.pointAt;
    }
}

char DigitAt(const DecimalDigits& number, int position) {
    if (position < 0 || position >= static_cast<int>(number.digits.size())) return '0';
    return number.digits[static_cast<std::size_t>(position)];
}

} // namespace

std::string FormatDecimals(float value, int decimals) {
    if (std::isnan(value)) return std::string(NotANumberText);
    if (std::isinf(value)) {
        std::string text(value < 0 ? "-" : "");
        text += InfinityText;
        return text;
    }
    if (decimals < 0) throw std::invalid_argument("FormatDecimals: decimals must be >= 0");

    DecimalDigits number;
    // Zero keeps the empty digits and pointAt 0, so the loops below write only filler zeros.
    if (value != 0.0f) {
        number = ToDisplayDigits(std::fabs(value));
        RoundHalfUp(number, decimals);
    }
    std::string text;
    for (int position = 0; position < number.pointAt; ++position)
        text.push_back(DigitAt(number, position));
    if (text.empty()) text.push_back('0');
    if (decimals > 0) {
        text.push_back('.');
        for (int position = number.pointAt; position < number.pointAt + decimals; ++position)
            text.push_back(DigitAt(number, position));
    }
    // Tests the rounded digits, not value; an empty string also counts as zero.
    const bool shownAsZero = number.digits.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !shownAsZero) text.insert(text.begin(), '-');
    return text;
}

std::string MultiplierLabel(float value) {
    std::string label(MultiplierPrefix);
    label += FormatDecimals(value, 1);
    return label;
}

} // namespace Tavix::Basics
