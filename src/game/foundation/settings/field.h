#pragma once
// How a settings record declares its stored fields, once, in a static member function:
//
//     static constexpr auto Fields() {
//         using Game::Configs::Field;
//         return std::tuple{Field("BrickSize", &WallSettings::BrickSize).Above(0),
//                           Field("Rows", &WallSettings::_rows).Min(1).Max(40).Divisor()};
//     }
//
// The name is the one stored in the asset; the member may be private (Fields() is a member).
// Number rules hold for every number inside the field: each component of a vector or range,
// each element of a list, each number field of a nested record. NonEmpty holds for the field
// itself (a string or a list), and so does MaxCount (a list). The reader checks the rules; the
// writer ignores them.
//
// Bounds that hold without being declared, so that no designer value can make the game
// allocate or compute without limit:
// - every number, integer or float, lies within ±DefaultNumberLimit unless its own Min/Max
//   are tighter (a count or size should still declare the maximum that makes sense for it);
// - every list holds at most DefaultMaxCount elements unless its field declares MaxCount.

#include <cstddef>
#include <optional>
#include <string_view>

namespace Game::Configs {

/// The largest magnitude of any stored number: far beyond every designer value, and far inside
/// what a float holds, so that sums and products of designer values stay finite.
inline constexpr double DefaultNumberLimit = 1e6;
/// The most elements of a list whose field declares no MaxCount.
inline constexpr std::size_t DefaultMaxCount = 10'000;

/// Limits on numbers; every limit that is set must hold.
struct NumberRules {
    std::optional<double> AtLeast;
    std::optional<double> Above;
    std::optional<double> AtMost;
    std::optional<double> Below;
    /// The number divides something, so 0 is refused.
    bool NonZero = false;

    constexpr bool Any() const { return AtLeast || Above || AtMost || Below || NonZero; }
};

template <class Record, class Member>
struct FieldInfo {
    std::string_view Name;
    Member Record::*Pointer;
    NumberRules Numbers{};
    bool MustHoldSomething = false;
    /// The most elements the list may hold; DefaultMaxCount when not set.
    std::optional<std::size_t> MaxElements{};

    /// Every number must be >= value.
    constexpr FieldInfo Min(double value) const { return WithLimit(&NumberRules::AtLeast, value); }
    /// Every number must be <= value.
    constexpr FieldInfo Max(double value) const { return WithLimit(&NumberRules::AtMost, value); }
    /// Every number must be > value.
    constexpr FieldInfo Above(double value) const { return WithLimit(&NumberRules::Above, value); }
    /// Every number must be < value.
    constexpr FieldInfo Below(double value) const { return WithLimit(&NumberRules::Below, value); }
    /// No number may be 0: it is used as a divisor.
    constexpr FieldInfo Divisor() const {
        FieldInfo copy = *this;
        copy.Numbers.NonZero = true;
        return copy;
    }
    /// The list may hold at most `count` elements.
    constexpr FieldInfo MaxCount(std::size_t count) const {
        FieldInfo copy = *this;
        copy.MaxElements = count;
        return copy;
    }
    /// The string or list must not be empty.
    constexpr FieldInfo NonEmpty() const {
        FieldInfo copy = *this;
        copy.MustHoldSomething = true;
        return copy;
    }

private:
    constexpr FieldInfo WithLimit(std::optional<double> NumberRules::*limit, double value) const {
        FieldInfo copy = *this;
        copy.Numbers.*limit = value;
        return copy;
    }
};

/// The declaration of one stored field: its stored name and the member that holds it.
template <class Record, class Member>
constexpr FieldInfo<Record, Member> Field(std::string_view name, Member Record::*pointer) {
    return FieldInfo<Record, Member>{name, pointer};
}

} // namespace Game::Configs
