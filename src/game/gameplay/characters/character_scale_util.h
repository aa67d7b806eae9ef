#pragma once
// The level-to-scale rule of characters (a service of the gameplay context): the hero and the
// boss on the road grow along the designer's curve over their level; on the first level (level
// number 0) the hero is measured against the boss of that level and may grow to its own limit.

#include <cstdint>

#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/scale_settings.h"
#include "platform/animation/animation_curve.h"

namespace Game::Services {

class CharacterScaleUtil {
public:
    /// The settings and the model must outlive the service.
    CharacterScaleUtil(const Configs::ScaleSettings& settings, const Models::GameModel& model);

    /// The scale of a character (hero or boss on the road) of `level`: 1 + (MaxScale − 1) ×
    /// clamp01(curve(level / MaxLevel)); on level number 0, 1 + (MaxTutorialScale − 1) ×
    /// clamp01(curve(level / HeroTargetLevel)). While HeroTargetLevel is not yet known (0, during
    /// the first construction) a level above 0 counts as full size and level 0 as none, so the
    /// result is always a finite number.
    float GetScale(std::int32_t level) const;
    /// The scale of the boss at the finish track: the regular rule whatever the level number.
    float GetBossScale(std::int32_t level) const;

private:
    float ScaleAt(float normalizedLevel, float maxScale) const;

    const Configs::ScaleSettings& _settings;
    const Models::GameModel& _model;
    Platform::AnimationCurve _curve;
};

} // namespace Game::Services
