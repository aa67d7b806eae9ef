/*
 * Converts the configured scale keys into a curve and checks that their times strictly increase.
 */
#include "game/gameplay/characters/scale_settings.h"

#include <string>

namespace Game::Configs {

Platform::AnimationCurve ScaleSettings::BuildScaleCurve() const {
    std::vector<Platform::CurveKey> keys;
    keys.reserve(ScaleCurve.size());
    for (const ScaleCurveKey& key : ScaleCurve)
        keys.push_back({key.Time, key.Value, key.InTangent, key.OutTangent, Platform::CurveInterpolation::Smooth});
    return Platform::AnimationCurve(std::move(keys));
}

void ScaleSettings::Validate(const FieldPath& path) const {
    // Starts at 1, so an empty or single-key curve passes. Times 0, 0.5, 0.5 fail at
    // ScaleCurve[2].Time, because equal times are refused too.
    for (std::size_t i = 1; i < ScaleCurve.size(); ++i)
        if (!(ScaleCurve[i].Time > ScaleCurve[i - 1].Time))
            path.FailAt("ScaleCurve[" + std::to_string(i) + "].Time",
                        "must be > the time of the key before it (" + std::to_string(ScaleCurve[i - 1].Time) + ")");
}

} // namespace Game::Configs
