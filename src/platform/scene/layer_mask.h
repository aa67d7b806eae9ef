#pragma once
// The project's layer table: 32 layers, some of them named. Scene objects carry a layer number;
// physics masks and culling select layers by bit.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Platform {

class LayerMask {
public:
    static constexpr int LayerCount = 32;
    static constexpr int DefaultLayer = 0;

    /// The layer with that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// The name of a layer; empty for an unnamed layer or a number outside 0–31.
    static std::string_view LayerToName(int layer);
    /// The bits of the named layers; a name no layer has adds nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < LayerCount; }
};

} // namespace Platform
