/*
 * Looks layers up in a fixed table whose index is the layer number, turning names into numbers and
 * bit masks and back.
 */
#include "platform/scene/layer_mask.h"

#include <array>

namespace Platform {

namespace {

// Layers 0–7 are the engine's own; the game's start at 8.
constexpr std::array<std::string_view, LayerMask::LayerCount> LayerNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Roads",
};

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Table entries past the last listed name are empty, so an empty name would otherwise match an
    // unnamed layer.
    if (name.empty()) return -1;
    for (int layer = 0; layer < LayerCount; ++layer)
        if (LayerNames[layer] == name) return layer;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) { return IsValidLayer(layer) ? LayerNames[layer] : ""; }

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // "Water" (4) and "UI" (5) give 16 | 32 = 48.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

} // namespace Platform
