/*
 * Checks the rules that tie two camera settings together, which the limits on single fields can't
 * express, and reports a breach under the upper field's name with both values.
 */
#include "game/gameplay/camera/camera_settings.h"

#include <sstream>
#include <string>

namespace Game::Configs {

namespace {

// Streams the number because std::to_string would print six decimals: 0.5 reads "0.5" here, not
// "0.500000".
std::string Shown(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

void CameraSettings::Validate(const FieldPath& path) const {
    // Equal layers pass, since both ends are included and the range then covers one layer.
    if (MaxCullingLayer < MinCullingLayer)
        path.FailAt("MaxCullingLayer", "must be >= MinCullingLayer (" + std::to_string(MinCullingLayer) + "), not " +
                                           std::to_string(MaxCullingLayer));
    // The negated test also refuses NaN, which `Max <= Min` would let through.
    if (!(HeroHeightRange.Max > HeroHeightRange.Min))
        path.FailAt("HeroHeightRange.Max", "must be > HeroHeightRange.Min (" + Shown(HeroHeightRange.Min) + "), not " +
                                               Shown(HeroHeightRange.Max));
    if (FocusLevelsRange.Max <= FocusLevelsRange.Min)
        path.FailAt("FocusLevelsRange.Max", "must be > FocusLevelsRange.Min (" + std::to_string(FocusLevelsRange.Min) +
                                                "), not " + std::to_string(FocusLevelsRange.Max));
}

} // namespace Game::Configs
