#pragma once
// Shader property names ("_Color", "_FogColor", ...) interned once into small integer ids, so
// materials and draws never compare strings. The names every shader knows have fixed ids,
// usable as constants; any other name gets the next free id when first interned.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

struct PropertyId {
    std::int32_t value = -1;

    constexpr bool valid() const { return value >= 0; }
    constexpr auto operator<=>(const PropertyId&) const = default;
};

namespace ShaderProperty {

/// The id of a property name, the same for the same name for the life of the process.
PropertyId ToId(std::string_view name);
/// The name of an id made by ToId; empty for an unknown id.
std::string NameOf(PropertyId id);

inline constexpr PropertyId Color{0};
inline constexpr PropertyId MainTex{1};
inline constexpr PropertyId Clamp{2};
inline constexpr PropertyId RimColor{3};
inline constexpr PropertyId RimIntensity{4};
inline constexpr PropertyId RimPower{5};
inline constexpr PropertyId Visibility{6};
inline constexpr PropertyId FogColor{7};
inline constexpr PropertyId FogStart{8};
inline constexpr PropertyId FogEnd{9};
inline constexpr PropertyId RippleColor{10};
inline constexpr PropertyId RippleScale{11};
inline constexpr PropertyId Hue{12};
inline constexpr PropertyId Offset{13};
inline constexpr PropertyId Scale{14};
inline constexpr PropertyId Fill{15};
inline constexpr PropertyId EmptyColor{16};
inline constexpr PropertyId HorizonColor{17};
inline constexpr PropertyId Tiling{18};
inline constexpr PropertyId Softness{19};
inline constexpr PropertyId Speed{20};
/// Number of fixed ids; interned names start after them.
inline constexpr std::int32_t FixedCount = 21;

} // namespace ShaderProperty
} // namespace Platform
