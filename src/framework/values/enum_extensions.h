#pragma once
// The members of an enumeration, found at compile time: each value in the scanned window is a
// member exactly when the compiler can name it. Members outside the window are not found.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Plugins::Tavix::Extensions {

/// Underlying values scanned for members (clipped to the underlying type's range).
inline constexpr std::int64_t EnumScanLowest = -128;
inline constexpr std::int64_t EnumScanHighest = 255;

/// An enumeration with a fixed underlying type (every scoped enumeration), so that every value
/// of the window is a valid value of the type.
template <typename E>
concept FixedEnum = std::is_enum_v<E> && requires { E{0}; };

namespace Detail {

template <auto Value>
constexpr bool IsNamedMember() {
    // The compiler shows a member by its name and any other value as a cast, "(Type)5".
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "Value = ";
    constexpr std::size_t at = signature.rfind(marker);
    static_assert(at != std::string_view::npos, "unrecognised compiler signature format");
    return signature[at + marker.size()] != '(';
}

template <FixedEnum E>
constexpr std::int64_t ScanLowest() {
    using U = std::underlying_type_t<E>;
    return std::max<std::int64_t>(EnumScanLowest, std::numeric_limits<U>::min());
}

template <FixedEnum E>
constexpr std::int64_t ScanHighest() {
    using U = std::underlying_type_t<E>;
    return std::min<std::int64_t>(EnumScanHighest, static_cast<std::int64_t>(
                                                       std::numeric_limits<U>::max()));
}

template <FixedEnum E, std::size_t... Offsets>
constexpr auto MemberFlags(std::index_sequence<Offsets...>) {
    using U = std::underlying_type_t<E>;
    return std::array<bool, sizeof...(Offsets)>{IsNamedMember<static_cast<E>(
        static_cast<U>(ScanLowest<E>() + static_cast<std::int64_t>(Offsets)))>()...};
}

} // namespace Detail

namespace EnumExtensions {

/// A new list of every member of E in ascending order of value (aliases appear once).
template <FixedEnum E>
std::vector<E> GetEnumList() {
    using U = std::underlying_type_t<E>;
    constexpr auto width = static_cast<std::size_t>(Detail::ScanHighest<E>() -
                                                    Detail::ScanLowest<E>() + 1);
    static constexpr auto flags = Detail::MemberFlags<E>(std::make_index_sequence<width>{});
    std::vector<E> members;
    for (std::size_t offset = 0; offset < width; ++offset)
        if (flags[offset])
            members.push_back(static_cast<E>(
                static_cast<U>(Detail::ScanLowest<E>() + static_cast<std::int64_t>(offset))));
    return members;
}

} // namespace EnumExtensions

} // namespace Plugins::Tavix::Extensions
