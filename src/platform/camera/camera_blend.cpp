/*
 * Turns a blend's progress into the weight of the incoming camera, and picks the blend for a
 * change of cameras by trying the rules from the most specific pair to the least.
 */
#include "platform/camera/camera_blend.h"

#include "platform/math/mathf.h"

namespace Platform {

float CameraBlendDefinition::Weight(float progress) const {
    float t = Mathf::Clamp01(progress);
    switch (style) {
    case CameraBlendStyle::Cut: return 1.0f;
    // Progress 0.25 gives a weight of about 0.156, and 0.5 gives 0.5.
    case CameraBlendStyle::EaseInOut: return Mathf::SmoothStep(0.0f, 1.0f, t);
    case CameraBlendStyle::Linear: return t;
    case CameraBlendStyle::Custom: return curve ? Mathf::Clamp01(curve->Evaluate(t)) : t;
    }
    return t;
}

const CameraBlendDefinition& FindCameraBlend(std::span<const CameraBlendRule> rules, std::string_view from,
                                             std::string_view to, const CameraBlendDefinition& fallback) {
    auto find = [&](std::string_view wantedFrom, std::string_view wantedTo) -> const CameraBlendRule* {
        for (const CameraBlendRule& rule : rules)
            if (rule.from == wantedFrom && rule.to == wantedTo) return &rule;
        return nullptr;
    };
    const std::string_view any = CameraBlendRule::AnyCamera;
    const CameraBlendRule* rule = nullptr;
    // With no outgoing camera only rules from any camera can apply. Specificity beats list order:
    // going from A to B, a rule "*" to B wins over A to "*" wherever they stand.
    if (!from.empty()) rule = find(from, to);
    if (!rule) rule = find(any, to);
    if (!rule && !from.empty()) rule = find(from, any);
    if (!rule) rule = find(any, any);
    return rule ? rule->blend : fallback;
}

} // namespace Platform
