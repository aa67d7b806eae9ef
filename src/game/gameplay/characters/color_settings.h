#pragma once
// The visible colours of the three character colours, designer data in
// assets/settings/ColorSettings.json (RGBA, each component 0 … 1).

#include <tuple>

#include "game/foundation/settings/field.h"
#include "platform/math/color.h"

namespace Game::Configs {

struct ColorSettings {
    /// ColorType::First, Second and Third.
    Platform::Color MobColorA;
    Platform::Color MobColorB;
    Platform::Color MobColorC;

    static constexpr auto Fields() {
        return std::tuple{Field("MobColorA", &ColorSettings::MobColorA).Min(0.0f).Max(1.0f),
                          Field("MobColorB", &ColorSettings::MobColorB).Min(0.0f).Max(1.0f),
                          Field("MobColorC", &ColorSettings::MobColorC).Min(0.0f).Max(1.0f)};
    }
};

} // namespace Game::Configs
