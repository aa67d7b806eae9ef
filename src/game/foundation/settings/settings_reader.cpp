/*
 * Holds the parts of the settings reader that don't depend on the type being read: number rules,
 * checks on JSON kinds, names and counts, and the wording of their messages. The Read templates in
 * the header call these functions for each value and pass down the FieldPath, through which a
 * fault is thrown. Nothing here keeps state between calls. A check that returns has passed, so
 * callers go on without testing a result.
 */
#include "game/foundation/settings/settings_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Game::Configs::Detail {

namespace {

std::string FormatNumber(double value) {
    // Whole limits read as integers: "<= 1000000", not "<= 1e+06".
    constexpr double LargestExactInteger = 9007199254740992.0;
    // The magnitude test guards the cast: infinity equals its own trunc but fails here, and NaN
    // fails the first comparison.
    if (std::trunc(value) == value && std::fabs(value) < LargestExactInteger)
        return std::to_string(static_cast<std::int64_t>(value));
    // to_chars without a precision writes the shortest text that reads back as the same double, so
    // 0.5 gives "0.5".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// A range limit in two significant digits: "3.4e+38".
std::string FormatLimit(double value) {
    // General format drops trailing zeros, so the default limit of 1000000 reads "1e+06" here,
    // unlike in FormatNumber.
    constexpr int Digits = 2;
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, Digits);
    return std::string(buffer, result.ptr);
}

std::string_view KindName(const Json& json) {
    switch (json.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    default: return "an unsupported value";
    }
}

template <class Limit, class Pick>
std::optional<Limit> Stricter(const std::optional<Limit>& a, const std::optional<Limit>& b,
                              Pick pick) {
    // `pick` runs only when both limits are set; otherwise the one that is set wins, or the result
    // stays empty.
    if (a && b) return pick(*a, *b);
    return a ? a : b;
}

} // namespace

// Rules declared on a field travel down to the numbers nested in it. An outer AtMost of 40 and an
// inner one of 32 give 32, while AtLeast 0 and Above 0 are separate kinds and both stay in force.
NumberRules Combine(const NumberRules& outer, const NumberRules& inner) {
    if (!outer.Any()) return inner;
    if (!inner.Any()) return outer;
    const auto larger = [](double a, double b) { return std::max(a, b); };
    const auto smaller = [](double a, double b) { return std::min(a, b); };
    return NumberRules{Stricter(outer.AtLeast, inner.AtLeast, larger),
                       Stricter(outer.Above, inner.Above, larger),
                       Stricter(outer.AtMost, inner.AtMost, smaller),
                       Stricter(outer.Below, inner.Below, smaller), outer.NonZero || inner.NonZero};
}

void CheckNumber(double value, const NumberRules& rules, const FieldPath& path) {
    // The comparisons are negated so that NaN, for which each of them is false, breaks any limit
    // that is set.
    if (rules.AtLeast && !(value >= *rules.AtLeast))
        path.Fail("must be >= " + FormatNumber(*rules.AtLeast));
    if (rules.Above && !(value > *rules.Above))
        path.Fail("must be > " + FormatNumber(*rules.Above));
    if (rules.AtMost && !(value <= *rules.AtMost))
        path.Fail("must be <= " + FormatNumber(*rules.AtMost));
    if (rules.Below && !(value < *rules.Below))
        path.Fail("must be < " + FormatNumber(*rules.Below));
    if (rules.NonZero && value == 0.0) path.Fail("must not be 0 (it is used as a divisor)");
}

// Never returns, because Fail throws; callers rely on this to use the value afterwards without a
// further kind check.
void WrongKind(const FieldPath& path, std::string_view expected, const Json& found) {
    path.Fail("must be " + std::string(expected) + ", not " + std::string(KindName(found)));
}

std::int64_t ReadInteger(const Json& json, const FieldPath& path, std::int64_t min,
                         std::int64_t max) {
    const std::string range =
        "must be an integer from " + std::to_string(min) + " to " + std::to_string(max);
    // The library counts unsigned numbers as integers too, so this branch must come first: reading
    // a value above the signed maximum as int64 would change it. Only `max` is compared, which is
    // enough while `min` is not positive, as in both calls from Read; `max` must not be negative,
    // since it is cast to unsigned.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(max)) path.Fail(range);
        return static_cast<std::int64_t>(value);
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value < min || value > max) path.Fail(range);
        return value;
    }
    // Floats are refused rather than rounded, even whole ones: 2.0 is as much a fault as 2.5.
    if (json.is_number_float())
        path.Fail("must be an integer, not " + FormatNumber(json.get<double>()));
    WrongKind(path, "an integer", json);
}

double ReadNumber(const Json& json, const FieldPath& path, double limit) {
    if (!json.is_number()) WrongKind(path, "a number", json);
    const double value = json.get<double>();
    // NaN compares false with the limit, so it needs the isfinite test. The limit itself is
    // allowed on both sides.
    if (!std::isfinite(value) || std::fabs(value) > limit)
        path.Fail("must be a finite number from -" + FormatLimit(limit) + " to " +
                  FormatLimit(limit));
    return value;
}

// ReadInteger has already kept the value within the underlying type; this catches the gaps. With
// members 0, 1 and 4, a stored 3 fails and the message lists "0, 1, 4".
void CheckMember(std::int64_t value, std::span<const std::int64_t> members, const FieldPath& path) {
    if (std::find(members.begin(), members.end(), value) != members.end()) return;
    std::string list;
    for (std::int64_t member : members) {
        if (!list.empty()) list += ", ";
        list += std::to_string(member);
    }
    path.Fail("must be one of " + list + ", not " + std::to_string(value));
}

// ReadRecord calls this before it reads any field, so a misspelt name is reported as unknown, with
// the valid names beside it, rather than as a missing field.
void CheckFieldNames(const Json& object, std::span<const std::string_view> names,
                     const FieldPath& path) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(names.begin(), names.end(), key) != names.end()) continue;
        std::string known;
        for (std::string_view name : names) {
            if (!known.empty()) known += ", ";
            known += name;
        }
        path.FailAt(key, "is not a field; the fields here are " + known);
    }
}

// A fixed array has no spare or default slots, so a shorter list fails just as a longer one does,
// before any element is read.
void CheckElementCount(std::size_t expected, std::size_t found, const FieldPath& path) {
    if (expected != found)
        path.Fail("must have " + std::to_string(expected) + " elements, not " +
                  std::to_string(found));
}

bool FitsInteger(const Json& json) {
    // Unsigned values need their own test because is_number_integer is true for them at any size.
    // When the result is false, Read skips the early rule check and leaves the message to
    // ReadInteger.
    if (json.is_number_unsigned())
        return json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return json.is_number_integer();
}

// ReadField calls this before Read reserves room for the elements, so an oversized list is refused
// before the record allocates for it. A count equal to the limit passes: by default 10000 elements
// are accepted and 10001 are not.
void CheckMaxCount(std::size_t limit, std::size_t found, const FieldPath& path) {
    if (found > limit)
        path.Fail("has " + std::to_string(found) + " elements; at most " + std::to_string(limit) + " are allowed");
}

} // namespace Game::Configs::Detail
