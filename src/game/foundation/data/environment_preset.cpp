/*
 * Blends two water or sky presets into the one the method is called on, field by field with the
 * same t: 0 gives the first's values, 1 the second's.
 */
#include "game/foundation/data/environment_preset.h"

#include "platform/math/mathf.h"

namespace Game::DataTypes {

void WaterPreset::LerpPresets(const WaterPreset& first, const WaterPreset& second, float t) {
    FirstColor = Platform::Color::Lerp(first.FirstColor, second.FirstColor, t);
    SecondColor = Platform::Color::Lerp(first.SecondColor, second.SecondColor, t);
}

void SkyPreset::LerpPresets(const SkyPreset& first, const SkyPreset& second, float t) {
    Hue = Platform::Mathf::Lerp(first.Hue, second.Hue, t);
    FogColor = Platform::Color::Lerp(first.FogColor, second.FogColor, t);
}

} // namespace Game::DataTypes
