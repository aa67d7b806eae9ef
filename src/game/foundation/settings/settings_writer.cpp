/*
 * Turns a float into the double with the same short decimal text, by printing the float and
 * parsing those digits.
 */
#include "game/foundation/settings/settings_writer.h"

#include <charconv>

namespace Game::Configs::Detail {

double ShortestDecimal(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double decimal = static_cast<double>(value);
    std::from_chars(buffer, written.ptr, decimal);
    return decimal;
}

} // namespace Game::Configs::Detail
