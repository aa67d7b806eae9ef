/*
 * Checks the key order of stored curves and gradients and converts their keys into the engine's
 * own types. Building does not repeat the check, so validation has to come first.
 */
#include "game/foundation/settings/designer_curves.h"

#include <string>

namespace Game::Configs {

namespace {

template <class Key>
void RequireIncreasingTimes(const FieldPath& path, std::string_view field, std::span<const Key> keys) {
    // Starting at 1 lets an empty or single-key list pass. Times 0, 0.5, 0.5 fail at index 2, and
    // the negated comparison also rejects NaN, which a plain <= would let through.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (!(keys[i].Time > keys[i - 1].Time))
            path.FailAt(std::string(field) + "[" + std::to_string(i) + "].Time",
                        "must be > the time of the key before it (" + std::to_string(keys[i - 1].Time) + ")");
}

} // namespace

void ValidateCurveKeys(const FieldPath& path, std::string_view field, std::span<const CurveKeyData> keys) {
    RequireIncreasingTimes(path, field, keys);
}

Platform::AnimationCurve BuildCurve(std::span<const CurveKeyData> keys) {
    std::vector<Platform::CurveKey> built;
    built.reserve(keys.size());
    for (const CurveKeyData& key : keys)
        built.push_back({key.Time, key.Value, key.InTangent, key.OutTangent, Platform::CurveInterpolation::Smooth});
    return Platform::AnimationCurve(std::move(built));
}

// The two lists are converted independently, so they may differ in length and in key times.
Platform::Gradient GradientData::Build() const {
    std::vector<Platform::GradientColorKey> colors;
    colors.reserve(ColorKeys.size());
    for (const GradientColorKeyData& key : ColorKeys) colors.push_back({key.Color, key.Time});
    std::vector<Platform::GradientAlphaKey> alphas;
    alphas.reserve(AlphaKeys.size());
    for (const GradientAlphaKeyData& key : AlphaKeys) alphas.push_back({key.Alpha, key.Time});
    return Platform::Gradient(std::move(colors), std::move(alphas));
}

void GradientData::Validate(const FieldPath& path) const {
    // The key type is spelled out because a template argument cannot be deduced from a vector for
    // a span parameter.
    RequireIncreasingTimes<GradientColorKeyData>(path, "ColorKeys", ColorKeys);
    RequireIncreasingTimes<GradientAlphaKeyData>(path, "AlphaKeys", AlphaKeys);
}

} // namespace Game::Configs
