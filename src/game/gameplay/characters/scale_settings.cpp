/*
 * Hands the growth keys to the shared curve helpers, for building the curve and for validation.
 */
#include "game/gameplay/characters/scale_settings.h"

namespace Game::Configs {

Platform::AnimationCurve ScaleSettings::BuildScaleCurve() const { return BuildCurve(ScaleCurve); }

void ScaleSettings::Validate(const FieldPath& path) const { ValidateCurveKeys(path, "ScaleCurve", ScaleCurve); }

} // namespace Game::Configs
