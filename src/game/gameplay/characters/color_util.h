#pragma once
// The colour table of the character colours (a service of the gameplay context).

#include "game/foundation/constants/color_type.h"
#include "game/gameplay/characters/color_settings.h"
#include "platform/math/color.h"

namespace Game::Services {

class ColorUtil {
public:
    /// The settings must outlive the service.
    explicit ColorUtil(const Configs::ColorSettings& settings) : _settings(settings) {}

    /// MobColorA for First, MobColorB for Second, MobColorC for Third; transparent black for any
    /// other value.
    Platform::Color GetColorValue(Constants::ColorType color) const;

private:
    const Configs::ColorSettings& _settings;
};

} // namespace Game::Services
